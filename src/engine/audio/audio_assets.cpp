#include "engine/audio/audio_assets.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object_store.h"
#include "engine/core/type.h"

namespace mv8k::engine::AudioAssets {

namespace {
Value LoadClip(const std::string& path, const std::string& fileName, const Type&) {
    AudioClip& clip = ObjectStore::Instance().New<AudioClip>();
    clip.SetName(path);
    // A sound that cannot be read is reported and plays as silence.
    clip.Load(fileName);
    return Value(&clip);
}
}  // namespace

void Install() {
    Assets::Instance().AddLoader({TypeOf<AudioClip>(), {".ogg", ".wav"}, &LoadClip});
}

}  // namespace mv8k::engine::AudioAssets
