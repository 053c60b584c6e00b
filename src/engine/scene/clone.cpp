/*
 * Copies scene objects with everything below them, and single assets, by means of the registered
 * types. It works in two passes: CopyNode builds the tree and notes in a CloneMap which copy
 * belongs to which original, then CopyState fills in the fields and runs the copy hooks. Because
 * the map is complete before the first field is copied, a reference to a later sibling also finds
 * its copy.
 */
#include "engine/scene/clone.h"

#include <algorithm>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/type.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {

void CloneMap::Add(const EngineObject& source, EngineObject& copy) {
    _copies[source.instanceId()] = &copy;
}

EngineObject* CloneMap::Find(const EngineObject& source) const {
    const auto found = _copies.find(source.instanceId());
    return found == _copies.end() ? nullptr : found->second;
}

// Lists are rebuilt item by item, nested ones too. A reference changes only if its object is alive
// and has a copy in the map: with A copied to A2 and B outside the tree, [A, B, 5] becomes [A2, B,
// 5].
Value CloneMap::Remap(const Value& value) const {
    if (value.kind() == Value::Kind::List) {
        ValueList list;
        list.reserve(value.AsList().size());
        for (const Value& item : value.AsList()) list.push_back(Remap(item));
        return Value(std::move(list));
    }
    if (value.kind() != Value::Kind::Object) return value;
    const Handle<EngineObject> object = value.engineObject();
    if (EngineObject* live = object.TryGet())
        if (EngineObject* copy = Find(*live)) return Value(Handle<EngineObject>(copy));
    return value;
}

namespace {

// A component or asset whose fields are still to be copied; `type` is the source's registered
// type, from which the copy was made.
struct Copied {
    const EngineObject* source;
    EngineObject* copy;
    const Type* type;
};

// Every instance field of `type` and its bases, each once, from `source` to `copy` (both of `type`).
void CopyFields(const Type& type, const Type& declared, const void* source, void* copy, const CloneMap& map,
                std::vector<const Type*>& seen) {
    if (std::find(seen.begin(), seen.end(), &declared) != seen.end()) return;
    seen.push_back(&declared);
    // A base can lie at another address within the object, and the members of `declared` are read
    // and written through a pointer to that part. The const_cast is there for CastTo; the source
    // is only read.
    void* from = type.CastTo(const_cast<void*>(source), declared);
    void* to = type.CastTo(copy, declared);
    if (from && to) {
        for (const Member& member : declared.ownMembers()) {
            if (member.kind != MemberKind::Field || member.isStatic || !member.canRead() || !member.canWrite())
                continue;
            member.set(to, map.Remap(member.get(from)));
        }
    }
    for (const Type* base : declared.bases())
        if (base) CopyFields(type, *base, source, copy, map, seen);
}

void CopyState(const std::vector<Copied>& copied, const CloneMap& map) {
    std::vector<const Type*> seen;
    for (const Copied& entry : copied) {
        // The list of visited types counts for one object only: kept on, it would make a second
        // component of the same type look done and leave its fields uncopied.
        seen.clear();
        // A dynamic_cast to void gives the start of the whole object, which is the address that a
        // cast from its full type begins with.
        CopyFields(*entry.type, *entry.type, dynamic_cast<const void*>(entry.source), dynamic_cast<void*>(entry.copy),
                   map, seen);
    }
    // A loop of its own, so that a hook finds the fields of the other copies filled in too. A hook
    // that throws a standard exception is logged and the rest still run.
    for (const Copied& entry : copied)
        if (auto* hook = dynamic_cast<CopyHook*>(entry.copy)) {
            try {
                hook->CopyFrom(*entry.source, map);
            } catch (const std::exception& fault) {
                Log::Fault("CopyFrom", fault, entry.copy);
            }
        }
}

SceneObject& CopyNode(const SceneObject& source, Transform* parent, CloneMap& map, std::vector<Copied>& copied) {
    SceneObject& copy = SceneObject::Create(source.name(), parent);
    copy.SetTag(source.tag());
    copy.SetLayer(source.layer());
    copy.SetActive(source.activeSelf());
    const Transform& from = source.transform();
    Transform& to = copy.transform();
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    map.Add(source, copy);
    map.Add(from, to);
    for (Component* component : source.components()) {
        // The copy already has its Transform, placed and mapped above, so adding this one would
        // double it.
        if (component == &from || component->isDestroying()) continue;
        const Type* type = FindTypeOf(typeid(*component));
        Component* made = type ? copy.AddComponent(*type) : nullptr;
        if (!made) {
            Log::Error(LogContext{component}, "A component of '{0}' couldn't be copied: its type is not registered",
                       source.name());
            continue;
        }
        made->SetName(component->name());
        // The static_cast holds because `made` was created from the component's own runtime type,
        // so it is a SceneBehaviour whenever the source is.
        if (auto* behaviour = dynamic_cast<SceneBehaviour*>(component))
            static_cast<SceneBehaviour*>(made)->SetEnabled(behaviour->enabled());
        map.Add(*component, *made);
        copied.push_back({component, made, type});
    }
    for (Transform* child : from.children()) CopyNode(child->sceneObject(), &to, map, copied);
    return copy;
}

SceneObject& CloneTree(const SceneObject& original, Transform* parent, bool worldPositionStays, CloneMap& map) {
    const SceneGraph::Batch batch;
    std::vector<Copied> copied;
    SceneObject& copy = CopyNode(original, parent, map, copied);
    copy.SetName(original.name() + "(Clone)");
    // Otherwise the copied local placement stands and counts from the new parent: a local position
    // of (1, 0, 0) under an unrotated, unscaled parent at (5, 0, 0) ends up at (6, 0, 0).
    if (!parent || worldPositionStays)
        copy.transform().SetPositionAndRotation(original.transform().position(), original.transform().rotation());
    CopyState(copied, map);
    return copy;
}

}  // namespace

SceneObject& Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays) {
    CloneMap map;
    return CloneTree(original, parent, worldPositionStays, map);
}

SceneObject& Instantiate(const SceneObject& original, glm::vec3 position, glm::quat rotation, Transform* parent) {
    CloneMap map;
    const SceneGraph::Batch batch;  // hooks see the copy at its place
    SceneObject& copy = CloneTree(original, parent, true, map);
    copy.transform().SetPositionAndRotation(position, rotation);
    return copy;
}

// Copies the component's object with its whole tree, then uses the map to return the counterpart
// of this very component instead of the root.
Component& detail::CloneComponentTree(const Component& original, Transform* parent, bool worldPositionStays) {
    CloneMap map;
    CloneTree(original.sceneObject(), parent, worldPositionStays, map);
    return static_cast<Component&>(*map.Find(original));
}

EngineObject& Instantiate(const EngineObject& asset) {
    if (auto* object = dynamic_cast<const SceneObject*>(&asset)) return Instantiate(*object);
    if (auto* component = dynamic_cast<const Component*>(&asset))
        return detail::CloneComponentTree(*component, nullptr, false);
    const Type* type = FindTypeOf(typeid(asset));
    Check(type && type->canCreateEngineObject(), "'{}' cannot be copied: its type is not registered", asset.name());
    EngineObject& copy = ObjectStore::Instance().Adopt(type->CreateEngineObject());
    copy.SetName(asset.name() + "(Clone)");
    CloneMap map;
    // Entered before the fields are copied, so that an asset that refers to itself gets a copy
    // that refers to the copy.
    map.Add(asset, copy);
    CopyState({{&asset, &copy, type}}, map);
    return copy;
}

}  // namespace mv8k::engine
