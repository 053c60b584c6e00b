/*
 * Declares the engine's sound mixer and the hit sound, two components that each keep a handle to a
 * sound player made at run time. The mixer gets its player in Initialize, the hit sound in
 * OnStart, and before that sfxPlayer() has nothing to return.
 */
#pragma once

#include "engine/core/handle.h"
#include "engine/physics/contact_receiver.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_behaviour.h"
#include "vehicles/data/vehicle_contracts.h"

namespace mv8k::forms {
class DynamicVolumeSfxPlayer;
}

namespace mv8k::vehicles {

class MotoDynamic;

// Mixes the idle, gear and throttle loops of the engine from the throttle, the rear wheel's contact and its
// speed.
class EngineAudio : public engine::SceneBehaviour, public IVehiclePhysicsComponent {
public:
    // Mix uses these names both to set a loop and to read its volume back.
    static constexpr const char* IdleTrigger = "EngineIdle";
    static constexpr const char* GearTrigger = "EngineGear";
    static constexpr const char* ThrottleTrigger = "EngineThrottle";

    float _maxVolume = 1;

    void Initialize(engine::Transform& root) override;
    void OnStart() override;
    void OnGhost();
    float rpm() const { return _rpm; }
    forms::DynamicVolumeSfxPlayer* sfxPlayer() const { return _sfxPlayer.TryGet(); }

    static void Describe(engine::TypeBuilder<EngineAudio>& type);

private:
    engine::Routine C_PitchWander();
    engine::Routine C_AudioUpdate();
    void Mix(float dt);

    engine::Handle<forms::DynamicVolumeSfxPlayer> _sfxPlayer;
    engine::Handle<MotoDynamic> _dynamic;
    // A smoothed load that heads for 0 or 1, not revolutions per minute; below 0.1 counts as idle.
    float _rpm = 0;
    float _randomPitch = 0;
    // Targets for the current frame; the volumes being heard are kept by the player.
    float _idleVolume = 0, _gearVolume = 0, _forsageVolume = 0;
    float _idlePitch = 0.8f, _gearPitch = 0.6f, _forsagePitch = 0.8f;
};

// Plays "Hit" when a contact with a masked layer comes faster than `impact`.
class SoundHit : public engine::SceneBehaviour, public engine::IContactReceiver {
public:
    static constexpr const char* StartTrigger = "Hit";

    float impact = 3;  // m/s
    // No layer is in the mask by default, so nothing sounds until it is set.
    engine::LayerMask mask = 0;

    void OnStart() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnGhost();
    forms::DynamicVolumeSfxPlayer* sfxPlayer() const { return _sfxPlayer.TryGet(); }
    static void Describe(engine::TypeBuilder<SoundHit>& type);

private:
    engine::Handle<forms::DynamicVolumeSfxPlayer> _sfxPlayer;
};

}  // namespace mv8k::vehicles
