#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/time/date_time.h"
#include "meta/ranks/rank_data.h"
#include "meta/rewards/reward_data.h"
#include "server/actions/action_data.h"

namespace mv8k::modes {

// "ExpRewardAction": the level before the race, the experience it earned, and the division's share.
class RaceRewardActionDataItem : public server::ActionDataItemBase {
public:
    int32_t currentLevel = 0;
    int32_t currentExp = 0;
    int32_t nextLevelExp = 0;
    int32_t raceExp = 0;
    bool isLevelRewardActivated = false;
    meta::RewardList levelRewards;
    std::shared_ptr<meta::UserRankData> rankData = std::make_shared<meta::UserRankData>();
    // "division" as sent: an action read at login may come before the divisions it names.
    std::string divisionId;
    int32_t divisionExp = 0;
    bool hasActiveDivisionReward = false;
    int32_t divisionRewardCounterCurrent = 0;
    int32_t divisionRewardCounterMax = 0;
    engine::DateTime divisionRewardCooldownStartedAt;   // UTC
    engine::DateTime divisionRewardCooldownFinishedAt;  // UTC
};

class RaceRewardActionDataItemSerializer final : public server::ActionDataItemBaseSerializer<RaceRewardActionDataItem> {
public:
    void Deserialize(RaceRewardActionDataItem& item, const server::DataItemSerializationContext& context) override;
};

// "RaceBonusAction": extra rewards for a price; `activatePrice` is null when there is no "claimBonus".
class RaceBonusRewardActionDataItem : public server::ActionDataItemBase {
public:
    std::shared_ptr<server::IPriceData> activatePrice;
    meta::RewardList rewards;
    bool isActivated = false;
};

class RaceBonusRewardActionDataItemSerializer final
    : public server::ActionDataItemBaseSerializer<RaceBonusRewardActionDataItem> {
public:
    void Deserialize(RaceBonusRewardActionDataItem& item, const server::DataItemSerializationContext& context) override;
};

}  // namespace mv8k::modes
