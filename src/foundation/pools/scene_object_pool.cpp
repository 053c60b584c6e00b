/*
 * Clones a template into instances and recycles them through a free list. Create clones and hands
 * over to AddToPool, which ties the instance to its pool through SceneObjectPoolComponent; Push
 * follows that tie back, so it needs no pool argument. Pop and PushFree change the component's
 * free flag together with _frees, and both work at the end of that list.
 */
#include "foundation/pools/scene_object_pool.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/scene/clone.h"
#include "engine/scene/scene_object.h"
#include "foundation/scene/component_utils.h"
#include "foundation/scene/engine_object_utils.h"
#include "foundation/scene/scene_object_utils.h"
#include "foundation/scene/transform_utils.h"

namespace mv8k::foundation {

using engine::SceneObject;
using engine::Transform;

void SceneObjectPoolComponent::Describe(engine::TypeBuilder<SceneObjectPoolComponent>& type) {
    type.Base<engine::SceneBehaviour>().Field("pool", &SceneObjectPoolComponent::pool);
}

void SceneObjectPool::Describe(engine::TypeBuilder<SceneObjectPool>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("prototype", &SceneObjectPool::_prototype)
        .Field("startCount", &SceneObjectPool::_startCount);
}

SceneObjectPool& SceneObjectPool::CreateLocalPool(SceneObject& prototype) {
    SceneObject& object = SceneObject::Create("@LocalPool#" + prototype.name());
    auto& pool = object.AddComponent<SceneObjectPool>();
    pool._prototype = &prototype;
    return pool;
}

// Dead handles are dropped only from the end: with [A, dead, C] the first call gives C, the next
// drops the dead handle and gives A. Until then freeCount still counts it.
SceneObject* SceneObjectPool::Pop(Transform* parent, bool create) {
    // A free instance destroyed from outside is only forgotten.
    while (!_frees.empty() && !_frees.back()) _frees.pop_back();
    // A new instance leaves here, without the reparenting and activation that a reused one gets
    // below.
    if (_frees.empty()) return create ? &Create(false, parent) : nullptr;

    SceneObjectPoolComponent& component = *_frees.back();
    _frees.pop_back();
    component._isFree = false;
    SceneObject& instance = component.sceneObject();
    if (parent)
        instance.transform().SetParent(parent, false);
    else
        engine::Log::Error(engine::LogContext{&component}, "No parent for {0}", engine::Value(&component));
    // Comes after the move, so that the instance is activated under its new parent.
    SceneObjectUtils::ChangeActive(instance, true);
    return &instance;
}

bool SceneObjectPool::Push(SceneObject& instance) {
    auto* component = instance.GetComponent<SceneObjectPoolComponent>();
    SceneObjectPool* pool = component ? component->pool.TryGet() : nullptr;
    // Reached both by an instance that carries no pool component and by one whose pool has been
    // destroyed.
    if (!pool) {
        EngineObjectUtils::DestroySelf(instance);
        return false;
    }
    // Recycling a free instance again must not put it in the free list twice.
    if (!component->isFree()) pool->PushFree(*component);
    instance.SetActive(false);
    instance.transform().SetParent(&pool->transform(), false);
    return true;
}

SceneObject& SceneObjectPool::Create(bool put, Transform* parent) {
    engine::Check(_prototype.isAlive(), "The pool {} has no template", sceneObject().name());
    // Only a free instance falls back to the pool's own object; a handed-out one made without a
    // parent gets none.
    if (!parent && put) parent = &transform();
    SceneObject& instance = parent ? engine::Instantiate(*_prototype, parent, false) : engine::Instantiate(*_prototype);
    if (parent) TransformUtils::ResetPR(instance.transform());
    AddToPool(instance, put);
    return instance;
}

void SceneObjectPool::AddToPool(SceneObject& instance, bool put) {
    auto& component = *SceneObjectUtils::GetComponent<SceneObjectPoolComponent>(instance, true);
    component.pool = this;
    ++_totalCount;
    if (put) {
        PushFree(component);
        instance.SetActive(false);
    }
}

// Does not look for duplicates: a component listed twice would be handed out to two owners, so
// callers must not pass one that is already listed.
void SceneObjectPool::PushFree(SceneObjectPoolComponent& component) {
    component._isFree = true;
    _frees.emplace_back(&component);
}

void SceneObjectPool::FillElements(int32_t count, bool immediate) {
    if (!immediate) {
        StartRoutine(C_Fill(count));
        return;
    }
    for (int32_t i = 0; i < count; ++i) Create(true, nullptr);
}

// Waits after each instance, the last one included. The template must outlive the whole run, since
// Create raises a Fault without it.
engine::Routine SceneObjectPool::C_Fill(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        Create(true, nullptr);
        co_await engine::NextFrame();
    }
}

void SceneObjectPool::Preload() {
    TransformUtils::DestroyChildren(transform(), true);
    // The free instances under the pool were just destroyed with the other children, so their
    // handles go too. _totalCount runs on.
    _frees.clear();
    for (int32_t i = 0; i < _startCount; ++i) Create(true, nullptr);
}

void SceneObjectPool::ClearCache() {
    // The list is taken out first, so that the loop walks a vector no other method can reach while
    // instances are being destroyed. The clear then makes the moved-from member surely empty.
    auto frees = std::move(_frees);
    _frees.clear();
    for (auto& component : frees)
        if (auto* alive = component.TryGet()) ComponentUtils::DestroySceneObject(*alive, true);
}

namespace PoolUtils {

bool Recycle(SceneObject& instance) {
    return SceneObjectPool::Push(instance);
}

}  // namespace PoolUtils

}  // namespace mv8k::foundation
