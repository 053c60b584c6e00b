#pragma once

#include <memory>

#include "app/components/app_component.h"
#include "app/features/asset_feature.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::uikit {
struct SfxScheme;
}
namespace mv8k::forms {
class DynamicVolumeSfxPlayer;
}

namespace mv8k::vehicles {

// The sound schemes of riders and ragdolls.
class CharacterSoundManager : public app::AppComponent {
public:
    std::shared_ptr<uikit::SfxScheme> characterSfxScheme;
    std::shared_ptr<uikit::SfxScheme> ragdollSfxScheme;

    static void Describe(engine::TypeBuilder<CharacterSoundManager>& type);
};

// Adds the CharacterSoundManager with the schemes written in content.
class CharactersFeature : public app::AssetFeature {
public:
    std::shared_ptr<uikit::SfxScheme> _characterSfxScheme;
    std::shared_ptr<uikit::SfxScheme> _ragdollSfxScheme;

    static void Describe(engine::TypeBuilder<CharactersFeature>& type);

protected:
    void OnConstruct() override;
};

// The race rider's voice, on its head.
class CharacterAudio : public engine::SceneBehaviour {
public:
    static constexpr const char* GruntTrigger = "Grunt";
    static constexpr float spatialBlend = 0.5f;

    engine::Handle<engine::Transform> head;

    // When a jump begins.
    void Grunt();
    forms::DynamicVolumeSfxPlayer* sfxPlayer() const { return _sfxPlayer.TryGet(); }

    void OnStart() override;
    static void Describe(engine::TypeBuilder<CharacterAudio>& type);

private:
    engine::Handle<forms::DynamicVolumeSfxPlayer> _sfxPlayer;
};

}  // namespace mv8k::vehicles
