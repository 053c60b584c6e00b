/*
 * Makes a listener known to the audio system when it is attached, and describes it without
 * properties of its own.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/core/type_builder.h"

namespace mv8k::engine {

void AudioListener::Describe(TypeBuilder<AudioListener>& type) {
    type.Base<SceneBehaviour>();
}

void AudioListener::OnAttached() {
    AudioSystem::Instance().Add(*this);
}

}  // namespace mv8k::engine
