/*
 * Combines a stored mute flag with a counter of temporary mutes, and announces changes to either
 * so that listeners can read the combined state again.
 */
#include "uikit/sound/audio_mute.h"

#include "engine/os/preferences.h"

namespace mv8k::uikit {

void AudioMute::Reload() {
    _mute = engine::Preferences::Instance().GetInt(muteKey, 0) > 0;
    MarkAsChanged();
}

void AudioMute::SetMute(bool mute) {
    if (mute == _mute) return;
    _mute = mute;
    engine::Preferences::Instance().SetInt(muteKey, mute ? 1 : 0);
    MarkAsChanged();
}

void AudioMute::AddTempMute() {
    ++_tempMuteCounter;
    MarkAsChanged();
}

// Surplus calls are ignored, so the counter never drops below zero.
void AudioMute::RemoveTempMute() {
    if (_tempMuteCounter <= 0) return;
    --_tempMuteCounter;
    MarkAsChanged();
}

void AudioMute::ClearTempMute() {
    if (_tempMuteCounter == 0) return;
    _tempMuteCounter = 0;
    MarkAsChanged();
}

}  // namespace mv8k::uikit
