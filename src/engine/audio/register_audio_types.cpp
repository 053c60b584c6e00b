#include "engine/audio/register_audio_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/type_builder.h"

namespace mv8k::engine {

void RegisterAudioTypes() {
    const char* const module = "MV8K.Engine";
    Types().Add<AudioClip>("MV8K.Engine.AudioClip", module);
    Types().Add<AudioSource>("MV8K.Engine.AudioSource", module);
    Types().Add<AudioListener>("MV8K.Engine.AudioListener", module);
}

}  // namespace mv8k::engine
