#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/physics/contact_receiver.h"
#include "engine/scene/scene_behaviour.h"
#include "race/objects/level_object_sound.h"

namespace mv8k::engine {
class BoxCollider;
class ParticleSystem;
class Rigidbody;
}  // namespace mv8k::engine

namespace mv8k::race {

// Blows up for whatever reaches its trigger: kills the bike that entered and pushes every body near it.
class Mine : public engine::SceneBehaviour, public engine::IContactReceiver {
public:
    static constexpr const char* ExplosionTrigger = "Explosion";
    static constexpr float explosionForce = 400;  // N at the centre, in continuous-force mode
    static constexpr float explosionRadius = 10;  // units

    engine::Handle<engine::ParticleSystem> explosionSource;

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<Mine>& type);

private:
    LevelObjectSound _sfxPlayer;
};

// Kills a live bike that enters its trigger.
class MotoKiller : public engine::SceneBehaviour, public engine::IContactReceiver {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    static void Describe(engine::TypeBuilder<MotoKiller>& type);
};

// Kills a live bike that collides with it.
class MotoKillerPhysics : public engine::SceneBehaviour, public engine::IContactReceiver {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
    static void Describe(engine::TypeBuilder<MotoKillerPhysics>& type);
};

// Slows what falls in, kills the rider and lifts bodies towards the surface.
class Water : public engine::SceneBehaviour, public engine::IContactReceiver {
public:
    static constexpr const char* WaterTrigger = "Water";
    static constexpr float splashInterval = 0.1f;  // s of game time between splash sounds
    static constexpr float lift = 50;              // N at 2 units deep and below

    engine::Handle<engine::ParticleSystem> splashSource;

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // The upward force on a body at `position`, or none above the surface or outside the box.
    glm::vec3 LiftAt(glm::vec3 position) const;

    static void Describe(engine::TypeBuilder<Water>& type);

private:
    static engine::Routine C_Float(engine::Handle<Water> self, engine::Handle<engine::Rigidbody> body);
    void Splash(engine::Collider& other, engine::Rigidbody& body);

    engine::Handle<engine::ParticleSystem> _splash;
    engine::Handle<engine::BoxCollider> _collider;
    float _waterTime = -1e9f;
    LevelObjectSound _sfxPlayer;
};

}  // namespace mv8k::race
