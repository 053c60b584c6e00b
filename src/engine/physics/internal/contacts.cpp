#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_receiver.h"
#include "engine/physics/internal/builder.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_changes.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine::internal {

namespace {

using Phase = ContactDelivery::Phase;

// The contact points of the last sub-step, as the first collider of each pair sees them.
void GatherPoints(WorldNative& world) {
    const int manifolds = world.dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = world.dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        if (!o0->hasContactResponse() || !o1->hasContactResponse()) continue;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            Collider* c0 = ColliderOf(o0, point.m_index0);
            Collider* c1 = ColliderOf(o1, point.m_index1);
            if (!c0 || !c1 || c0->isTrigger() || c1->isTrigger()) continue;
            if (point.getDistance() >= std::max(c0->contactOffset(), c1->contactOffset())) continue;
            const bool swapped = c1->instanceId() < c0->instanceId();
            PairState* found = world.stepPairs.Find(swapped ? PairKey{c1->instanceId(), c0->instanceId()}
                                                            : PairKey{c0->instanceId(), c1->instanceId()});
            if (!found) continue;
            // As the first collider sees it: the point on the second and its normal toward the first.
            PairPoint& contact = found->points.emplace_back();
            contact.point = ToGlm(swapped ? point.m_positionWorldOnA : point.m_positionWorldOnB);
            contact.normal = ToGlm(swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
            contact.separation = point.getDistance();
        }
    }
}

// One side's view of the pair, into `collision`, whose storage and handles are reused: a handle given the
// object that it names already is left as it is. A pair that ended has no points and no impulse.
void SideOf(const PairState& pair, bool first, bool ended, Collision& collision) {
    const Handle<Collider>& self = first ? pair.a : pair.b;
    const Handle<Collider>& other = first ? pair.b : pair.a;
    collision.thisCollider = self;
    collision.collider = other;
    collision.rigidbody = other ? other->attachedRigidbody() : nullptr;
    collision.relativeVelocity = first ? pair.relativeVelocity : -pair.relativeVelocity;
    collision.impulse = ended ? glm::vec3(0) : first ? pair.impulseOnA : -pair.impulseOnA;
    if (ended) {
        collision.contacts.clear();
        return;
    }
    collision.contacts.resize(pair.points.size());
    for (std::size_t i = 0; i < pair.points.size(); ++i) {
        const PairPoint& point = pair.points[i];
        ContactPoint& contact = collision.contacts[i];
        if (first) {
            contact.point = point.point;
            contact.normal = point.normal;
        } else {
            // The second collider's view: the point on the first, the normal toward the second.
            contact.point = point.point + point.normal * point.separation;
            contact.normal = -point.normal;
        }
        contact.separation = point.separation;
        contact.thisCollider = self;
        contact.otherCollider = other;
    }
}

// Both sides of a pair, each into the next entry of `out` from `used` on (entries are reused).
void Queue(std::vector<ContactDelivery>& out, std::size_t& used, Phase phase, const PairState& pair) {
    const bool ended = phase == Phase::Exit;
    for (bool first : {true, false}) {
        Collider* self = (first ? pair.a : pair.b).TryGet();
        if (!self) continue;
        if (used == out.size()) out.emplace_back();
        ContactDelivery& delivery = out[used++];
        delivery.phase = phase;
        delivery.trigger = pair.trigger;
        delivery.self = self;
        delivery.other = first ? pair.b : pair.a;
        if (pair.trigger)
            delivery.collision.contacts.clear();
        else
            SideOf(pair, first, ended, delivery.collision);
    }
}

// The receivers of a collider: behaviours on its object, and on its body's object when that is another.
void ReceiversOf(Collider& collider, std::vector<Handle<SceneBehaviour>>& out) {
    out.clear();
    const auto add = [&](const SceneObject& object) {
        for (Component* component : object.components()) {
            auto* behaviour = component->As<SceneBehaviour>();
            if (behaviour && component->As<IContactReceiver>() && !component->isDestroying())
                out.emplace_back(behaviour);
        }
    };
    add(collider.sceneObject());
    if (Rigidbody* body = collider.attachedRigidbody(); body && &body->sceneObject() != &collider.sceneObject())
        add(body->sceneObject());
}

