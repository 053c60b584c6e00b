/*
 * Blends curve samples from several clips into one pose. Add accumulates weighted sums in one
 * entry per animated target, and Apply mixes each sum with the target's present value, writes it
 * back and empties the list. Entries hold raw pointers to transforms and components, so those must
 * stay alive from the first Add until Apply is done.
 */
#include "engine/anim/internal/pose_mixer.h"

#include "engine/core/type.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace mv8k::engine::internal {

namespace {

using Channel = CurveBinding::Channel;

// Packs a channel into four lanes, with a quaternion as x, y, z, w; ApplyTransform relies on the
// same order when it unpacks.
glm::vec4 Current(Channel channel, const Transform& transform) {
    switch (channel) {
        case Channel::Position: return glm::vec4(transform.localPosition(), 0);
        case Channel::Rotation: {
            glm::quat q = transform.localRotation();
            return {q.x, q.y, q.z, q.w};
        }
        case Channel::Euler: return glm::vec4(transform.localEulerAngles(), 0);
        case Channel::Scale: return glm::vec4(transform.localScale(), 0);
        default: return glm::vec4(0);
    }
}

// The writable float member `binding.property` of the first component of `node` that is a `binding.type`.
bool FindMember(const CurveBinding& binding, Transform& node, void*& self, const Member*& member) {
    const Type* wanted = Types().Find(binding.type);
    if (!wanted) return false;
    for (Component* component : node.sceneObject().components()) {
        if (component->isDestroying()) continue;
        const Type* type = FindTypeOf(typeid(*component));
        if (!type || !type->IsA(*wanted)) continue;
        const Member* found = type->FindMember(binding.property);
        // An unsuitable member does not end the search: a later component of the node may still
        // offer one.
        if (!found || !found->canWrite() || !found->canRead() || found->isStatic) continue;
        if (found->kind != MemberKind::Field && found->kind != MemberKind::Property) continue;
        // The type was found from the object's dynamic type, so the cast starts at the address of
        // the whole object and then moves to the part that declares the member.
        self = type->CastTo(dynamic_cast<void*>(component), *found->declaringType);
        member = found;
        return self != nullptr;
    }
    return false;
}

}  // namespace

// Clips that animate the same target must meet in one entry, or the later write would replace the
// earlier instead of blending with it. The reference holds only until the next entry is added,
// since the vector may then move.
PoseMixer::Entry& PoseMixer::Find(Channel channel, Transform* transform, void* self, const Member* member) {
    for (Entry& entry : _entries)
        if (entry.channel == channel && entry.transform == transform && entry.self == self && entry.member == member)
            return entry;
    Entry& entry = _entries.emplace_back();
    entry.channel = channel;
    entry.transform = transform;
    entry.self = self;
    entry.member = member;
    return entry;
}

void PoseMixer::Add(const AnimationClip& clip, float time, float weight, Transform& root) {
    if (!(weight > 0)) return;
    for (const CurveBinding& binding : clip.curves()) {
        if (binding.channel == Channel::Unknown) continue;
        Transform* node = binding.path.empty() ? &root : root.Find(binding.path);
        if (!node) continue;
        float value = binding.curve.Evaluate(time);
        if (binding.channel == Channel::Member) {
            void* self = nullptr;
            const Member* member = nullptr;
            // A binding without a matching node or member is skipped, so a clip can play on a tree
            // that has only some of its targets.
            if (!FindMember(binding, *node, self, member)) continue;
            Entry& entry = Find(Channel::Member, node, self, member);
            entry.sum.x += value * weight;
            entry.weight.x += weight;
            continue;
        }
        Entry& entry = Find(binding.channel, node, nullptr, nullptr);
        // Weights are kept per component, so a clip that animates only x leaves y and z as they
        // are.
        entry.sum[binding.component] += value * weight;
        entry.weight[binding.component] += weight;
    }
}

void PoseMixer::ApplyTransform(Entry& entry) {
    glm::vec4 current = Current(entry.channel, *entry.transform);
    glm::vec4 value = current;
    for (int i = 0; i < 4; ++i) {
        float w = entry.weight[i];
        if (w <= 0) continue;
        // A sample of 8 at weight 0.25 over a current 4 gives 2 + 4 * 0.75 = 5; samples 2 and 4 at
        // weight 1 each give 6 / 2 = 3.
        value[i] = w >= 1 ? entry.sum[i] / w : entry.sum[i] + current[i] * (1 - w);
    }
    switch (entry.channel) {
        case Channel::Position: entry.transform->SetLocalPosition(glm::vec3(value)); break;
        case Channel::Rotation: {
            glm::quat q(value.w, value.x, value.y, value.z);
            float norm = glm::length(q);
            // A blended quaternion is rarely of unit length, and one near zero has no direction,
            // so the old rotation stays.
            if (norm > 1e-6f) entry.transform->SetLocalRotation(q / norm);
            break;
        }
        case Channel::Euler: entry.transform->SetLocalEulerAngles(glm::vec3(value)); break;
        case Channel::Scale: entry.transform->SetLocalScale(glm::vec3(value)); break;
        default: break;
    }
}

void PoseMixer::Apply() {
    for (Entry& entry : _entries) {
        if (entry.channel != Channel::Member) {
            ApplyTransform(entry);
            continue;
        }
        float w = entry.weight.x;
        float value = entry.sum.x;
        if (w < 1) {
            // The present value is read here rather than in Add, and only when the weights leave
            // room for it; one that does not convert to float counts as 0.
            auto current = FromValue<float>(entry.member->get(entry.self));
            value += current.value_or(0) * (1 - w);
        } else {
            value /= w;
        }
        entry.member->set(entry.self, Value(value));
    }
    _entries.clear();
}

}  // namespace mv8k::engine::internal
