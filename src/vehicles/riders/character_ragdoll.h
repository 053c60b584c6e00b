#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/physics/contact_receiver.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
class AudioSource;
class PhysicsMaterial;
class Rigidbody;
struct Collision;
}  // namespace mv8k::engine
namespace mv8k::forms {
class DynamicVolumeSfxPlayer;
}

namespace mv8k::vehicles {

// The loose bodies that take the rider's place at a crash: they start in the rider's pose, thrown with its
// motion, and cry out on hard impacts.
class CharacterRagdoll : public engine::SceneBehaviour {
public:
    static constexpr const char* HitTrigger = "Hit";
    static constexpr const char* HurtTrigger = "Hurt";
    static constexpr float velocityFactor = 1.2f;  // of the rider body's point velocity
    static constexpr float scatterSpeed = 2;       // m/s, in a random direction
    static constexpr float spinSpeed = 10;         // rad/s, about a random axis
    static constexpr float hurtSeconds = 1;        // scaled seconds between pain sounds

    engine::Handle<engine::AudioSource> headAudio;
    bool isCrying = false;

    engine::Transform* root() const { return _root.TryGet(); }
    forms::DynamicVolumeSfxPlayer* sfxPlayer() const { return _sfxPlayer.TryGet(); }

    // Puts every bone where the same-named transform under `riderRoot` is, moving with `riderBody`.
    void Initialize(engine::Transform& riderRoot, engine::Rigidbody& riderBody);
    // Gives every bone with a collider the ragdoll's material, the rider layer and a CharacterBone.
    void Launch();
    void OnBoneCollision(const engine::Collision& collision);

    // The transforms of every body in the hierarchy, inactive ones included.
    std::vector<engine::Transform*> GetBones() const;
    static std::string GetPath(const engine::Transform* root, const engine::Transform* bone);

    void OnStart() override;
    static void Describe(engine::TypeBuilder<CharacterRagdoll>& type);

private:
    static void CopyPlacement(const engine::Transform& source, engine::Transform& destination);
    void Cry();
    engine::Routine C_Cry();
    void PlayTrigger(const char* trigger);

    engine::Handle<engine::Transform> _root;
    engine::Handle<engine::PhysicsMaterial> _material;
    engine::Handle<forms::DynamicVolumeSfxPlayer> _sfxPlayer;
};

// Passes the contacts of one ragdoll bone to its ragdoll.
class CharacterBone : public engine::SceneBehaviour, public engine::IContactReceiver {
public:
    engine::Handle<CharacterRagdoll> ragdoll;

    void OnCollisionEnter(const engine::Collision& collision) override;
    static void Describe(engine::TypeBuilder<CharacterBone>& type);
};

}  // namespace mv8k::vehicles
