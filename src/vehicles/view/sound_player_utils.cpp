/*
 * Sets up a dynamic-volume player in one call, with its scheme and playback options filled in
 * before the caller gets it.
 */
#include "vehicles/view/sound_player_utils.h"

#include "engine/scene/scene_object.h"
#include "forms/sound/dynamic_volume_sfx_player.h"

namespace mv8k::vehicles::SoundPlayerUtils {

forms::DynamicVolumeSfxPlayer& AddPlayer(engine::SceneObject& object, std::shared_ptr<uikit::ISfxScheme> scheme,
                                         float spatialBlend, bool loop, bool dontRandomizeClip) {
    auto& player = object.AddComponent<forms::DynamicVolumeSfxPlayer>();
    player.SetScheme(std::move(scheme));
    player.spatialBlend = spatialBlend;
    player.loop = loop;
    player.dontRandomizeClip = dontRandomizeClip;
    // The mute is shared by the whole object, so a second player on it adds no second mute.
    if (!object.GetComponent<forms::DynamicVolumePlayerMute>()) object.AddComponent<forms::DynamicVolumePlayerMute>();
    return player;
}

}  // namespace mv8k::vehicles::SoundPlayerUtils
