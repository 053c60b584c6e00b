/*
 * Maps each template's instance id to the pool that serves it. PoolClone asks GetPool, which may
 * call CreatePool, and then pops an instance. The map holds only handles, and Reload rebuilds it
 * from the root's direct children.
 */
#include "foundation/pools/scene_object_pool_manager.h"

#include "engine/scene/scene_object.h"
#include "foundation/pools/scene_object_pool.h"
#include "foundation/scene/engine_object_utils.h"
#include "foundation/scene/scene_object_utils.h"
#include "foundation/scene/transform_utils.h"

namespace mv8k::foundation {

SceneObjectPoolManager::SceneObjectPoolManager(engine::Transform& poolRoot) : _poolRoot(&poolRoot) {
    Reload();
}

void SceneObjectPoolManager::Reload() {
    _pools.clear();
    for (engine::Transform* child : TransformUtils::GetChildren(*_poolRoot))
        if (auto* pool = child->sceneObject().GetComponent<SceneObjectPool>())
            _pools[pool->_prototype.instanceId()] = pool;
}

SceneObjectPool* SceneObjectPoolManager::GetPool(const engine::SceneObject& prototype, bool create) {
    // An entry whose pool has been destroyed counts as no pool; with `create` set, CreatePool then
    // overwrites it under the same id.
    if (const auto found = _pools.find(prototype.instanceId()); found != _pools.end())
        if (auto* pool = found->second.TryGet()) return pool;
    return create ? &CreatePool(const_cast<engine::SceneObject&>(prototype)) : nullptr;
}

SceneObjectPool& SceneObjectPoolManager::CreatePool(engine::SceneObject& prototype) {
    SceneObjectPool& pool = SceneObjectPool::CreateLocalPool(prototype);
    pool.sceneObject().SetActive(false);
    TransformUtils::ResetPRS(pool.transform(), &*_poolRoot);
    _pools[prototype.instanceId()] = &pool;
    return pool;
}

engine::SceneObject& SceneObjectPoolManager::PoolClone(engine::SceneObject& prototype, engine::Transform* parent,
                                                       bool create) {
    // `create` decides only whether a missing pool is made. Pop is told to create in either case,
    // so its result can be dereferenced even when no instance is free.
    if (SceneObjectPool* pool = GetPool(prototype, create)) return *pool->Pop(parent, true);
    if (parent) return SceneObjectUtils::CloneTo(prototype, *parent);
    return EngineObjectUtils::Clone(prototype);
}

}  // namespace mv8k::foundation
