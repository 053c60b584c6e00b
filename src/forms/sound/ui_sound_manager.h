#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/components/app_component.h"
#include "app/features/asset_feature.h"
#include "binding/core/item_model.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/ui/events/event_handlers.h"
#include "forms/pool/pool_events.h"
#include "uikit/sound/sfx_player.h"

namespace mv8k::engine {
class Button;
class Transform;
}  // namespace mv8k::engine

namespace mv8k::forms {

class GUIFormsPool;

// Gives every button of every form instance that the pools of the form managers hand out a click sound,
// played on one shared effects player. Covers the managers that stand when it is constructed.
class UISoundManager : public app::AppComponent {
public:
    static constexpr const char* ClickTrigger = "Click";

    explicit UISoundManager(std::shared_ptr<uikit::ISfxScheme> scheme = nullptr) : sfxScheme(std::move(scheme)) {}

    // Every button under the root, inactive ones included.
    void InitForm(engine::Transform& root);
    // Adds a "Click" sound to a button without one; one the designers set is kept.
    static void SubscribeClick(engine::Button& button);
    void PlaySfx(const std::string& trigger);
    uikit::SfxPlayer* sfxPlayer() const { return _sfxPlayer.TryGet(); }
    std::size_t poolHandlerCount() const { return _poolHandlers.size(); }

    const std::shared_ptr<uikit::ISfxScheme> sfxScheme;

    static void Describe(engine::TypeBuilder<UISoundManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    class PoolHandler final : public IFormPoolBeforeCreateHandler {
    public:
        PoolHandler(UISoundManager& manager, std::shared_ptr<GUIFormsPool> pool)
            : manager(&manager), pool(std::move(pool)) {}
        void Construct();
        void Deconstruct();
        void OnBeforeInstanceCreate(const FormPoolCreateHandlerParams& params) override;

        UISoundManager* manager;
        std::shared_ptr<GUIFormsPool> pool;
    };

    engine::Handle<uikit::SfxPlayer> _sfxPlayer;
    std::vector<std::unique_ptr<PoolHandler>> _poolHandlers;
};

// Plays its trigger on the UI effects player at every click on its object, whether or not the button is
// interactable.
class SfxButtonClick : public engine::SceneBehaviour, public engine::IPointerClickHandler {
public:
    std::string trigger;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void Play();

    static void Describe(engine::TypeBuilder<SfxButtonClick>& type);
};

// The UI sounds and the sound-effect mute: adds the SoundManager, then the UISoundManager with its scheme.
class SoundFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<SoundFeature>& type);

protected:
    void OnConstruct() override;

private:
    std::shared_ptr<uikit::SfxScheme> _uiSfxScheme;
};

// The sound manager and its mute for bindings; redraws on its changes.
class SoundManagerModel : public binding::ItemModel {
public:
    std::shared_ptr<uikit::SoundManager> manager() const { return GetItem<uikit::SoundManager>(); }
    std::shared_ptr<uikit::AudioMute> mute() const;

    static void Describe(engine::TypeBuilder<SoundManagerModel>& type);

protected:
    void OnUpdateItem() override;
    void OnClear() override { _changes.End(); }

private:
    engine::Subscription _changes;
};

}  // namespace mv8k::forms
