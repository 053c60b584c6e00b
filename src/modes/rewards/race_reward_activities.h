#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/activities/activity_base.h"
#include "app/timing/sync_timer.h"
#include "engine/core/time/date_time.h"
#include "meta/ranks/rank_data.h"
#include "meta/rewards/reward_data.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::modes {

// What the race reward screen shows.
class RaceRewardActivity : public app::ActivityBase {
public:
    int32_t currentLevel = 0;
    int32_t currentExp = 0;
    int32_t nextLevelExp = 0;
    int32_t raceExp = 0;
    std::shared_ptr<server::IRewardData> raceExpReward;
    bool isLevelRewardActivated = false;
    meta::RewardList levelRewards;
    std::shared_ptr<meta::UserRankData> rankData;
    int32_t divisionExp = 0;
    std::shared_ptr<server::IRewardData> divisionExpReward;
    int32_t divisionRewardCounterCurrent = 0;
    int32_t divisionRewardCounterMax = 0;
    engine::DateTime divisionRewardCooldownFinishedAt;  // UTC
    engine::DateTime divisionRewardCooldownStartedAt;   // UTC
    bool hasActiveDivisionReward = false;
    std::shared_ptr<const app::ISyncTimer> syncTimer;

    // An experience reward of `value` points, as the screen lists one.
    static std::shared_ptr<server::IRewardData> CreateExpReward(int32_t value);

    static void Describe(engine::TypeBuilder<RaceRewardActivity>& type);
};

// The race bonus offer: Activate takes it, Skip declines; both go to `completeHandler` when one is set.
class RaceBonusRewardActivity : public app::ActivityBase {
public:
    std::function<void(bool)> completeHandler;
    bool isActivated = false;
    std::shared_ptr<server::IPriceData> activatePrice;
    meta::RewardList rewards;
    std::string title;
    std::string description;

    void Activate() { Call(true); }
    void Skip() { Call(false); }

    static void Describe(engine::TypeBuilder<RaceBonusRewardActivity>& type);

private:
    void Call(bool requireActivate) {
        if (auto handler = completeHandler) handler(requireActivate);
    }
};

}  // namespace mv8k::modes
