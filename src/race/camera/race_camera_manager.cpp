/*
 * Drives the main camera with one routine at a time. A set call stops whatever runs in the shared
 * routine container, then starts the follow for a vehicle or for a ragdoll, and that routine steps
 * the camera once per frame. Both routines recheck the camera and the target as they go, since
 * either can vanish between frames. The container is made on construction; without it the set
 * calls do nothing.
 */
#include "race/camera/race_camera_manager.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "app/features/app_node.h"
#include "app/loop/engine_loop_manager.h"
#include "app/loop/routine_container.h"
#include "engine/core/random.h"
#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "race/objects/camera_area.h"
#include "race/players/race_player_entry.h"
#include "vehicles/riders/character_ragdoll.h"

namespace mv8k::race {

namespace {
float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    // A near-zero direction cannot be normalized, so it gives the identity rotation.
    if (glm::length(forward) < 1e-6f) return glm::quat(1, 0, 0, 0);
    return glm::quatLookAtLH(glm::normalize(forward), up);
}
// A uniform direction: a uniform height and a uniform angle around it.
glm::vec3 RandomOnUnitSphere(engine::Random& random) {
    const float y = random.Range(-1.0f, 1.0f);
    const float angle = random.Range(0.0f, glm::two_pi<float>());
    // The radius at this height: y = 0.6 gives r = 0.8, a vector of length 1. The max keeps
    // rounding from putting a negative under the root.
    const float r = std::sqrt(std::max(0.0f, 1 - y * y));
    return {r * std::cos(angle), y, r * std::sin(angle)};
}
engine::Transform* MainCameraTransform() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? &camera->transform() : nullptr;
}
}  // namespace

engine::Routine RaceCameraManager::C_FollowNormal(engine::Handle<engine::Transform> target) {
    const glm::vec3 direction = glm::normalize(glm::vec3(1, 0.3f, 0));
    const glm::quat rot = glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 1, 0));
    float distance = 10;
    co_await engine::NextFrame();
    engine::Transform* camera = MainCameraTransform();
    if (!camera || !target) co_return;
    glm::vec3 previousTargetPosition = target->position();
    camera->SetPosition(previousTargetPosition + direction * distance);
    glm::vec3 error = RandomOnUnitSphere(engine::Scene::RandomOf(target->sceneObject())), targetError{0};
    // The aim's error is drawn anew each second of the follow's own: counted from its frames, not read off the
    // game's clock, so that a race placed later in the game's time wanders the same.
    float errorAge = 0;
    glm::vec3 characterPos = target->position();
    while (true) {
        // Fetched again each frame, so a replaced main camera is picked up and a missing one ends
        // the follow.
        camera = MainCameraTransform();
        if (!camera) co_return;
        const float dt = engine::Time::deltaTime();
        errorAge += dt;
        if (errorAge > 1) {
            // Drawn from the followed object's scene while it stands; the routine may outlive it.
            if (const engine::Transform* followed = target.TryGet())
                error = RandomOnUnitSphere(engine::Scene::RandomOf(followed->sceneObject()));
            errorAge = 0;
        }
        // Eases toward the drawn error, so the aim drifts instead of jumping when a new one is
        // drawn.
        targetError = Lerp(targetError, error, dt);
        // The look point lies one unit along the target's own up axis. Once the target is gone,
        // the last point stays in use.
        if (engine::Transform* followed = target.TryGet()) characterPos = followed->position() + followed->up();
        float speed = 0;
        // A zero dt gives no speed to measure. The previous point is then kept, so the movement
        // counts in the next frame that has time in it.
        if (dt > 0) {
            speed = glm::length(characterPos - previousTargetPosition) / dt;
            previousTargetPosition = characterPos;
        }
        // Faster targets are seen from farther away: 10 m/s gives 4 + 7 × 0.5 = 7.5 m. The next
        // line eases toward it from the initial 10 m.
        const float wanted = restDistance + (fastDistance - restDistance) * Clamp01(speed / fastSpeed);
        distance = distance + (wanted - distance) * Clamp01(2 * dt);
        const glm::vec3 wantedPosition = CameraArea::Check(characterPos + direction * distance);
        camera->SetPosition(Lerp(camera->position(), wantedPosition, std::max(5 * dt, 0.0f)));
        const glm::vec3 look = characterPos + targetError * 0.5f;
        // Looks from where the camera has just been moved to; rot then turns the view 20 degrees
        // about its own vertical axis.
        const glm::quat wantedRotation = LookRotation(look - camera->position(), {0, 1, 0}) * rot;
        camera->SetRotation(glm::slerp(camera->rotation(), wantedRotation, Clamp01(5 * dt)));
        co_await engine::NextFrame();
    }
}

engine::Routine RaceCameraManager::C_FollowRagdoll(engine::Handle<vehicles::CharacterRagdoll> ragdoll, glm::vec3 offset,
                                                   glm::vec3 vertical) {
    engine::Handle<engine::Camera> mainCamera = engine::Camera::main();
    engine::Handle<engine::Transform> target = ragdoll ? ragdoll->root() : nullptr;
    while (mainCamera && target) {
        engine::Transform& camera = mainCamera->transform();
        const glm::vec3 wanted = target->position() + offset;
        // The fixed step closes the same share of the gap whatever the frame's length: a step of
        // 0.02 moves the camera by 6% and turns it by 2%.
        const float step = engine::Time::fixedDeltaTime;
        if (wanted.y > pitLimit) camera.SetPosition(Lerp(camera.position(), wanted, step * 3));
        const glm::quat look = LookRotation(target->position() - camera.position(), vertical);
        camera.SetRotation(glm::slerp(camera.rotation(), look, Clamp01(step)));
        co_await engine::NextFrame();
    }
}

void RaceCameraManager::SetCameraFollowNormal(const RacePlayerEntry& entry) {
    if (engine::Transform* visual = entry.vehicleVisualRoot.TryGet()) SetCameraFollowNormal(*visual);
}

void RaceCameraManager::SetCameraFollowNormal(engine::Transform& target) {
    if (!_routineContainer) return;
    // Stopped first, or two routines would both write the camera's position each frame.
    _routineContainer->StopAll();
    _routineContainer->StartNew(C_FollowNormal(&target));
}

void RaceCameraManager::SetCameraFollowRagdoll(const RacePlayerEntry& entry) {
    if (vehicles::CharacterRagdoll* ragdoll = entry.ragdoll.TryGet()) SetCameraFollowRagdoll(*ragdoll);
}

void RaceCameraManager::SetCameraFollowRagdoll(vehicles::CharacterRagdoll& ragdoll) {
    if (!_routineContainer) return;
    _routineContainer->StopAll();
    // The offset and up vector are passed by value, so changing the fields affects the next
    // follow, not the running one.
    _routineContainer->StartNew(C_FollowRagdoll(&ragdoll, ragdollCamOffset, camVertical));
}

void RaceCameraManager::OnConstruct() {
    auto owner = node();
    auto loop = owner ? owner->GetComponent<app::EngineLoopManager>() : nullptr;
    if (loop) _routineContainer = loop->CreateRoutineContainer();
}

void RaceCameraManager::OnDeconstruct() {
    if (auto* container = _routineContainer.TryGet()) container->Destroy();
    _routineContainer.Reset();
}

void RaceCameraManager::Describe(engine::TypeBuilder<RaceCameraManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::race
