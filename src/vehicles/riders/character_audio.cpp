/*
 * Carries the two sound schemes from content to the place where the rider is heard.
 * CharactersFeature holds them as described fields and hands them to a CharacterSoundManager,
 * which it adds as a component. CharacterAudio looks that manager up when it starts and puts a
 * player on the head. Until that has happened, Grunt finds no player and does nothing.
 */
#include "vehicles/riders/character_audio.h"

#include "app/components/app_component_registry.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "forms/sound/dynamic_volume_sfx_player.h"
#include "uikit/sound/sfx_scheme.h"
#include "vehicles/view/sound_player_utils.h"

namespace mv8k::vehicles {

void CharacterSoundManager::Describe(engine::TypeBuilder<CharacterSoundManager>& type) {
    type.Base<app::AppComponent>()
        .Field("characterSfxScheme", &CharacterSoundManager::characterSfxScheme)
        .Field("ragdollSfxScheme", &CharacterSoundManager::ragdollSfxScheme);
}

void CharactersFeature::OnConstruct() {
    auto manager = std::make_shared<CharacterSoundManager>();
    manager->characterSfxScheme = _characterSfxScheme;
    manager->ragdollSfxScheme = _ragdollSfxScheme;
    // Added only after both schemes are set, so nobody can get the manager from the feature half
    // filled. The schemes themselves are shared, not copied.
    AddComponent(manager);
}

void CharactersFeature::Describe(engine::TypeBuilder<CharactersFeature>& type) {
    type.Base<app::AssetFeature>()
        .Field("_characterSfxScheme", &CharactersFeature::_characterSfxScheme)
        .Field("_ragdollSfxScheme", &CharactersFeature::_ragdollSfxScheme);
}

void CharacterAudio::OnStart() {
    auto manager = app::AppComponentRegistry::Get<CharacterSoundManager>();
    engine::Transform* at = head.TryGet();
    // Without the characters feature or a head the rider stays silent.
    if (!manager || !at) return;
    // AddPlayer returns a reference, but only a handle is kept, so Grunt looks the player up again
    // each time.
    _sfxPlayer = &SoundPlayerUtils::AddPlayer(at->sceneObject(), manager->characterSfxScheme, spatialBlend);
}

void CharacterAudio::Grunt() {
    if (auto* player = _sfxPlayer.TryGet()) player->SetTrigger(GruntTrigger, 1, 1);
}

void CharacterAudio::Describe(engine::TypeBuilder<CharacterAudio>& type) {
    type.Base<engine::SceneBehaviour>().Field("head", &CharacterAudio::head).Method("Grunt", &CharacterAudio::Grunt);
}

}  // namespace mv8k::vehicles
