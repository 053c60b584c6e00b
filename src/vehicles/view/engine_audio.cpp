/*
 * Drives the engine's looped sounds from the bike's motion and plays a sound on hard contacts.
 * Initialize sets up the player and two routines: one changes a pitch offset now and then, the
 * other runs Mix every frame, which sets target volumes and pitches and brings the player toward
 * them. Both components take their schemes from the shared sound manager, and OnGhost removes
 * them.
 */
#include "vehicles/view/engine_audio.h"

#include <vector>

#include "app/components/app_component_registry.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object_store.h"
#include "engine/core/random.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "forms/sound/dynamic_volume_sfx_player.h"
#include "vehicles/physics/moto_dynamic.h"
#include "vehicles/physics/moto_wheel.h"
#include "vehicles/view/sound_player_utils.h"
#include "vehicles/view/vehicle_sound_manager.h"

namespace mv8k::vehicles {

using engine::math::Lerp;

void EngineAudio::Initialize(engine::Transform& root) {
    auto manager = app::AppComponentRegistry::Get<VehicleSoundManager>();
    if (!manager) {
        engine::Log::Warning("No sound manager");
        return;
    }
    if (!_sfxPlayer) _sfxPlayer = &SoundPlayerUtils::AddPlayer(sceneObject(), manager->engineSfxScheme, 1, true, true);
    _dynamic = root.sceneObject().GetComponentInChildren<MotoDynamic>();
    // Without this a second Initialize would leave two pairs of routines running; the player above
    // is likewise kept if it exists.
    StopAllRoutines();
    StartRoutine(C_PitchWander());
    StartRoutine(C_AudioUpdate());
}

void EngineAudio::OnStart() {
    std::vector<engine::AudioSource*> sources;
    sceneObject().GetComponents(sources);
    for (engine::AudioSource* source : sources) engine::ObjectStore::Instance().Destroy(*source);
}

engine::Routine EngineAudio::C_PitchWander() {
    auto& random = engine::Scene::RandomOf(sceneObject());
    for (;;) {
        // The offset steps to a new value and holds for 1 to 4 seconds; Mix adds it to the pitches
        // while the bike's dynamics exist.
        _randomPitch = random.Range(-0.1f, 0.1f);
        co_await engine::WaitSeconds{random.Range(1.0f, 4.0f)};
    }
}

engine::Routine EngineAudio::C_AudioUpdate() {
    co_await engine::NextFrame();
    // Checked right before each Mix, which uses the player without a test of its own.
    while (_sfxPlayer) {
        Mix(engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
}

void EngineAudio::Mix(float dt) {
    if (MotoDynamic* dynamic = _dynamic.TryGet()) {
        _forsageVolume = 0;
        float load = 0;
        // Load is all or nothing: a throttle of 0.89 counts as 0. The throttle loop also needs the
        // rear wheel in contact, so full throttle in the air leaves the gear loop playing once
        // past idle.
        if (dynamic->throttle >= 0.9f) {
            load = 1;
            if (dynamic->rearWheel() && dynamic->rearWheel()->inContact) _forsageVolume = _maxVolume;
        }
        // Rises five times as fast as it falls: with dt 0.1 it goes from 0 to 0.5, but from 1 only
        // down to 0.9.
        _rpm = Lerp(_rpm, load, load > _rpm ? dt * 5 : dt);
        const bool idle = _rpm < 0.1f;
        _idleVolume = idle ? _maxVolume : 0;
        _gearVolume = idle || _forsageVolume > 0 ? 0 : _maxVolume;
        const float wheel = dynamic->rearWheel() ? dynamic->rearWheel()->rpm() : 0;
        _idlePitch = _randomPitch + 0.8f;
        // At 1000 wheel rpm the gear pitch is 0.3 + 0.6 = 0.9 and the throttle pitch 0.2 + 0.8 =
        // 1.0, before the offset.
        _gearPitch = _randomPitch + (wheel * 0.3f / 1000 + 0.6f);
        _forsagePitch = _randomPitch + (wheel * 0.2f / 1000 + 0.8f);
    } else {
        _idleVolume = _maxVolume;
        _gearVolume = _forsageVolume = 0;
        _idlePitch = 0.8f;
        _gearPitch = 0.6f;
        _forsagePitch = 0.8f;
    }
    forms::DynamicVolumeSfxPlayer& player = *_sfxPlayer;
    player.SetTrigger(IdleTrigger, Lerp(player.GetVolume(IdleTrigger), _idleVolume, dt * 5), _idlePitch);
    // The volume is read back from the player, so each frame eases on from the last: from 0 toward
    // 0.7 with dt 0.02 gives 0.14.
    player.SetTrigger(GearTrigger, Lerp(player.GetVolume(GearTrigger), _gearVolume * 0.7f, dt * 10), _gearPitch);
    const float throttleNow = player.GetVolume(ThrottleTrigger);
    // The throttle loop comes in at once and fades out gradually.
    const float throttleVolume =
        _forsageVolume > throttleNow ? _forsageVolume : Lerp(throttleNow, _forsageVolume, dt * 5);
    player.SetTrigger(ThrottleTrigger, throttleVolume, _forsagePitch);
}

void EngineAudio::OnGhost() {
    engine::ObjectStore::Instance().Destroy(*this);
}

void EngineAudio::Describe(engine::TypeBuilder<EngineAudio>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_maxVolume", &EngineAudio::_maxVolume)
        .Method("OnGhost", &EngineAudio::OnGhost);
}

void SoundHit::OnStart() {
    auto manager = app::AppComponentRegistry::Get<VehicleSoundManager>();
    if (!manager) {
        engine::ObjectStore::Instance().Destroy(*this);
        return;
    }
    _sfxPlayer = &SoundPlayerUtils::AddPlayer(sceneObject(), manager->bodySfxScheme, 0.5f);
}

void SoundHit::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Collider* other = collision.collider.TryGet();
    // The mask has one bit per layer: layer 3 needs the bit of value 8.
    if (!other || (mask & (1u << other->sceneObject().layer())) == 0) return;
    const glm::vec3 v = collision.relativeVelocity;
    // Squares are compared, which spares a root; at impact 3 a speed of exactly 3 stays silent, as
    // 9 <= 9.
    if (glm::dot(v, v) <= impact * impact) return;
    if (auto* player = _sfxPlayer.TryGet()) player->SetTrigger(StartTrigger, 1, 1);
}

void SoundHit::OnGhost() {
    engine::ObjectStore::Instance().Destroy(*this);
}

void SoundHit::Describe(engine::TypeBuilder<SoundHit>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("impact", &SoundHit::impact)
        .Field("mask", &SoundHit::mask)
        .Method("OnGhost", &SoundHit::OnGhost);
}

}  // namespace mv8k::vehicles
