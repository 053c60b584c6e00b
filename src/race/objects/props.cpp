/*
 * Level props that react to being touched: some break into flying fragments, some fire an effect,
 * some wake bodies that were held still. Most follow one pattern, in which OnStart prepares the
 * object and a contact callback sets it off. Breaking runs as a routine so that it can wait, and
 * it hands each fragment a velocity and spin which the fragment then integrates by itself.
 * One-shot props remove their component or their whole object when they are done.
 */
#include "race/objects/props.h"

#include <cmath>

#include "engine/core/object_store.h"
#include "engine/core/random.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/clone.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "race/objects/level_object_utils.h"

namespace mv8k::race {

namespace {

// The cube root spreads points evenly through the volume. Half the radius encloses an eighth of
// the volume, and a draw of 0.125 gives just that radius, 0.5; without the root, points would
// crowd the centre.
glm::vec3 InsideUnitSphere(engine::Random& random) {
    return random.OnUnitSphere() * std::cbrt(random.value());
}

// Uniform over all rotations.
glm::quat RandomRotation(engine::Random& random) {
    constexpr float tau = 6.2831853f;
    const float u1 = random.value(), u2 = random.value() * tau, u3 = random.value() * tau;
    // The squares of a and b add up to 1, so the four parts below already form a unit quaternion,
    // and normalising only removes rounding error.
    const float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return glm::normalize(glm::quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

}  // namespace

// Fragment

void Fragment::OnCreated() {
    // Takes a point in time, not a duration, hence the current time is added.
    engine::ObjectStore::Instance().DestroyAfter(sceneObject(), engine::Time::time() + lifetime);
}

void Fragment::OnUpdate() {
    const float dt = engine::Time::deltaTime();
    // Velocity is updated before the position uses it, so gravity already counts in the first
    // frame's move.
    velocity += engine::Physics::gravity() * dt;
    engine::Transform& own = transform();
    // The turn of this frame is multiplied on the left, so the spin is about world axes and not
    // the fragment's own.
    own.SetRotation(engine::QuaternionFromEuler(angularVelocity * dt) * own.rotation());
    own.SetPosition(own.position() + velocity * dt);
}

void Fragment::Describe(engine::TypeBuilder<Fragment>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("velocity", &Fragment::velocity)
        .Field("angularVelocity", &Fragment::angularVelocity);
}

// Breakable

void Breakable::OnStart() {
    // On its own object, because Break plays the sound and then destroys this one.
    _sfxPlayer.CreateApart(sceneObject(), "BreakableSFX",
                           LevelObjectSound::Scheme(&RaceSoundManager::breakableSfxScheme), 0.5f);
}

void Breakable::OnCollisionEnter(const engine::Collision& collision) {
    // Squares are compared to avoid a root. With a limit of 5, an impulse of (3, 4, 0) gives 25
    // against 25 and does not break it; it must be greater.
    if (glm::dot(collision.impulse, collision.impulse) > impactForceSum * impactForceSum) Activate();
}

void Breakable::OnTriggerEnter(engine::Collider&) {
    Activate();
}

void Breakable::Activate() {
    StartRoutine(C_Break(this));
}

engine::Routine Breakable::C_Break(engine::Handle<Breakable> self) {
    if (self->_died) co_return;
    // Set before the wait, so further hits during the delay end at the check above and the object
    // breaks once. With a delay of 0 or less it breaks without waiting.
    self->_died = true;
    if (self->delay > 0) co_await engine::WaitSeconds{self->delay};
    self->Break();
}

void Breakable::Break() {
    engine::Transform& own = transform();
    own.SetParent(nullptr, true);
    std::vector<engine::Collider*> colliders;
    sceneObject().GetComponentsInChildren(colliders, true);
    for (engine::Collider* collider : colliders) engine::ObjectStore::Instance().Destroy(*collider);
    engine::Random& random = engine::Scene::RandomOf(sceneObject());
    if (!fragments.empty()) {
        for (int i = 0; i < fragmentCount; ++i) {
            // The upper bound is excluded, so the index stays in range. The same source can be
            // picked repeatedly, and a dead one costs its turn, so fewer than fragmentCount pieces
            // may appear.
            const auto& pick = fragments[random.Range(0, static_cast<int>(fragments.size()))];
            const Fragment* source = pick.TryGet();
            if (!source) continue;
            const glm::vec3 position = own.position() + InsideUnitSphere(random);
            const glm::quat rotation = RandomRotation(random);
            auto* copy = LevelObjectUtils::Spawn(source->sceneObject(), position, rotation).GetComponent<Fragment>();
            // Both vectors are drawn before the copy is checked, so the random sequence does not
            // depend on whether the copy has a Fragment. The factor is a whole number from 5 to 9:
            // a point 0.5 from the centre times 8 gives a speed of 4.
            const glm::vec3 velocity = InsideUnitSphere(random) * static_cast<float>(random.Range(5, 10));
            const glm::vec3 spin = InsideUnitSphere(random) * static_cast<float>(random.Range(2, 5));
            if (!copy) continue;
            copy->velocity = velocity;
            copy->angularVelocity = spin;
        }
    }
    _sfxPlayer.Play(BreakTrigger);
    if (const engine::SceneObject* wreck = ruine.TryGet()) {
        engine::SceneObject& copy = LevelObjectUtils::Spawn(*wreck, own.position(), own.rotation());
        std::vector<engine::Renderer*> renderers;
        copy.GetComponentsInChildren(renderers, true);
        for (engine::Renderer* renderer : renderers) {
            renderer->isStatic = true;
            renderer->castShadows = false;
            renderer->receiveShadows = false;
        }
    }
    engine::ObjectStore::Instance().Destroy(sceneObject());
}

void Breakable::Describe(engine::TypeBuilder<Breakable>& type) {
    type.Base<app::SceneViewBase>()
        .Field("impactForceSum", &Breakable::impactForceSum)
        .Field("delay", &Breakable::delay)
        .Field("ruine", &Breakable::ruine)
        .Field("fragments", &Breakable::fragments)
        .Property("died", &Breakable::died)
        .Method("Activate", &Breakable::Activate);
}

// Piro

void Piro::OnStart() {
    if (engine::ParticleSystem* system = particleSystem.TryGet()) {
        system->Clear();
        system->Stop();
    }
    // A prop with no ground below is removed, and the return keeps a sound player from being made
    // for it.
    if (!LevelObjectUtils::DropToGround(transform())) {
        engine::ObjectStore::Instance().Destroy(sceneObject());
        return;
    }
    _sfxPlayer.Create(sceneObject(), LevelObjectSound::Scheme(&RaceSoundManager::piroSfxScheme), 1);
}

void Piro::OnTriggerEnter(engine::Collider&) {
    if (engine::ParticleSystem* system = particleSystem.TryGet()) system->Play();
    _sfxPlayer.Play(PiroTrigger);
    // Destroys only this component: it cannot fire again, while the object stays for the effect
    // and the sound to play out.
    engine::ObjectStore::Instance().Destroy(*this);
}

void Piro::Describe(engine::TypeBuilder<Piro>& type) {
    type.Base<app::SceneViewBase>().Field("particleSystem", &Piro::particleSystem);
}

// WakeUpKinematic

void WakeUpKinematic::SetKinematic(bool kinematic) {
    std::vector<engine::Rigidbody*> bodies;
    sceneObject().GetComponentsInChildren(bodies);
    for (engine::Rigidbody* body : bodies) body->SetIsKinematic(kinematic);
}

void WakeUpKinematic::OnStart() {
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetIsTrigger(true);
    // Holds the child bodies still whatever isKinematic says; if content sets the flag to false,
    // the first update releases them.
    SetKinematic(true);
}

void WakeUpKinematic::OnTriggerEnter(engine::Collider&) {
    // Only the flag changes here; OnUpdate releases the bodies, and does so again on each update
    // from then on.
    isKinematic = false;
}

void WakeUpKinematic::OnUpdate() {
    if (!isKinematic) SetKinematic(false);
}

void WakeUpKinematic::Describe(engine::TypeBuilder<WakeUpKinematic>& type) {
    type.Base<engine::SceneBehaviour>().Field("isKinematic", &WakeUpKinematic::isKinematic);
}

// CenterOfMass

void CenterOfMass::OnStart() {
    // The local position is relative to the marker's own parent, so it fits the body's space when
    // the marker is a direct child.
    if (auto* body = GetComponent<engine::Rigidbody>(); body && center) body->SetCenterOfMass(center->localPosition());
    // The setting is needed once, so the component goes, even if there was no body or marker.
    engine::ObjectStore::Instance().Destroy(*this);
}

void CenterOfMass::Describe(engine::TypeBuilder<CenterOfMass>& type) {
    type.Base<engine::SceneBehaviour>().Field("center", &CenterOfMass::center);
}

// Box1031Massa

void Box1031Massa::OnStart() {
    _rigid = GetComponent<engine::Rigidbody>();
}

void Box1031Massa::OnCollisionEnter(const engine::Collision&) {
    // Whatever hits it first frees the body, and nothing here makes it kinematic again.
    if (engine::Rigidbody* body = _rigid.TryGet()) body->SetIsKinematic(false);
}

void Box1031Massa::Describe(engine::TypeBuilder<Box1031Massa>& type) {
    type.Base<engine::SceneBehaviour>();
}

}  // namespace mv8k::race
