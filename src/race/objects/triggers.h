#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/physics/contact_receiver.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::race {

// Wakes the bodies and plays the animations of its object's tree when something enters.
class Activator : public engine::SceneBehaviour, public engine::IContactReceiver {
public:
    bool freezeOnExit = false;
    bool playOnce = false;

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<Activator>& type);

    // Still bodies, put to sleep, and stopped animations over the object and its children.
    static void Freeze(engine::SceneObject& root);
    // Wakes the bodies and plays the animations on `object`, and on its children when asked.
    static void Wake(engine::SceneObject& object, bool children);
};

// As Activator, but entering wakes the objects of `anim` themselves, not their children.
class ActivatorTrigger : public engine::SceneBehaviour, public engine::IContactReceiver {
public:
    bool freezeOnExit = false;
    bool playOnce = false;
    std::vector<engine::Handle<engine::SceneObject>> anim;

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<ActivatorTrigger>& type);
};

// Switches objects off and on each time something enters.
class EnablerTrigger : public engine::SceneBehaviour, public engine::IContactReceiver {
public:
    std::vector<engine::Handle<engine::SceneObject>> toEnable;
    std::vector<engine::Handle<engine::SceneObject>> toDisable;

    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<EnablerTrigger>& type);
};

// Starts an effect player a while after the first entry.
class TweenTrigger : public engine::SceneBehaviour, public engine::IContactReceiver {
public:
    engine::Handle<engine::SceneObject> tweenerObject;
    float secondsToWait = 0;  // s of game time

    void Activate();

    void OnCreated() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<TweenTrigger>& type);

private:
    static engine::Routine C_Activate(engine::Handle<TweenTrigger> self);

    bool _entered = false;
    bool _started = false;
};

}  // namespace mv8k::race
