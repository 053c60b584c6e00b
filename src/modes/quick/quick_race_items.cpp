/*
 * Reads the quick race's server JSON into typed items: the feature with its start price, and the
 * victory and defeat actions. Both action serializers read the base action fields first, then
 * level, times and opponent through the shared helpers, and last the commands, from which the
 * reward lists are drawn. The commands are built here but not run. Order matters where one field
 * comes from another, as the price does from the start command.
 */
#include "modes/quick/quick_race_items.h"

#include "app/db/db_list.h"
#include "foundation/json/json_values_utils.h"
#include "meta/prices/price_utils.h"
#include "meta/rewards/reward_utils.h"
#include "server/data/buckets/data_bucket.h"
#include "server/data/commands/data_command_utils.h"

namespace mv8k::modes {
namespace Json = foundation::JsonValuesUtils;

namespace {

// Finds the shared pointer to the item being read, which the commands take as owner while
// Deserialize has only a reference. The id must be set before this is called; without a bucket the
// owner is null.
std::shared_ptr<server::IDataItem> QuickRaceOwnerOf(const server::IDataItem& item,
                                                    const server::DataItemSerializationContext& context) {
    return context.bucket ? context.bucket->GetItem(item.id()) : nullptr;
}

}  // namespace

QuickRaceOpponentResult QuickRaceItemUtils::ReadOpponent(const std::shared_ptr<foundation::Hash>& json) {
    QuickRaceOpponentResult opponent;
    // Each pass overwrites the one before: times 31.5 and 29.8 leave 29.8 with the second user.
    // With no elements the user stays null and the time 0.
    for (const std::shared_ptr<foundation::Hash>& entry : Json::GetChildren(json, "opponents")) {
        auto user = Json::GetChild(entry, "user");
        opponent.opponentUser = meta::UserUtils::CreateBaseUserData(user ? user : std::make_shared<foundation::Hash>());
        opponent.opponentFinishTime = Json::GetSingle(entry, "time");
    }
    return opponent;
}

std::shared_ptr<race::RaceSceneInfo> QuickRaceItemUtils::ReadLevel(const std::shared_ptr<foundation::Hash>& json) {
    const std::string name = Json::GetString(json, "level");
    // An empty name ends here as null, without a database lookup.
    return name.empty() ? nullptr : app::DBList::GetItem<race::RaceSceneInfo>(name);
}

void QuickRaceFeatureDataItemSerializer::Deserialize(QuickRaceFeatureDataItem& item,
                                                     const server::DataItemSerializationContext& context) {
    item.startRaceCommand =
        server::DataCommandUtils::CreateDataCommandFromJson(QuickRaceOwnerOf(item, context), context, "start");
    item.startRacePrice = meta::PriceUtils::FindPriceInCommand(item.startRaceCommand.get(), true);
}

void QuickRaceRewardActionDataItemSerializer::Deserialize(QuickRaceRewardActionDataItem& item,
                                                          const server::DataItemSerializationContext& context) {
    server::ReadActionDataItemBase(item, context.json);
    const auto& json = context.json;
    item.finishTime = Json::GetSingle(json, "time");
    item.level = QuickRaceItemUtils::ReadLevel(json);
    const QuickRaceOpponentResult opponent = QuickRaceItemUtils::ReadOpponent(json);
    item.opponentUser = opponent.opponentUser;
    item.opponentFinishTime = opponent.opponentFinishTime;
    // A total that already includes pointCoins: 150 with pointCoins 30 means 120 from the race
    // itself.
    item.finishCoins = Json::GetInt32(json, "victoryCoins");
    item.pointCoins = Json::GetInt32(json, "pointCoins");
    const auto owner = QuickRaceOwnerOf(item, context);
    item.consumeCommand = server::DataCommandUtils::TryCreateDataCommandFromJson(owner, context, "consume");
    // Cleared so that reading into the same item again cannot keep rewards of the earlier read.
    item.rewards.clear();
    meta::RewardUtils::GetRewardsFromCommand(item.consumeCommand.get(), item.rewards);
    item.ReadBonusOffer(owner, context);
}

void QuickRaceLoseActionDataItemSerializer::Deserialize(QuickRaceLoseActionDataItem& item,
                                                        const server::DataItemSerializationContext& context) {
    server::ReadActionDataItemBase(item, context.json);
    item.level = QuickRaceItemUtils::ReadLevel(context.json);
    item.finishTime = Json::GetSingle(context.json, "time");
    const QuickRaceOpponentResult opponent = QuickRaceItemUtils::ReadOpponent(context.json);
    item.opponentUser = opponent.opponentUser;
    item.opponentFinishTime = opponent.opponentFinishTime;
    // Unlike the reward action's consume command, this one is held only long enough to list its
    // rewards; the item keeps just the list.
    auto rewards =
        server::DataCommandUtils::TryCreateDataCommandFromJson(QuickRaceOwnerOf(item, context), context, "rewards");
    item.rewards.clear();
    meta::RewardUtils::GetRewardsFromCommand(rewards.get(), item.rewards);
}

}  // namespace mv8k::modes
