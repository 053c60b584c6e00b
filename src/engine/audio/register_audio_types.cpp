/*
 * Registers the clip, source and listener types with the type registry, each under a full name
 * that starts with their shared module, "Engine".
 */
#include "engine/audio/register_audio_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/type_builder.h"

namespace mv8k::engine {

void RegisterAudioTypes() {
    const char* const module = "Engine";
    Types().Add<AudioClip>("Engine.AudioClip", module);
    Types().Add<AudioSource>("Engine.AudioSource", module);
    Types().Add<AudioListener>("Engine.AudioListener", module);
}

}  // namespace mv8k::engine
