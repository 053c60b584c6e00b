#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "meta/profile/user_data.h"
#include "meta/ranks/rank_data.h"
#include "meta/rewards/reward_data.h"
#include "modes/core/race_finish_coins_data.h"
#include "race/core/race_scene_info.h"
#include "server/actions/action_data.h"
#include "server/data/buckets/data_item.h"
#include "server/data/commands/data_command.h"
#include "server/data/commands/price_data.h"
#include "server/data/serializers/data_item_serializer.h"

namespace mv8k::modes {

// "QuickRaceFeature": the entry price is that of the feature's "start" command.
class QuickRaceFeatureDataItem : public server::DataItem {
public:
    std::shared_ptr<server::DataCommand> startRaceCommand;
    std::shared_ptr<server::IPriceData> startRacePrice;  // the first price of the command, else free
};

// The opponent of a finished race; of several in a reply the last one counts.
struct QuickRaceOpponentResult {
    std::shared_ptr<meta::UserData> opponentUser;
    float opponentFinishTime = 0;  // s
};

// "QuickRace$Reward": a victory, its coins, the paid bonus offer and the division bonus.
class QuickRaceRewardActionDataItem : public server::ActionDataItemBase, public RaceFinishBonusOffer {
public:
    std::shared_ptr<race::RaceSceneInfo> level;  // the level raced; none for a name the database lacks
    float finishTime = 0;                        // s
    std::shared_ptr<meta::UserData> opponentUser;
    float opponentFinishTime = 0;  // s
    int32_t finishCoins = 0;
    int32_t pointCoins = 0;  // of the finish coins, those of the lit reward point
    std::shared_ptr<server::DataCommand> consumeCommand;
    meta::RewardList rewards;  // those of the consume command; the victory screen shows only the coins
};

// "QuickRace$Fail": a defeat and its consolation rewards.
class QuickRaceLoseActionDataItem : public server::ActionDataItemBase {
public:
    std::shared_ptr<race::RaceSceneInfo> level;  // the level raced; none for a name the database lacks
    float finishTime = 0;                        // s
    std::shared_ptr<meta::UserData> opponentUser;
    float opponentFinishTime = 0;  // s
    meta::RewardList rewards;
};

class QuickRaceFeatureDataItemSerializer final : public server::ITypedDataItemSerializer<QuickRaceFeatureDataItem> {
public:
    void Deserialize(QuickRaceFeatureDataItem& item, const server::DataItemSerializationContext& context) override;
};
class QuickRaceRewardActionDataItemSerializer final
    : public server::ITypedDataItemSerializer<QuickRaceRewardActionDataItem> {
public:
    void Deserialize(QuickRaceRewardActionDataItem& item, const server::DataItemSerializationContext& context) override;
};
class QuickRaceLoseActionDataItemSerializer final
    : public server::ITypedDataItemSerializer<QuickRaceLoseActionDataItem> {
public:
    void Deserialize(QuickRaceLoseActionDataItem& item, const server::DataItemSerializationContext& context) override;
};

namespace QuickRaceItemUtils {
// "opponents": the user and "time" of the last element; an element without "user" gives an empty user.
QuickRaceOpponentResult ReadOpponent(const std::shared_ptr<foundation::Hash>& json);
// "level": the level's record.
std::shared_ptr<race::RaceSceneInfo> ReadLevel(const std::shared_ptr<foundation::Hash>& json);
}  // namespace QuickRaceItemUtils

}  // namespace mv8k::modes
