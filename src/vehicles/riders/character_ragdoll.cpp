/*
 * Turns a rider into loose physics bodies and gives their impacts a voice. Initialize copies pose
 * and motion from the rider to the bones of the same name, and Launch puts a CharacterBone on the
 * bodies that have a collider. Contacts then run from CharacterBone to OnBoneCollision, which
 * drops weak ones and those with the Rider layer and triggers sounds for the rest. OnStart creates
 * the sound player, and without it the triggers do nothing. The isCrying flag spaces out the pain
 * sounds.
 */
#include "vehicles/riders/character_ragdoll.h"

#include <unordered_map>

#include <glm/gtx/norm.hpp>

#include "app/components/app_component_registry.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object_store.h"
#include "engine/core/random.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "forms/rendering/camera_render_request.h"
#include "forms/sound/dynamic_volume_sfx_player.h"
#include "vehicles/riders/character_audio.h"
#include "vehicles/view/sound_player_utils.h"

namespace mv8k::vehicles {

using engine::Rigidbody;
using engine::Transform;

namespace {

// Also true for a transform that has a body only somewhere below it, so the joints leading down to
// a body are posed too.
bool CarriesBody(const Transform& transform) {
    std::vector<Rigidbody*> bodies;
    transform.sceneObject().GetComponentsInChildren(bodies, true);
    return !bodies.empty();
}

}  // namespace

void CharacterRagdoll::CopyPlacement(const Transform& source, Transform& destination) {
    destination.SetPositionAndRotation(source.position(), source.rotation());
}

void CharacterRagdoll::Initialize(Transform& riderRoot, Rigidbody& riderBody) {
    std::vector<Transform*> riderTransforms;
    riderRoot.sceneObject().GetComponentsInChildren(riderTransforms, true);
    std::unordered_map<std::string, Transform*> byName;
    // emplace keeps the first of several transforms with the same name and ignores the later ones.
    for (Transform* t : riderTransforms) byName.emplace(t->sceneObject().name(), t);

    std::vector<Transform*> bones;
    sceneObject().GetComponentsInChildren(bones, true);
    auto& random = engine::Scene::RandomOf(sceneObject());
    for (Transform* bone : bones) {
        const auto found = byName.find(bone->sceneObject().name());
        if (found == byName.end() || !CarriesBody(*bone)) continue;
        // The placement is in world space and moving a parent carries its children along, so the
        // pose comes out right only if parents come before their children in the list.
        CopyPlacement(*found->second, *bone);
        if (Rigidbody* body = bone->GetComponent<Rigidbody>()) {
            // The body is set along with the transform, so both hold the same pose before any
            // velocity is given.
            body->SetPosition(bone->position());
            body->SetRotation(bone->rotation());
            // Reads the velocity at the bone's new place, so the rider body's spin counts as well
            // as its travel. A point moving at 10 m/s gives 12, and the 2 m/s of scatter leaves a
            // speed between 10 and 14.
            const glm::vec3 carried = riderBody.GetPointVelocity(bone->position()) * velocityFactor;
            body->SetVelocity(carried + random.OnUnitSphere() * scatterSpeed);
            body->SetAngularVelocity(random.OnUnitSphere() * spinSpeed);
        }
    }
}

// Call it once per ragdoll: each call adds a further CharacterBone, and two on one bone would
// report the same contact twice.
void CharacterRagdoll::Launch() {
    std::vector<Rigidbody*> bodies;
    sceneObject().GetComponentsInChildren(bodies, true);
    for (Rigidbody* body : bodies) {
        engine::SceneObject& object = body->sceneObject();
        auto* collider = object.GetComponent<engine::Collider>();
        if (!collider) continue;
        collider->SetSharedMaterial(_material);
        object.SetLayer(forms::SceneObjectLayers::Rider);
        object.AddComponent<CharacterBone>().ragdoll = this;
    }
}

void CharacterRagdoll::OnBoneCollision(const engine::Collision& collision) {
    const engine::Collider* other = collision.collider.TryGet();
    // Launch puts the bones on this layer, so limbs that knock against each other make no sound. A
    // contact whose collider is gone still goes on to the force test.
    if (other && other->sceneObject().layer() == forms::SceneObjectLayers::Rider) return;
    // Impulse over step time is the mean force during the step. With a step of 0.02 s, an impulse
    // of 0.01 gives 0.5 and is dropped, while 0.1 gives 5 and is heard.
    const glm::vec3 impactForce = collision.impulse / engine::Time::fixedDeltaTime;
    // length2 is the squared length. The limit of 1 is its own square, but any other force limit
    // would have to be squared here.
    if (glm::length2(impactForce) <= 1) return;
    PlayTrigger(HitTrigger);
    Cry();
}

void CharacterRagdoll::Cry() {
    if (isCrying) return;
    StartRoutine(C_Cry());
}

// The flag limits only the pain sound. After a first cry, hits at 0.3 s and 0.8 s play just the
// Hit trigger, and one at 1.2 s cries again.
engine::Routine CharacterRagdoll::C_Cry() {
    isCrying = true;
    PlayTrigger(HurtTrigger);
    co_await engine::WaitSeconds{hurtSeconds};
    isCrying = false;
}

void CharacterRagdoll::PlayTrigger(const char* trigger) {
    if (auto* player = _sfxPlayer.TryGet()) player->SetTrigger(trigger, 1, 1);
}

void CharacterRagdoll::OnStart() {
    engine::AudioSource* source = headAudio.TryGet();
    auto manager = app::AppComponentRegistry::Get<CharacterSoundManager>();
    // Without the characters feature or a head the ragdoll stays silent.
    if (!source || !manager) return;
    // Taken before the audio source is destroyed, since the source is the only way to the head
    // object here.
    engine::SceneObject& head = source->sceneObject();
    engine::ObjectStore::Instance().Destroy(*source);
    _sfxPlayer = &SoundPlayerUtils::AddPlayer(head, manager->ragdollSfxScheme, 0.5f);
}

std::vector<Transform*> CharacterRagdoll::GetBones() const {
    std::vector<Rigidbody*> bodies;
    sceneObject().GetComponentsInChildren(bodies, true);
    std::vector<Transform*> bones;
    for (Rigidbody* body : bodies) bones.push_back(&body->transform());
    return bones;
}

// Names run from the bone upwards, each after a dot, and the root is left out: a hand under an arm
// under the root gives ".hand.arm". A bone that is the root gives an empty path, and a root that
// is not above the bone lets the walk run to the top.
std::string CharacterRagdoll::GetPath(const Transform* root, const Transform* bone) {
    std::string path;
    for (const Transform* t = bone; t && t != root; t = t->parent()) path += "." + t->sceneObject().name();
    return path;
}

void CharacterRagdoll::Describe(engine::TypeBuilder<CharacterRagdoll>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_root", &CharacterRagdoll::_root)
        .Field("headAudio", &CharacterRagdoll::headAudio)
        .Field("_material", &CharacterRagdoll::_material)
        .Field("isCrying", &CharacterRagdoll::isCrying)
        .Method("Launch", &CharacterRagdoll::Launch);
}

void CharacterBone::OnCollisionEnter(const engine::Collision& collision) {
    if (CharacterRagdoll* owner = ragdoll.TryGet()) owner->OnBoneCollision(collision);
}

void CharacterBone::Describe(engine::TypeBuilder<CharacterBone>& type) {
    type.Base<engine::SceneBehaviour>().Field("ragdoll", &CharacterBone::ragdoll);
}

}  // namespace mv8k::vehicles
