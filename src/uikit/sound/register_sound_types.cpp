/*
 * Enters the sound types in the engine's type registry, each under a fixed dotted name.
 */
#include "engine/core/type_builder.h"
#include "uikit/sound/audio_mute.h"
#include "uikit/sound/sfx_player.h"
#include "uikit/sound/sfx_scheme.h"

namespace mv8k::uikit {

// The names are spelled out as strings, so renaming a C++ class leaves its registered name
// unchanged. SfxSchemeTrigger is not entered, as it only carries the result of a lookup.
void RegisterSoundTypes() {
    engine::TypeRegistry& types = engine::Types();
    constexpr const char* audio = "Velmora.Audio";
    types.Add<ISfxScheme>("Velmora.Audio.ISfxScheme", audio);
    types.Add<SfxScheme::SfxLayerTrigger>("Velmora.Audio.SfxScheme.SfxLayerTrigger", audio);
    types.Add<SfxScheme>("Velmora.Audio.SfxScheme", audio);
    types.Add<SfxOverrideScheme::TriggerOverride>("Velmora.Audio.SfxOverrideScheme.TriggerOverride", audio);
    types.Add<SfxOverrideScheme>("Velmora.Audio.SfxOverrideScheme", audio);
    types.Add<SfxPlayer>("Velmora.Audio.SfxPlayer", audio);
    types.Add<SfxPlayerMute>("Velmora.Audio.SfxPlayerMute", audio);
    types.Add<SoundManager>("Velmora.Audio.SoundManager", audio);
    types.Add<AudioMute>("Velmora.Audio.AudioMute", audio);
}

}  // namespace mv8k::uikit
