/*
 * Holds a source's settings and playback state and passes changes on to the audio system. The
 * state lives in two places: the flags and _time here, and the system's voice when the source has
 * one. Questions about playback go to the voice first and fall back on the fields. Setters clamp,
 * compare and then call Apply, so a repeated value costs nothing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/type_builder.h"

namespace mv8k::engine {

namespace {

// NaN becomes the low bound, as clamp would let it through; being unequal to itself, it would also
// count as a change on each set.
float Clamped(float value, float low, float high) {
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

// Stores `value`; true when it was there already. A setting set again sends nothing: the voice has it, and the
// sound pass of each frame sends what else moved (sources are set every frame, and each send takes the sound
// library's lock).
template <class T>
bool Unchanged(T& setting, T value) {
    if (setting == value) return true;
    setting = value;
    return false;
}

}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    using Self = AudioSource;
    // The two distances are plain fields, so writing them calls no Apply.
    type.Base<SceneBehaviour>()
        .Property("clip", &Self::clip, &Self::SetClip)
        .Property("volume", &Self::volume, &Self::SetVolume)
        .Property("pitch", &Self::pitch, &Self::SetPitch)
        .Property("loop", &Self::loop, &Self::SetLoop)
        .Property("mute", &Self::mute, &Self::SetMute)
        .Property("spatialBlend", &Self::spatialBlend, &Self::SetSpatialBlend)
        .Field("minDistance", &Self::minDistance)
        .Field("maxDistance", &Self::maxDistance)
        .Property("isPlaying", &Self::isPlaying)
        .Property("time", &Self::time, &Self::SetTime)
        .Method("Play", &Self::Play)
        .Method("Stop", &Self::Stop)
        .Method("Pause", &Self::Pause)
        .Method("UnPause", &Self::UnPause);
}

void AudioSource::OnAttached() {
    AudioSystem::Instance().Add(*this);
}

// Stop also rewinds, so a source enabled again does not go on from where it was.
void AudioSource::OnDisabled() {
    Stop();
}

void AudioSource::OnDestroyObject() {
    AudioSystem::Instance().Release(*this);
    SceneBehaviour::OnDestroyObject();
}

void AudioSource::SetClip(Handle<AudioClip> clip) {
    // Setting the same clip again lets it play on. Equal handles still count as a change when only
    // one of them is alive.
    if (clip == _clip && clip.isAlive() == _clip.isAlive()) return;
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // Compared after clamping: setting 1.5 on a source at 1 changes nothing.
    if (Unchanged(_volume, Clamped(volume, 0, 1))) return;
    AudioSystem::Instance().Apply(*this);
}

void AudioSource::SetPitch(float pitch) {
    if (Unchanged(_pitch, Clamped(pitch, 0, 3))) return;
    AudioSystem::Instance().Apply(*this);
}

void AudioSource::SetLoop(bool loop) {
    if (Unchanged(_loop, loop)) return;
    AudioSystem::Instance().Apply(*this);
}

void AudioSource::SetMute(bool mute) {
    if (Unchanged(_mute, mute)) return;
    AudioSystem::Instance().Apply(*this);
}

void AudioSource::SetSpatialBlend(float blend) {
    if (Unchanged(_spatialBlend, Clamped(blend, 0, 1))) return;
    AudioSystem::Instance().Apply(*this);
}

void AudioSource::Play() {
    // Without a clip the call leaves the flags and the time as they were.
    if (!_clip) return;
    _playing = true;
    _paused = false;
    _time = 0;
    AudioSystem::Instance().Start(*this);
}

// SetClip and OnDisabled come through here, so they end the one-shots as well.
void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _time = 0;
    AudioSystem::Instance().StopVoice(*this);
    AudioSystem::Instance().StopOneShots(*this);
}

void AudioSource::Pause() {
    // A second pause stops here and keeps the time noted by the first.
    if (!isPlaying()) return;
    auto& system = AudioSystem::Instance();
    // Noted so that time() has the right place to give if the voice is gone later.
    if (system.HasVoice(*this)) _time = system.VoiceTime(*this);
    _paused = true;
    system.PauseVoice(*this, true);
}

void AudioSource::UnPause() {
    // Stop clears _paused, so this cannot start a stopped source.
    if (!_paused) return;
    _paused = false;
    AudioSystem::Instance().PauseVoice(*this, false);
}

void AudioSource::PlayOneShot(Handle<AudioClip> clip, float volumeScale) {
    // A clip that is no longer alive is skipped; the source's own flags and time are not touched.
    if (auto* live = clip.TryGet()) AudioSystem::Instance().PlayOneShot(*this, *live, volumeScale);
}

bool AudioSource::isPlaying() const {
    const auto& system = AudioSystem::Instance();
    if (system.HasVoice(*this)) return system.VoicePlaying(*this);
    return _playing && !_paused;
}

// A voice that is neither playing nor paused is not asked for its time; the stored one counts.
float AudioSource::time() const {
    const auto& system = AudioSystem::Instance();
    if (system.HasVoice(*this) && (system.VoicePlaying(*this) || system.VoicePaused(*this)))
        return system.VoiceTime(*this);
    return static_cast<float>(_time);
}

// Held within the clip: 12 seconds into a clip of 8 gives 8, and without a clip the time is 0.
// Whether the source plays is left as it is.
void AudioSource::SetTime(float seconds) {
    auto* clip = _clip.TryGet();
    float length = clip ? clip->length() : 0;
    _time = Clamped(seconds, 0, length);
    AudioSystem::Instance().SeekVoice(*this, static_cast<float>(_time));
}

}  // namespace mv8k::engine
