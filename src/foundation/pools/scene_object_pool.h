#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::foundation {

class SceneObjectPool;

// Carried by every instance a pool made: the pool it belongs to.
class SceneObjectPoolComponent : public engine::SceneBehaviour {
public:
    engine::Handle<SceneObjectPool> pool;

    bool isFree() const { return _isFree; }

    static void Describe(engine::TypeBuilder<SceneObjectPoolComponent>& type);

private:
    friend class SceneObjectPool;
    bool _isFree = false;
};

// Instances of one template, recycled instead of destroyed. The pool lives on its own inactive scene object;
// free instances hang under it, deactivated, and are handed out again most recently freed first.
class SceneObjectPool : public engine::SceneBehaviour {
public:
    // A new pool on a new object "@LocalPool#" followed by the template's name.
    static SceneObjectPool& CreateLocalPool(engine::SceneObject& prototype);

    engine::SceneObject* prototype() const { return _prototype.TryGet(); }
    // Instances this pool has made; it never decreases.
    int32_t totalCount() const { return _totalCount; }
    std::size_t freeCount() const { return _frees.size(); }

    // A free instance moved under `parent` and activated, keeping its last local placement; with none free,
    // a new one when `create` is set, else nullptr. Without a parent the instance stays under the pool.
    engine::SceneObject* Pop(engine::Transform* parent, bool create);
    // Gives an instance back to the pool it came from (true), or destroys it when it has none (false).
    static bool Push(engine::SceneObject& instance);
    // Makes the instance belong to this pool; with `put`, as a free one.
    void AddToPool(engine::SceneObject& instance, bool put);
    // Makes `count` free instances at once, or one per frame.
    void FillElements(int32_t count, bool immediate);
    // Destroys every child of the pool's object, then makes startCount free instances.
    void Preload();
    // Destroys the free instances; handed-out ones stay.
    void ClearCache();

    static void Describe(engine::TypeBuilder<SceneObjectPool>& type);

private:
    friend class SceneObjectPoolManager;

    engine::SceneObject& Create(bool put, engine::Transform* parent);
    void PushFree(SceneObjectPoolComponent& component);
    engine::Routine C_Fill(int32_t count);

    engine::Handle<engine::SceneObject> _prototype;
    int32_t _startCount = 0;                                       // free instances that Preload makes
    std::vector<engine::Handle<SceneObjectPoolComponent>> _frees;  // the one freed last on top
    int32_t _totalCount = 0;
};

namespace PoolUtils {
// Gives an instance back to its pool (true), or destroys it at the end of the frame (false).
bool Recycle(engine::SceneObject& instance);
}  // namespace PoolUtils

}  // namespace mv8k::foundation
