/*
 * Owns the engine's objects and ends their lives in stages. Destroy and DestroyAfter only queue
 * handles, ProcessDestroys carries the requests out, and Finish clears the anchor and moves the
 * object to the dead list. Its memory is freed in Collect, so code still running inside a
 * destroyed object keeps valid storage until then.
 */
#include "engine/core/object_store.h"

#include <algorithm>

namespace mv8k::engine {

void ObjectStore::Reset() {
    auto& slot = Slot();
    if (!slot) return;
    // Objects may destroy others while they go; repeat until nothing is left.
    while (!slot->_objects.empty()) {
        // Handles, because destroying one object may end others in this list and reorder the
        // store.
        std::vector<Handle<EngineObject>> all;
        for (auto& object : slot->_objects) all.emplace_back(object.get());
        for (auto& handle : all)
            if (auto* object = handle.TryGet()) slot->DestroyImmediate(*object);
    }
    slot->Collect();
    slot.reset();
}

EngineObject& ObjectStore::Adopt(std::unique_ptr<EngineObject> object) {
    object->_anchor->instanceId = _nextId++;
    // Finish relies on this index to find the object without a search.
    object->_storeIndex = _objects.size();
    return *_objects.emplace_back(std::move(object));
}

void ObjectStore::Destroy(EngineObject& target) {
    EngineObject& object = target.destructionRoot();
    if (object._destroying || !object.isAlive()) return;
    object._destroying = true;
    _pending.emplace_back(&object);
}

void ObjectStore::DestroyAfter(EngineObject& target, double dueTime) {
    EngineObject& object = target.destructionRoot();
    // The object isn't marked as destroying yet, so an earlier Destroy still takes effect.
    if (object._destroying || !object.isAlive()) return;
    _timed.emplace_back(dueTime, Handle<EngineObject>(&object));
}

void ObjectStore::DestroyImmediate(EngineObject& target) {
    EngineObject& object = target.destructionRoot();
    // Only life is tested: objects from the pending queue already carry the destroying mark.
    if (!object.isAlive()) return;
    object._destroying = true;
    Finish(object);
}

void ObjectStore::ProcessDestroys(double now) {
    for (std::size_t i = 0; i < _timed.size();) {
        if (_timed[i].first <= now) {
            if (auto* object = _timed[i].second.TryGet()) Destroy(*object);
            // The next entry moves into this place, so the index stays.
            _timed.erase(_timed.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Destroying may ask for more destruction; it all happens in this frame.
    while (!_pending.empty()) {
        auto pending = std::move(_pending);
        _pending.clear();
        for (auto& handle : pending)
            if (auto* object = handle.TryGet()) DestroyImmediate(*object);
    }
}

void ObjectStore::Finish(EngineObject& object) {
    if (!object.isAlive()) return;
    // Runs while the anchor is still set, so handles to the object work inside the callback.
    object.OnDestroyObject();
    object._anchor->object = nullptr;
    const std::size_t index = object._storeIndex;
    if (index >= _objects.size() || _objects[index].get() != &object) return;
    // The last object fills the gap: removing index 1 of 4 moves the object at 3 to 1 and updates
    // its index.
    std::swap(_objects[index], _objects.back());
    _objects[index]->_storeIndex = index;
    _dead.push_back(std::move(_objects.back()));
    _objects.pop_back();
}

void ObjectStore::Collect() {
    while (!_dead.empty()) {
        // Taken out first, since destructors may add to the dead list; the loop repeats until none
        // do.
        auto dead = std::move(_dead);
        _dead.clear();
        dead.clear();
    }
}

}  // namespace mv8k::engine
