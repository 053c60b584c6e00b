#pragma once

#include <cstdint>
#include <memory>

#include "binding/core/item_model.h"
#include "forms/binding/item_model_subscriber.h"
#include "modes/quick/quick_race_actions.h"
#include "modes/quick/quick_race_manager.h"

namespace mv8k::modes {

// The menu's quick race button.
class QuickRaceManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<QuickRaceManager> manager() const { return GetItem<QuickRaceManager>(); }
    void JoinRace();
    void StartRace();
    // Complete when the manager answers, whatever the answer.
    std::shared_ptr<foundation::IAsyncJob<>> JoinRaceJob();
    std::shared_ptr<foundation::IAsyncJob<>> StartRaceJob();

    static void Describe(engine::TypeBuilder<QuickRaceManagerModel>& type);
};

class QuickRaceFinishDataModel : public binding::ItemModel {
public:
    std::shared_ptr<QuickRaceFinishData> finishData() const { return GetItem<QuickRaceFinishData>(); }
    std::shared_ptr<app::SceneInfo> level() const;
    std::shared_ptr<IRaceVersusMemberData> user() const;
    float finishTime() const;
    std::shared_ptr<IRaceVersusMemberData> opponent() const;
    float opponentFinishTime() const;
    meta::RewardList rewards() const;
    int32_t coins() const;
    // The coins told apart: the race's own and the lit reward point's, which together make `coins`.
    int32_t raceCoins() const { return coins() - pointCoins(); }
    int32_t pointCoins() const;
    bool hasPointCoins() const { return pointCoins() > 0; }
    bool isBonusApplied() const;
    bool hasBonus() const;
    float bonusCoinsMultiplier() const;
    std::shared_ptr<server::IPriceData> bonusPrice() const;
    std::shared_ptr<meta::UserRankData> userRankData() const;
    bool hasDivisionBonus() const;
    int32_t bonusDivisionCoins() const;
    float bonusDivisionCoinsMultiplier() const;

    static void Describe(engine::TypeBuilder<QuickRaceFinishDataModel>& type);
};

}  // namespace mv8k::modes