// The same, found again only when the scene's structure, its hierarchy or the collider's body has changed since
// the collider last looked; those marked for destruction meanwhile are left out.
void KeptReceiversOf(Collider& collider, std::vector<Handle<SceneBehaviour>>& out) {
    ColliderNative* native = collider.native();
    if (!native) return ReceiversOf(collider, out);
    const uint64_t structure = SceneChanges::structure(), hierarchy = SceneChanges::hierarchy();
    if (native->receiversStructure != structure || native->receiversHierarchy != hierarchy ||
        native->receiversBody != native->body) {
        ReceiversOf(collider, native->receivers);
        native->receiversStructure = structure;
        native->receiversHierarchy = hierarchy;
        native->receiversBody = native->body;
    }
    // Entry by entry, so that the same receivers as the last delivery's keep their handles.
    std::size_t count = 0;
    for (const Handle<SceneBehaviour>& receiver : native->receivers) {
        const SceneBehaviour* behaviour = receiver.TryGet();
        if (!behaviour || behaviour->isDestroying()) continue;
        if (count == out.size())
            out.push_back(receiver);
        else
            out[count] = receiver;
        ++count;
    }
    out.resize(count);
}

void Call(IContactReceiver& receiver, const ContactDelivery& delivery, Collider& other) {
    if (delivery.trigger) {
        switch (delivery.phase) {
            case Phase::Enter: receiver.OnTriggerEnter(other); break;
            case Phase::Stay: receiver.OnTriggerStay(other); break;
            case Phase::Exit: receiver.OnTriggerExit(other); break;
        }
        return;
    }
    switch (delivery.phase) {
        case Phase::Enter: receiver.OnCollisionEnter(delivery.collision); break;
        case Phase::Stay: receiver.OnCollisionStay(delivery.collision); break;
        case Phase::Exit: receiver.OnCollisionExit(delivery.collision); break;
    }
}

const char* HookName(const ContactDelivery& delivery) {
    static const char* names[2][3] = {{"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
                                      {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
    return names[delivery.trigger ? 1 : 0][static_cast<int>(delivery.phase)];
}

}  // namespace

void Builder::DeliverContacts(WorldNative& world) {
    GatherPoints(world);
    // Taken while in use: a hook that steps the world again delivers from a list of its own.
    std::vector<ContactDelivery> deliveries = std::move(world.deliveries);
    std::size_t used = 0;
    // Beginning and lasting contacts first, then those that ended, each in the order of the pairs.
    for (const auto& [key, pair] : world.stepPairs.used()) {
        const PairState* before = world.previousPairs.Find(key);
        const bool lasting = before && before->trigger == pair.trigger;
        Queue(deliveries, used, lasting ? Phase::Stay : Phase::Enter, pair);
    }
    for (const auto& [key, pair] : world.previousPairs.used()) {
        const PairState* now = world.stepPairs.Find(key);
        if (!now || now->trigger != pair.trigger) Queue(deliveries, used, Phase::Exit, pair);
    }
    std::swap(world.previousPairs, world.stepPairs);
    world.stepPairs.Clear();

    std::vector<Handle<SceneBehaviour>> receivers = std::move(world.receivers);
    for (std::size_t i = 0; i < used; ++i) {
        const ContactDelivery& delivery = deliveries[i];
        Collider* self = delivery.self.TryGet();
        Collider* other = delivery.other.TryGet();
        // A trigger names the other collider; one that is gone ends its overlap unreported.
        if (!self || (delivery.trigger && !other)) continue;
        KeptReceiversOf(*self, receivers);
        for (std::size_t r = 0; r < receivers.size(); ++r) {
            SceneBehaviour* behaviour = receivers[r].TryGet();
            if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
            try {
                Call(*behaviour->As<IContactReceiver>(), delivery, other ? *other : *self);
            } catch (const std::exception& fault) {
                Log::Fault(HookName(delivery), fault, behaviour);
            }
        }
    }
    receivers.clear();
    world.deliveries = std::move(deliveries);
    world.receivers = std::move(receivers);
}

}  // namespace mv8k::engine::internal
