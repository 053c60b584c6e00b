#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "app/components/app_component.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"

namespace mv8k::app {
class RoutineContainer;
}
namespace mv8k::vehicles {
class CharacterRagdoll;
}

namespace mv8k::race {

class RacePlayerEntry;

// Moves the main camera: after the bike while the racer rides (bent by the camera areas in effect), after the
// ragdoll after a crash.
class RaceCameraManager : public app::AppComponent {
public:
    static constexpr float restDistance = 4;   // m from the look point at rest
    static constexpr float fastDistance = 11;  // m from 20 m/s on
    static constexpr float fastSpeed = 20;     // m/s
    static constexpr float pitLimit = -75;     // m; below it the ragdoll camera only turns

    glm::vec3 camVertical{0, 1, 0};        // the ragdoll camera's up
    glm::vec3 ragdollCamOffset{3, 3, -1};  // m from the ragdoll's root bone

    void SetCameraFollowNormal(const RacePlayerEntry& entry);
    void SetCameraFollowNormal(engine::Transform& target);
    void SetCameraFollowRagdoll(const RacePlayerEntry& entry);
    void SetCameraFollowRagdoll(vehicles::CharacterRagdoll& ragdoll);

    // The follow mode as a routine of its own, for whoever runs it.
    static engine::Routine C_FollowNormal(engine::Handle<engine::Transform> target);
    static engine::Routine C_FollowRagdoll(engine::Handle<vehicles::CharacterRagdoll> ragdoll, glm::vec3 offset,
                                           glm::vec3 vertical);

    static void Describe(engine::TypeBuilder<RaceCameraManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    engine::Handle<app::RoutineContainer> _routineContainer;
};

}  // namespace mv8k::race
