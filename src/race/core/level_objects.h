#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace mv8k::race {

// Lookups over the loaded level.
namespace LevelObjects {

// Every live component that is a T in the active scene's active objects, roots in order, depth first.
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> found;
    for (engine::SceneObject* root : engine::SceneManager::Instance().activeScene().roots())
        if (root && !root->isDestroying()) root->GetComponentsInChildren(found, includeInactive);
    return found;
}

template <class T>
T* FindFirst() {
    auto all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
}

inline constexpr uint32_t groundMask = (1u << 0) | (1u << 10);  // Default and Land
inline constexpr float groundRayLength = 9;                     // m, cast from 1 m above the point

// The ground under a position raised by y, or the position itself when there is no ground in reach.
glm::vec3 GroundPoint(glm::vec3 position, float y = 0.5f);

}  // namespace LevelObjects

}  // namespace mv8k::race
