/*
 * Gives level objects their sounds: a scheme is looked up in the registered RaceSoundManager, a
 * player is built with it, and later triggers go to that player by name. Create or CreateApart has
 * to run before Play has any effect.
 */
#include "race/objects/level_object_sound.h"

#include "app/components/app_component_registry.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "forms/sound/dynamic_volume_sfx_player.h"
#include "uikit/sound/sfx_scheme.h"
#include "vehicles/view/sound_player_utils.h"

namespace mv8k::race {

void RaceSoundManager::Describe(engine::TypeBuilder<RaceSoundManager>& type) {
    type.Base<app::AppComponent>()
        .Field("checkpointSfxScheme", &RaceSoundManager::checkpointSfxScheme)
        .Field("piroSfxScheme", &RaceSoundManager::piroSfxScheme)
        .Field("breakableSfxScheme", &RaceSoundManager::breakableSfxScheme)
        .Field("mineSfxScheme", &RaceSoundManager::mineSfxScheme)
        .Field("waterSfxScheme", &RaceSoundManager::waterSfxScheme);
}

std::shared_ptr<uikit::SfxScheme> LevelObjectSound::Scheme(SchemeField field) {
    auto schemes = app::AppComponentRegistry::Get<RaceSoundManager>();
    // The field is a pointer to member, so one lookup serves all the schemes. Without a registered
    // manager the result is null, which the callers pass on as the scheme.
    return schemes ? (*schemes).*field : nullptr;
}

void LevelObjectSound::Create(engine::SceneObject& owner, std::shared_ptr<uikit::SfxScheme> scheme,
                              float spatialBlend) {
    _player = engine::Handle<forms::DynamicVolumeSfxPlayer>(
        &vehicles::SoundPlayerUtils::AddPlayer(owner, std::move(scheme), spatialBlend));
}

void LevelObjectSound::CreateApart(engine::SceneObject& owner, const char* name,
                                   std::shared_ptr<uikit::SfxScheme> scheme, float spatialBlend) {
    auto& object = engine::SceneObject::Create(name);
    // Only the position is copied. The new object is not made a child of the owner, so it does not
    // follow later moves.
    object.transform().SetPosition(owner.transform().position());
    Create(object, std::move(scheme), spatialBlend);
}

void LevelObjectSound::Play(const std::string& trigger) {
    if (auto* player = _player.TryGet()) player->SetTrigger(trigger, 1, 1);
}

}  // namespace mv8k::race
