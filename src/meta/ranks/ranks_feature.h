/*
 * Declares the ranks feature, the action controller behind the promotion and demotion screens, and
 * the view models that expose rank records to bindings. An action goes to the controller's Start,
 * which gives back a job whose result is an ActionConsumeData. The models sit on the display side:
 * each asks for its bound item with GetItem on every access and keeps no copy of its own.
 */
#pragma once

#include <memory>

#include "app/features/asset_feature.h"
#include "binding/core/item_model.h"
#include "forms/binding/item_model_subscriber.h"
#include "meta/ranks/rank_data.h"
#include "meta/ranks/ranks_manager.h"
#include "server/actions/action_controller.h"
#include "server/actions/action_queue_interfaces.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::meta {

// Shows the promotion screen (index 0 or above) or the demotion screen until the player claims.
class DivisionRelegationActionController final : public server::IActionController<DivisionRelegationActionDataItem> {
public:
    // Carries two roles: AsyncJob delivers the ActionConsumeData result, and ICancelableJob lets
    // an owner end the wait early.
    class DivisionPromotionJob : public foundation::AsyncJob<server::ActionConsumeData>,
                                 public foundation::ICancelableJob {
    public:
        std::shared_ptr<DivisionRelegationActionDataItem> relegationActionData;
        // Cancelling goes no further than closing the screen; this method sets no result itself.
        void Cancel() override { CloseScreen(); }

    protected:
        bool StartJob() override;
        void OnDispose() override;

    private:
        void CloseScreen();
        std::shared_ptr<forms::IGUIFormInfo> _screenInfo;
    };

    std::shared_ptr<server::ActionJob> Start(const std::shared_ptr<DivisionRelegationActionDataItem>& action) override;
};

class RanksFeature : public app::AssetFeature,
                     public server::IRuntimeMetaSettingsProvider,
                     public server::IActionQueueSettingsProvider {
public:
    // Both setup methods work on an object that the caller passes by reference, and return
    // nothing.
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;
    void SetupActionQueue(server::ActionControllerList& list) override;

    static void Describe(engine::TypeBuilder<RanksFeature>& type);

protected:
    void OnConstruct() override;
};

class RanksManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<RanksManager> manager() const { return GetItem<RanksManager>(); }
    // Returned by value: the list is the caller's own, while the records in it stay shared with
    // their other holders.
    std::vector<std::shared_ptr<LeagueDataItem>> leagues() const;
    std::vector<std::shared_ptr<DivisionDataItem>> divisions() const;
    static void Describe(engine::TypeBuilder<RanksManagerModel>& type);
};

class LeagueDataItemModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<LeagueDataItem> leagueDataItem() const { return GetItem<LeagueDataItem>(); }
    std::shared_ptr<LeagueInfo> leagueInfo() const;
    std::shared_ptr<UserRankData> userMaxRank() const;
    static void Describe(engine::TypeBuilder<LeagueDataItemModel>& type);
};

// Also redraws when the language changes.
class UserRankDataModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<UserRankData> rankData() const { return GetItem<UserRankData>(); }
    std::shared_ptr<LeagueInfo> leagueInfo() const;
    int32_t division() const;
    std::string fullTitle() const;
    static void Describe(engine::TypeBuilder<UserRankDataModel>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Kept as a member so that it outlives the call that creates it.
    engine::Subscription _textSubscription;
};

// Builds on plain ItemModel, while the other models here build on ItemModelIChangeable.
class RankRelegationRewardDataModel : public binding::ItemModel {
public:
    std::shared_ptr<RankRelegationRewardData> rewardData() const { return GetItem<RankRelegationRewardData>(); }
    std::shared_ptr<UserRankData> rankData() const;
    bool isUp() const;
    bool isDown() const;
    static void Describe(engine::TypeBuilder<RankRelegationRewardDataModel>& type);
};

}  // namespace mv8k::meta
