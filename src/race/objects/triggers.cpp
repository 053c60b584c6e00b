/*
 * Level objects that react to physics contact: some hold a tree of bodies and animations still
 * until something enters, one switches objects off and on, and one starts a GUI effect after a
 * delay. The two activators share the static Freeze and Wake, called from their start, entry and
 * exit callbacks. The callbacks ignore the collider they are given, so whatever contact the engine
 * delivers counts. Objects named in the fields are held by handle and looked up at the moment of
 * use, so one that has gone is passed over.
 */
#include "race/objects/triggers.h"

#include "engine/anim/animation.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "race/objects/level_object_utils.h"
#include "uikit/tweens/gui_effect_player.h"

namespace mv8k::race {

// Velocities are zeroed before the sleep, so a body woken later starts from rest instead of
// carrying on with its old motion.
void Activator::Freeze(engine::SceneObject& root) {
    std::vector<engine::Rigidbody*> bodies;
    root.GetComponentsInChildren(bodies);
    for (engine::Rigidbody* body : bodies) {
        body->SetVelocity(glm::vec3(0));
        body->SetAngularVelocity(glm::vec3(0));
        body->Sleep();
    }
    std::vector<engine::Animation*> animations;
    root.GetComponentsInChildren(animations);
    for (engine::Animation* animation : animations) {
        // Wake calls Play itself, so clearing this flag does not keep the animation from starting
        // on entry.
        animation->playAutomatically = false;
        animation->Stop();
    }
}

// Gives the bodies no push: a frozen body has zero velocity, and after waking it moves only as
// forces and contacts make it.
void Activator::Wake(engine::SceneObject& object, bool children) {
    std::vector<engine::Rigidbody*> bodies;
    std::vector<engine::Animation*> animations;
    if (children) {
        object.GetComponentsInChildren(bodies);
        object.GetComponentsInChildren(animations);
    } else {
        object.GetComponents(bodies);
        object.GetComponents(animations);
    }
    for (engine::Rigidbody* body : bodies) body->WakeUp();
    for (engine::Animation* animation : animations) animation->Play();
}

void Activator::OnStart() {
    LevelObjectUtils::MakeDetector(sceneObject());
    Freeze(sceneObject());
}

void Activator::OnTriggerEnter(engine::Collider&) {
    Wake(sceneObject(), true);
    // Only this component is destroyed, not its scene object, so the woken tree stays. It also
    // ends the exit handling: with both flags set, leaving later no longer freezes anything.
    if (playOnce) engine::ObjectStore::Instance().Destroy(*this);
}

void Activator::OnTriggerExit(engine::Collider&) {
    if (freezeOnExit) Freeze(sceneObject());
}

void Activator::Describe(engine::TypeBuilder<Activator>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("freezeOnExit", &Activator::freezeOnExit)
        .Field("playOnce", &Activator::playOnce);
}

void ActivatorTrigger::OnStart() {
    LevelObjectUtils::MakeDetector(sceneObject());
    // Covers the trigger's own tree, while entry wakes the objects listed in `anim`. A listed
    // object outside this tree is not put to sleep here.
    Activator::Freeze(sceneObject());
}

void ActivatorTrigger::OnTriggerEnter(engine::Collider&) {
    for (const auto& object : anim)
        if (engine::SceneObject* live = object.TryGet()) Activator::Wake(*live, false);
    if (playOnce) engine::ObjectStore::Instance().Destroy(*this);
}

void ActivatorTrigger::OnTriggerExit(engine::Collider&) {
    if (freezeOnExit) Activator::Freeze(sceneObject());
}

void ActivatorTrigger::Describe(engine::TypeBuilder<ActivatorTrigger>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("freezeOnExit", &ActivatorTrigger::freezeOnExit)
        .Field("playOnce", &ActivatorTrigger::playOnce)
        .Field("anim", &ActivatorTrigger::anim);
}

// Disabling runs first, so an object in both lists ends up active. Nothing is latched, and each
// entry applies both lists again.
void EnablerTrigger::OnTriggerEnter(engine::Collider&) {
    for (const auto& object : toDisable)
        if (engine::SceneObject* live = object.TryGet()) live->SetActive(false);
    for (const auto& object : toEnable)
        if (engine::SceneObject* live = object.TryGet()) live->SetActive(true);
}

void EnablerTrigger::Describe(engine::TypeBuilder<EnablerTrigger>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("toEnable", &EnablerTrigger::toEnable)
        .Field("toDisable", &EnablerTrigger::toDisable);
}

namespace {
// Null stands for both a lost object and an object without the component, so callers need a single
// test.
uikit::GUIEffectPlayer* EffectPlayer(const engine::Handle<engine::SceneObject>& object) {
    engine::SceneObject* live = object.TryGet();
    return live ? live->GetComponent<uikit::GUIEffectPlayer>() : nullptr;
}
}  // namespace

void TweenTrigger::OnCreated() {
    if (!tweenerObject.TryGet()) {
        engine::Log::Error(engine::LogContext{this}, "Tweener object not set");
        return;
    }
    if (auto* player = EffectPlayer(tweenerObject)) player->ResetEffect();
}

void TweenTrigger::OnTriggerEnter(engine::Collider&) {
    if (_entered) return;
    // Set before the routine starts, so several colliders entering one after another begin one
    // wait, counted from the first.
    _entered = true;
    StartRoutine(C_Activate(this));
}

engine::Routine TweenTrigger::C_Activate(engine::Handle<TweenTrigger> self) {
    // The delay is read once, when the wait begins; changing the field afterwards does not alter a
    // wait under way.
    co_await engine::WaitSeconds{self->secondsToWait};
    self->Activate();
}

// Also registered as a method, so it can be called by name without any entry. Whichever call comes
// first wins: with a wait of 2 s and a direct call after 1 s, the effect starts at 1 s and the
// routine's own call finds `_started` set. The check for a missing object comes before the latch,
// so a failed call leaves a later one free to start the effect.
void TweenTrigger::Activate() {
    if (!tweenerObject.TryGet()) {
        engine::Log::Error(engine::LogContext{this}, "Tweener object not set");
        return;
    }
    if (_started) return;
    _started = true;
    if (auto* player = EffectPlayer(tweenerObject)) player->RestartEffect();
}

void TweenTrigger::Describe(engine::TypeBuilder<TweenTrigger>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("tweenerObject", &TweenTrigger::tweenerObject)
        .Field("secondsToWait", &TweenTrigger::secondsToWait)
        .Method("Activate", &TweenTrigger::Activate);
}

}  // namespace mv8k::race
