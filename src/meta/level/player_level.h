/*
 * Declares the types that carry level and experience from the server's JSON to the UI, in three
 * chains. The feature item passes through the API's storage into PlayerLevelManager, which
 * PlayerLevelManagerModel reads. The level-up action passes through the controller's job into
 * LevelUpData, for LevelUpDataModel. The reward command item yields a PlayerExpRewardData, for
 * PlayerExpRewardDataModel. The models hold no numbers of their own: they look their item up on
 * each read, and their value getters cope with its absence.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "app/features/asset_feature.h"
#include "binding/core/item_model.h"
#include "forms/binding/item_model_subscriber.h"
#include "meta/actions/screen_action_job_base.h"
#include "meta/core/game_api.h"
#include "meta/core/ui_map_utils.h"
#include "meta/rewards/reward_data.h"
#include "server/actions/action_queue_interfaces.h"
#include "server/data/buckets/data_observer.h"
#include "server/data/buckets/generic_data_item_storage.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::meta {

// "ExpFeature": level and experience as the server counts them.
class PlayerLevelFeatureDataItem : public server::DataItem {
public:
    int32_t currentLevel = 0;
    int32_t maxLevel = 0;
    // Read from the key "value"; it is the numerator of the progress shown to the player.
    int32_t currentExp = 0;
    // Read from "nextValue". It may be 0, which the progress getter treats as no progress.
    int32_t nextLevelExp = 0;
};

// "ExpLevelUpAction": the level reached and its rewards. Only its own keys are read.
class LevelUpActionDataItem : public server::ActionDataItemBase {
public:
    int32_t level = 0;
    RewardList rewards;
};

// The reward as the UI sees it, detached from the command item that produced it.
class PlayerExpRewardData : public server::IRewardData {
public:
    int32_t value = 0;
};

// "expCurrencyValueReward".
class PlayerExpRewardDataCommandItem final : public IRewardDataCommandItem {
public:
    // Copied into the reward by GetReward, so it must be deserialized before that call.
    int32_t value = 0;
    std::shared_ptr<server::IRewardData> GetReward() const override;
};

// The payload of the level-up screen, filled by LevelUpJob::FillArgs from the action item.
class LevelUpData : public server::IData {
public:
    int32_t level = 0;
    RewardList rewards;
};

class PlayerLevelFeatureDataItemSerializer final : public server::ITypedDataItemSerializer<PlayerLevelFeatureDataItem> {
public:
    void Deserialize(PlayerLevelFeatureDataItem& item, const server::DataItemSerializationContext& context) override;
};
// Reads the reached level directly, but the rewards by way of a data command built from the same
// JSON.
class LevelUpActionDataItemSerializer final : public server::ITypedDataItemSerializer<LevelUpActionDataItem> {
public:
    void Deserialize(LevelUpActionDataItem& item, const server::DataItemSerializationContext& context) override;
};
class PlayerExpRewardDataCommandItemSerializer final
    : public server::ITypedDataCommandItemSerializer<PlayerExpRewardDataCommandItem> {
public:
    void Deserialize(PlayerExpRewardDataCommandItem& item,
                     const server::DataCommandItemSerializationContext& context) override;
};

// A database record that holds the level-up screen's reference, so the screen can be swapped in
// data.
class PlayerLevelUIMap : public app::DBItem {
public:
    app::DBItemReference _levelUpScreenReference;
    static void Describe(engine::TypeBuilder<PlayerLevelUIMap>& type);
};

// Declared early because the API interface takes the manager as a template argument, while the
// manager in turn holds a pointer to that interface.
class PlayerLevelManager;

// The manager knows its API by this interface alone, so another implementation can stand on the
// node without a change to the manager.
class IPlayerLevelApi : public IGameApi, public server::IDataObserverTranslator<PlayerLevelManager> {};

class ServerPlayerLevelApi : public server::ObserverServerApiBase<PlayerLevelManager>, public IPlayerLevelApi {
public:
    void Clear() override { _playerLevelStorage.Clear(); }
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        PlayerLevelManager& manager) override {
        // The qualified name is needed: a plain Reload(input, manager) would call this override
        // again without end.
        return ObserverServerApiBase::Reload(input, manager);
    }
    // Writes to the manager only when the stored items have changed; otherwise its fields stay
    // untouched.
    void ReloadFromBucket(PlayerLevelManager& manager) override;

private:
    // The API's copy of the last bucket content. Its hash decides whether a reload has news, so it
    // must be cleared whenever the manager's numbers are.
    server::GenericDataItemStorage<PlayerLevelFeatureDataItem> _playerLevelStorage;
};

// Holds the current numbers for the UI. They are written by the API on a reload and zeroed by
// Clear; the manager computes none of them itself.
class PlayerLevelManager : public app::AppComponent, public server::IDataObserver {
public:
    int32_t currentLevel = 0;
    int32_t maxLevel = 0;
    int32_t currentExp = 0;
    int32_t nextLevelExp = 0;

    void Clear() override;
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input) override;

    static void Describe(engine::TypeBuilder<PlayerLevelManager>& type);

protected:
    void OnConstruct() override;
    // After this Clear still works on the numbers, but Reload must not be called.
    void OnDeconstruct() override { _playerLevelApi = nullptr; }

private:
    // Found on the node in OnConstruct and shared with it; null before that and after
    // OnDeconstruct.
    std::shared_ptr<IPlayerLevelApi> _playerLevelApi;
};

class LevelUpActionController final : public server::IActionController<LevelUpActionDataItem> {
public:
    // Supplies the base job with the two things specific to a level-up: which screen to open and
    // which arguments to give it.
    class LevelUpJob : public ScreenActionJobBase<LevelUpActionDataItem> {
    protected:
        std::shared_ptr<forms::IGUIFormInfo> GetScreenInfo() override;
        void FillArgs(forms::GUIFormArgArray& args) override;
    };

    std::shared_ptr<server::ActionJob> Start(const std::shared_ptr<LevelUpActionDataItem>& action) override;
};

// Entry point of the level feature: it provides both the data types and the action queue settings,
// which OnConstruct applies before it adds the components.
class PlayerLevelFeature : public app::AssetFeature,
                           public server::IRuntimeMetaSettingsProvider,
                           public server::IActionQueueSettingsProvider {
public:
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;
    void SetupActionQueue(server::ActionControllerList& list) override;

    static void Describe(engine::TypeBuilder<PlayerLevelFeature>& type);

protected:
    void OnConstruct() override;
};

class PlayerLevelManagerModel : public forms::ItemModelIChangeable {
public:
    // May be null; the getters below check for that.
    std::shared_ptr<PlayerLevelManager> manager() const { return GetItem<PlayerLevelManager>(); }
    int32_t currentLevel() const;
    int32_t maxLevel() const;
    int32_t currentExp() const;
    int32_t nextLevelExp() const;
    // currentExp / nextLevelExp in 0..1; 0 when no experience is needed.
    float nextLevelProgress() const;
    static void Describe(engine::TypeBuilder<PlayerLevelManagerModel>& type);
};

class LevelUpDataModel : public binding::ItemModel {
public:
    std::shared_ptr<LevelUpData> levelUpData() const { return GetItem<LevelUpData>(); }
    int32_t level() const;
    // Derived, since the action carries only the level reached: a rise to 8 shows 7 here. It
    // assumes a step of one level.
    int32_t previousLevel() const { return level() - 1; }
    RewardList rewards() const;
    static void Describe(engine::TypeBuilder<LevelUpDataModel>& type);
};

// Lets a reward row show the experience amount; without a reward the value is 0.
class PlayerExpRewardDataModel : public binding::ItemModel {
public:
    std::shared_ptr<PlayerExpRewardData> rewardData() const { return GetItem<PlayerExpRewardData>(); }
    int32_t value() const;
    static void Describe(engine::TypeBuilder<PlayerExpRewardDataModel>& type);
};

}  // namespace mv8k::meta
