#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/time/date_time.h"
#include "forms/binding/item_model_subscriber.h"
#include "modes/rewards/race_reward_activities.h"

namespace mv8k::modes {

class RaceRewardActivityModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<RaceRewardActivity> activity() const { return GetItem<RaceRewardActivity>(); }
    int32_t currentLevel() const;
    int32_t nextLevel() const { return currentLevel() + 1; }
    int32_t currentExp() const;
    int32_t nextLevelExp() const;
    int32_t raceExp() const;
    // Fills of the level bar, 0..1: before the race, after it, and with the division's share.
    float currentExpProgress() const;
    std::shared_ptr<server::IRewardData> raceExpReward() const;
    float raceExpProgress() const;
    bool isLevelRewardActivated() const;
    meta::RewardList levelRewards() const;
    std::shared_ptr<meta::UserRankData> rankData() const;
    int32_t divisionExp() const;
    std::shared_ptr<server::IRewardData> divisionExpReward() const;
    float divisionExpProgress() const;
    int32_t divisionRewardCounterCurrent() const;
    int32_t divisionRewardCounterMax() const;
    engine::DateTime divisionRewardCooldownFinishedAt() const;
    bool hasActiveDivisionReward() const;
    // Seconds on the synchronised clock; 0 once the cooldown has ended.
    float divisionRewardCooldownTimeLeft() const;
    // The cooldown's length, seconds.
    float divisionRewardCooldown() const;
    float divisionRewardCooldownProgress() const;

    static void Describe(engine::TypeBuilder<RaceRewardActivityModel>& type);

private:
    float ExpProgress(int64_t exp) const;
};

class RaceBonusRewardActivityModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<RaceBonusRewardActivity> activity() const { return GetItem<RaceBonusRewardActivity>(); }
    bool isActivated() const;
    std::shared_ptr<server::IPriceData> activatePrice() const;
    // The price as a currency price, so that the screen can name the currency; none for other kinds.
    std::shared_ptr<server::CurrencyPriceData> activateCurrencyPrice() const;
    meta::RewardList rewards() const;
    std::string title() const;
    std::string description() const;
    void ActivateBonus();
    void SkipBonus();

    static void Describe(engine::TypeBuilder<RaceBonusRewardActivityModel>& type);
};

}  // namespace mv8k::modes
