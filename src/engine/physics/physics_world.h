#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/event.h"
#include "engine/physics/physics_types.h"

namespace mv8k::engine {

class Collider;
class Joint;
class Rigidbody;
namespace internal {
struct WorldNative;
}

// The simulation of all loaded scenes. The frame loop calls Step once per fixed step, after the behaviours'
// fixed-step hooks, and Interpolate once per frame. Contacts and triggers of a step reach their receivers at
// the end of Step, pair by pair: those that began or lasted first, then those that ended (also because a
// collider went away or was switched off).
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();
    // Forgets every body, collider and joint; reset the object store first, so that none is left behind.
    static void Reset();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Settings. Changes take effect at the next step.
    glm::vec3 gravity{0, -9.81f, 0};
    int subSteps = 4;                  // solver passes a step; forces of the step act in each
    int solverIterations = 20;         // of the sequential impulse solver
    float jointErp = 0.5f;             // share of a joint's or a stop's error mended per sub-step
    float contactErp = 0.2f;           // share of a penetration mended per sub-step
    float staticFrictionSpeed = 0.5f;  // m/s of slip below which static friction holds
    float sleepTime = 2;               // seconds below the threshold before a body sleeps
    bool queriesHitTriggers = true;
    float defaultStaticFriction = 0.6f;
    float defaultDynamicFriction = 0.6f;

    // Advances the simulation by `dt` seconds.
    void Step(float dt);
    // Writes the drawn pose of interpolating bodies: `alpha` 0 is the step before the last, 1 the last.
    void Interpolate(float alpha);
    // Brings the world up to date with the scene (bodies, colliders, joints, moved transforms). Step and
    // the queries call it.
    void Sync();
    float lastStepLength() const { return _lastStep; }

    // Layers that collide with each other; all do at first.
    bool GetIgnoreLayerCollision(int a, int b) const;
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    LayerMask GetLayerCollisionMask(int layer) const;
    // Two colliders that never touch each other, whatever their layers.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

    bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, LayerMask mask);
    // Every hit along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask);
    std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, LayerMask mask);
    std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation, LayerMask mask);

    // Called by the components themselves.
    void Register(Rigidbody& body);
    void Register(Collider& collider);
    void Register(Joint& joint);
    void Unregister(Rigidbody& body);
    void Unregister(Collider& collider);
    void Unregister(Joint& joint);

    internal::WorldNative& native() { return *_native; }
    // Registered bodies and colliders, for counting what a scene leaves behind.
    std::size_t bodyCount() const;
    std::size_t colliderCount() const;
    // Held for the frame loop's call of Interpolate; ends with the world.
    void SetFrameSubscription(Subscription subscription) { _frame = std::move(subscription); }

private:
    std::unique_ptr<internal::WorldNative> _native;
    std::array<LayerMask, 32> _layerMasks;
    float _lastStep = 0.02f;
    Subscription _frame;
};

}  // namespace mv8k::engine
