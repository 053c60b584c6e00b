/*
 * Hazards that act when something enters their trigger or hits them: a one-shot mine, two plain
 * killers and a body of water. Killing goes through RaceUtils, while sounds and effect copies come
 * from the shared level object helpers. The mine does everything in one callback and then destroys
 * itself. Water also starts a routine on entry that asks LiftAt for a force on each fixed step, so
 * its effect goes on after the callback returns.
 */
#include "race/objects/hazards.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/clone.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "race/objects/level_object_utils.h"
#include "race/objects/race_utils.h"
#include "vehicles/physics/moto_dynamic.h"

namespace mv8k::race {

// Mine

void Mine::OnStart() {
    // OnTriggerEnter depends on this, as it turns the object's collider into a trigger.
    LevelObjectUtils::MakeDetector(sceneObject());
    // The sound sits on its own object because the mine is destroyed in the same call that plays
    // it.
    _sfxPlayer.CreateApart(sceneObject(), "MineSFX", LevelObjectSound::Scheme(&RaceSoundManager::mineSfxScheme), 0.5f);
}

void Mine::OnTriggerEnter(engine::Collider& other) {
    RaceUtils::KillVehicle(other.sceneObject());
    if (engine::ParticleSystem* source = explosionSource.TryGet()) {
        // The blast appears where the entering collider is, while the force below is centred on
        // the mine itself.
        engine::SceneObject& copy = LevelObjectUtils::Spawn(source->sceneObject(), other.transform().position(),
                                                            source->transform().rotation());
        if (auto* explosion = copy.GetComponent<engine::ParticleSystem>()) {
            explosion->Stop();
            explosion->Play();
        }
    }
    _sfxPlayer.Play(ExplosionTrigger);
    const glm::vec3 center = transform().position();
    // Colliders without a rigidbody, such as fixed scenery, are passed over.
    for (engine::Collider* collider : engine::Physics::OverlapSphere(center, explosionRadius))
        if (engine::Rigidbody* body = collider->attachedRigidbody())
            body->AddExplosionForce(explosionForce, center, explosionRadius, 0, engine::ForceMode::Force);
    // Kept last, since the steps above still use the mine's position and its sound player.
    engine::ObjectStore::Instance().Destroy(sceneObject());
}

void Mine::Describe(engine::TypeBuilder<Mine>& type) {
    type.Base<engine::SceneBehaviour>().Field("explosionSource", &Mine::explosionSource);
}

// Killers

void MotoKiller::OnTriggerEnter(engine::Collider& other) {
    RaceUtils::KillVehicle(other.sceneObject());
}

void MotoKiller::Describe(engine::TypeBuilder<MotoKiller>& type) {
    type.Base<engine::SceneBehaviour>();
}

void MotoKillerPhysics::OnCollisionEnter(const engine::Collision& collision) {
    // The body's own object is preferred to the collider's; the collider serves when there is no
    // live body.
    if (engine::Rigidbody* body = collision.rigidbody.TryGet())
        RaceUtils::KillVehicle(body->sceneObject());
    else if (engine::Collider* collider = collision.collider.TryGet())
        RaceUtils::KillVehicle(collider->sceneObject());
}

void MotoKillerPhysics::Describe(engine::TypeBuilder<MotoKillerPhysics>& type) {
    type.Base<engine::SceneBehaviour>();
}

// Water

void Water::OnStart() {
    LevelObjectUtils::MakeDetector(sceneObject());
    _collider = GetComponent<engine::BoxCollider>();
    _sfxPlayer.Create(sceneObject(), LevelObjectSound::Scheme(&RaceSoundManager::waterSfxScheme), 0.5f);
}

void Water::OnTriggerEnter(engine::Collider& other) {
    engine::Rigidbody* body = other.attachedRigidbody();
    if (!body) return;
    const float now = engine::Time::time();
    // Several colliders of one bike enter almost together. After a sound at 5.00 s, an entry at
    // 5.05 s is silent and one at 5.12 s plays again. The far negative starting time lets the
    // first entry sound.
    if (now - _waterTime > splashInterval) {
        _sfxPlayer.Play(WaterTrigger);
        _waterTime = now;
    }
    // Heavy drag for whatever falls in; a bike's body gets the milder 0.5 a few lines below, so
    // that check must come after this line.
    body->SetDrag(10);
    StartRoutine(C_Float(this, body));
    RaceUtils::KillRider(body->sceneObject());
    if (body->sceneObject().GetComponentInParent<vehicles::MotoDynamic>()) {
        body->SetDrag(0.5f);
        body->SetUseGravity(true);
    }
    Splash(other, *body);
}

void Water::Splash(engine::Collider& other, engine::Rigidbody& body) {
    engine::ParticleSystem* source = splashSource.TryGet();
    if (!source) return;
    // The splash is made on first need and then reused, so a new entry moves and restarts the same
    // effect.
    if (!_splash) {
        _splash = LevelObjectUtils::Spawn(source->sceneObject(), source->transform().position(),
                                          source->transform().rotation())
                      .GetComponent<engine::ParticleSystem>();
        if (!_splash) return;
        _splash->Stop();
    }
    engine::ParticleSystem& splash = *_splash;
    splash.transform().SetPosition(other.transform().position());
    const glm::vec3 velocity = body.velocity();
    // The negative speed sends particles against the direction the emitter faces, which is the
    // body's own direction of travel. A body at 10 units/s gives -2.
    splash.startSpeed = -0.2f * glm::length(velocity);
    // A zero vector cannot be normalised, so a body at rest leaves the rotation as it was.
    if (glm::length(velocity) > 0)
        splash.transform().SetRotation(glm::quatLookAtLH(glm::normalize(velocity), glm::vec3(0, 1, 0)));
    splash.Play();
}

void Water::OnTriggerExit(engine::Collider& other) {
    if (engine::Rigidbody* body = other.attachedRigidbody()) {
        body->SetDrag(0.05f);
        body->SetUseGravity(true);
    }
}

glm::vec3 Water::LiftAt(glm::vec3 position) const {
    engine::BoxCollider* box = _collider.TryGet();
    // This also ends the push on a body that has left, because the routine itself does not stop on
    // exit.
    if (!box || !box->bounds().Contains(position)) return glm::vec3(0);
    const engine::Transform& own = transform();
    // A box turned so that its forward points up or down measures its height along its own z.
    const glm::vec3 side = glm::cross(own.forward(), glm::vec3(0, 1, 0));
    const int axis = glm::dot(side, side) < 0.001f ? 2 : 1;
    // Half the scaled height above the box's centre: a centre at y 1 with scale 2 and size 4 puts
    // the surface at y 5. A body at y 4 is then 1 deep and gets half the lift, 25 N; from y 3 down
    // it gets the full 50 N.
    const float surface = own.TransformPoint(box->center()).y + own.localScale()[axis] * box->size()[axis] * 0.5f;
    const float depth = surface - position.y;
    if (depth <= 0) return glm::vec3(0);
    return glm::vec3(0, 1, 0) * lift * std::clamp(depth * 0.5f, 0.0f, 1.0f);
}

engine::Routine Water::C_Float(engine::Handle<Water> self, engine::Handle<engine::Rigidbody> body) {
    for (;;) {
        co_await engine::NextFixedStep();
        // The water may be destroyed while the routine waits, so it is checked after each wake-up
        // and before any use.
        if (!self.isAlive()) co_return;
        if (engine::Rigidbody* live = body.TryGet()) {
            const glm::vec3 force = self->LiftAt(live->transform().position());
            if (force != glm::vec3(0)) live->AddForce(force, engine::ForceMode::Force);
        }
    }
}

void Water::Describe(engine::TypeBuilder<Water>& type) {
    type.Base<engine::SceneBehaviour>().Field("splashSource", &Water::splashSource);
}

}  // namespace mv8k::race
