#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/handle.h"

namespace mv8k::engine {
class SceneObject;
class Transform;
}  // namespace mv8k::engine

namespace mv8k::foundation {

class SceneObjectPool;

// The pools under one pool root, one per template.
class SceneObjectPoolManager {
public:
    explicit SceneObjectPoolManager(engine::Transform& poolRoot);

    // Finds the pools that stand under the root again; a later one with the same template wins.
    void Reload();
    // The template's pool; a new one when there is none and `create` is set, else nullptr.
    SceneObjectPool* GetPool(const engine::SceneObject& prototype, bool create);
    SceneObjectPool& CreatePool(engine::SceneObject& prototype);
    // An instance of the template under `parent`: from its pool when there is one, else a plain copy.
    engine::SceneObject& PoolClone(engine::SceneObject& prototype, engine::Transform* parent, bool create);

private:
    engine::Handle<engine::Transform> _poolRoot;
    std::unordered_map<int32_t, engine::Handle<SceneObjectPool>> _pools;  // by the template's instance id
};

}  // namespace mv8k::foundation
