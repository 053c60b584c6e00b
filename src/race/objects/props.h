#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "app/scenes/scene_view_base.h"
#include "engine/core/handle.h"
#include "engine/physics/contact_receiver.h"
#include "engine/scene/scene_behaviour.h"
#include "race/objects/level_object_sound.h"

namespace mv8k::engine {
class ParticleSystem;
class Rigidbody;
}  // namespace mv8k::engine

namespace mv8k::race {

// A visual piece of a broken prop: falls without colliding and goes after 5 s.
class Fragment : public engine::SceneBehaviour {
public:
    static constexpr float lifetime = 5;  // s

    glm::vec3 velocity{0};         // units/s
    glm::vec3 angularVelocity{0};  // degrees/s about world axes

    void OnCreated() override;
    void OnUpdate() override;

    static void Describe(engine::TypeBuilder<Fragment>& type);
};

// A prop that shatters when hit hard or entered: fragments fly, a wreck stays, the prop goes.
class Breakable : public app::SceneViewBase, public engine::IContactReceiver {
public:
    static constexpr const char* BreakTrigger = "Break";
    static constexpr int fragmentCount = 10;

    float impactForceSum = 1;  // N·s of total impulse that breaks it
    float delay = 0;           // s of game time before it breaks
    engine::Handle<engine::SceneObject> ruine;
    std::vector<engine::Handle<Fragment>> fragments;

    bool died() const { return _died; }
    void Activate();

    void OnStart() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<Breakable>& type);

private:
    static engine::Routine C_Break(engine::Handle<Breakable> self);
    void Break();

    bool _died = false;
    LevelObjectSound _sfxPlayer;
};

// Fireworks that go off once when passed, standing on the ground below them.
class Piro : public app::SceneViewBase, public engine::IContactReceiver {
public:
    static constexpr const char* PiroTrigger = "Piro";

    engine::Handle<engine::ParticleSystem> particleSystem;

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<Piro>& type);

private:
    LevelObjectSound _sfxPlayer;
};

// Props that hang still until something enters the trigger, then fall and react.
class WakeUpKinematic : public engine::SceneBehaviour, public engine::IContactReceiver {
public:
    bool isKinematic = true;

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<WakeUpKinematic>& type);

private:
    void SetKinematic(bool kinematic);
};

// Moves its body's centre of mass to a point once, then goes.
class CenterOfMass : public engine::SceneBehaviour {
public:
    engine::Handle<engine::Transform> center;

    void OnStart() override;

    static void Describe(engine::TypeBuilder<CenterOfMass>& type);
};

// A box that stays put until first hit.
class Box1031Massa : public engine::SceneBehaviour, public engine::IContactReceiver {
public:
    void OnStart() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    static void Describe(engine::TypeBuilder<Box1031Massa>& type);

private:
    engine::Handle<engine::Rigidbody> _rigid;
};

}  // namespace mv8k::race
