/*
 * Small helpers shared by level objects for running particle effects, setting up triggers, copying
 * templates and finding the ground. They keep no state, and the effect lists may hold dead
 * handles, which are skipped.
 */
#include "race/objects/level_object_utils.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/clone.h"
#include "engine/scene/scene_object.h"
#include "forms/rendering/camera_render_request.h"

namespace mv8k::race {

namespace LevelObjectUtils {

void StopAll(const std::vector<engine::Handle<engine::ParticleSystem>>& systems) {
    for (const auto& system : systems)
        if (engine::ParticleSystem* live = system.TryGet()) live->Stop();
}

void PlayAll(const std::vector<engine::Handle<engine::ParticleSystem>>& systems) {
    for (const auto& system : systems)
        if (engine::ParticleSystem* live = system.TryGet()) live->Play();
}

void MakeDetector(engine::SceneObject& object) {
    object.SetLayer(forms::SceneObjectLayers::Detector);
    if (auto* collider = object.GetComponent<engine::Collider>()) collider->SetIsTrigger(true);
}

engine::SceneObject& Spawn(const engine::SceneObject& original, glm::vec3 position, glm::quat rotation) {
    engine::SceneObject& copy = engine::Instantiate(original, position, rotation);
    // Needed because templates are kept inactive, and the copy would otherwise stay hidden.
    copy.SetActive(true);
    return copy;
}

bool DropToGround(engine::Transform& point) {
    // The ray starts above the point, so a point at y 10 still finds ground at y 12.
    constexpr float raise = 3, reach = 100;  // units
    engine::RaycastHit hit;
    // Clears the detector bit, so objects set up by MakeDetector cannot pass for ground.
    const engine::LayerMask mask = engine::allLayers & ~(1u << forms::SceneObjectLayers::Detector);
    if (!engine::Physics::Raycast(point.position() + glm::vec3(0, raise, 0), {0, -1, 0}, hit, reach, mask))
        return false;
    // Reached only on a hit; a miss leaves the point where it was.
    point.SetPosition(hit.point);
    return true;
}

}  // namespace LevelObjectUtils

}  // namespace mv8k::race
