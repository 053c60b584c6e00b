#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/physics/contact_receiver.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
class ConfigurableJoint;
class ParticleSystem;
class Rigidbody;
}  // namespace mv8k::engine

namespace mv8k::race {

// Moves its joint's target to the touched pose while touched, back to the default pose after a delay.
class PushForce : public engine::SceneBehaviour, public engine::IContactReceiver {
public:
    glm::vec3 defaultPosition{0};  // the joint's target position when untouched
    glm::vec3 touchedPosition{0};  // and while touched
    float delay = 0.2f;            // s after the last contact

    void OnCreated() override;
    void OnFixedStep() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    static void Describe(engine::TypeBuilder<PushForce>& type);

private:
    void SetTarget(glm::vec3 target);

    engine::Handle<engine::ConfigurableJoint> _joint;
    float _exitTime = -1e9f;
};

// A surface that keeps moving along its own x and jumps back after `distance`.
class SpeedUp : public engine::SceneBehaviour {
public:
    float speed = 10;       // units/s
    float distance = 0.5f;  // units of local x before it jumps back

    void OnStart() override;
    void OnFixedStep() override;

    static void Describe(engine::TypeBuilder<SpeedUp>& type);

private:
    glm::vec3 _basePosition{0};
    engine::Handle<engine::Rigidbody> _rigidbody;
};

// Accelerates every awake body inside it, whatever its mass.
class Stream : public engine::SceneBehaviour, public engine::IContactReceiver {
public:
    glm::vec3 localForse{0};  // m/s² in the object's own axes

    void OnFixedStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<Stream>& type);

private:
    std::vector<engine::Handle<engine::Collider>> _colliders;
    std::vector<engine::Rigidbody*> _bodies;
};

// A current that drags bikes and pushes them along the track (world +z).
class Flow : public engine::SceneBehaviour, public engine::IContactReceiver {
public:
    float drag = 15;     // N per m/s
    float torrent = 15;  // N

    void OnFixedStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<Flow>& type);

private:
    static engine::Rigidbody* BikeBody(engine::Collider& collider);
    std::vector<engine::Handle<engine::Rigidbody>> _rigidbodies;  // a set, in entry order
};

// Snow: slows the wheels that touch it, gives them their snow effect and throws up spray.
class SnowPhysics : public engine::SceneBehaviour, public engine::IContactReceiver {
public:
    float drag = 0;
    engine::Handle<engine::SceneObject> splashSourceObject;
    engine::Handle<engine::SceneObject> additionalFxSourceObject;

    void OnCreated() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    static void Describe(engine::TypeBuilder<SnowPhysics>& type);

private:
    void WheelCheck(engine::Collider& collider, float value);
    void Stay(engine::Collider& collider);
    void Leave(engine::Collider& collider);

    std::vector<engine::Handle<engine::Transform>> _splashTransform;
    std::vector<engine::Handle<engine::ParticleSystem>> _splash;
    int _splashIndex = 0;
};

}  // namespace mv8k::race
