#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::vehicles {

// The rotation whose forward axis is `forward` and whose up axis leans toward `up` (left-handed, z forward).
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up);

// Aims its object's forward axis at `point`, up toward `normal` in the frame of `relativeTo`.
class LookAt : public engine::SceneBehaviour {
public:
    engine::Handle<engine::Transform> relativeTo;
    engine::Handle<engine::Transform> point;
    glm::vec3 normal{1, 0, 0};

    void ForceUpdate();
    void OnUpdate() override;
    static void Describe(engine::TypeBuilder<LookAt>& type);

private:
    glm::vec3 _currentNormal{1, 0, 0};
};

// Places its object at `point` plus a world offset.
class MoveTo : public engine::SceneBehaviour {
public:
    engine::Handle<engine::Transform> point;
    glm::vec3 delta{0};

    void ForceUpdate();
    void OnUpdate() override;
    static void Describe(engine::TypeBuilder<MoveTo>& type);
};

// Turns its object to `point`'s Euler angles plus an offset (degrees).
class RotateTo : public engine::SceneBehaviour {
public:
    engine::Handle<engine::Transform> point;
    glm::vec3 delta{0};

    void ForceUpdate();
    void OnUpdate() override;
    static void Describe(engine::TypeBuilder<RotateTo>& type);
};

// Stretches its object along `direction` to reach `point`: one unit of scale per `scaleFactor` of distance,
// measured in the scale of `relativeTo`.
class ScaleTo : public engine::SceneBehaviour {
public:
    engine::Handle<engine::Transform> point;
    engine::Handle<engine::Transform> relativeTo;
    glm::vec3 direction{0, 0, 1};
    glm::vec3 baseScale{1, 1, 0};
    float scaleFactor = 1;

    void ForceUpdate();
    void OnUpdate() override;
    static void Describe(engine::TypeBuilder<ScaleTo>& type);
};

}  // namespace mv8k::vehicles
