/*
 * Reads duel offers and duel results from the server's JSON into the objects that the screens and
 * the manager use. A record is built whole by `DeserializeRecordData`: plain values are read
 * directly, names of emotes and levels are looked up in the database, and prices and rewards are
 * taken out of nested commands. The result action is filled in place, with the common versus data
 * first and the duel's own values after it.
 */
#include "modes/duels/duel_race_items.h"

#include "app/db/db_list.h"
#include "engine/core/type_builder.h"
#include "foundation/json/json_values_utils.h"
#include "meta/prices/price_utils.h"
#include "meta/rewards/reward_utils.h"
#include "modes/duels/emotes.h"
#include "server/data/commands/data_command_utils.h"

namespace mv8k::modes {
namespace Json = foundation::JsonValuesUtils;

namespace {

// The result is never null, so reads can be nested without tests between them. If "opponent" is
// missing, the "user" looked up inside it is simply another empty object.
std::shared_ptr<foundation::Hash> ChildOrEmpty(const std::shared_ptr<foundation::Hash>& json, const char* key) {
    auto child = Json::GetChild(json, key);
    return child ? child : std::make_shared<foundation::Hash>();
}

}  // namespace

void DuelRecordData::Describe(engine::TypeBuilder<DuelRecordData>& type) {
    using T = DuelRecordData;
    type.Field("id", &T::id)
        .Field("userData", &T::userData)
        .Field("playerData", &T::playerData)
        .Field("isRevenge", &T::isRevenge)
        .Field("emoteInfo", &T::emoteInfo)
        .Field("victoryPoints", &T::victoryPoints)
        .Field("packageInfo", &T::packageInfo)
        .Field("finishTime", &T::finishTime)
        .Field("racePrice", &T::racePrice)
        .Field("rerollPrice", &T::rerollPrice)
        .Field("playerScore", &T::playerScore)
        .Field("opponentScore", &T::opponentScore)
        .Field("raceRewards", &T::raceRewards);
}

std::shared_ptr<DuelRecordData> DuelRecordDataItemSerializer::DeserializeRecordData(
    const DuelRecordDataItem& item, const server::DataItemSerializationContext& context) {
    const auto& json = context.json;
    auto record = std::make_shared<DuelRecordData>();
    record->id = Json::GetString(json, "duelId");
    // The item's own id stands in when the JSON has no "duelId". This id names the duel in later
    // requests, so it should not stay empty while another is at hand.
    if (record->id.empty()) record->id = item.id();
    const auto opponent = ChildOrEmpty(json, "opponent");
    record->userData = meta::UserUtils::CreateBaseUserData(ChildOrEmpty(opponent, "user"));
    record->playerData = meta::PlayerUtils::CreatePlayerData(ChildOrEmpty(opponent, "player"));
    record->isRevenge = Json::GetBool(json, "isRevenge");
    const std::string emote = Json::GetString(json, "emoji");
    // An empty name means that no emote was sent and is not looked up, so null covers both that
    // case and a name that finds nothing.
    record->emoteInfo = emote.empty() ? nullptr : app::DBList::GetItem<EmoteInfo>(emote);
    record->victoryPoints = Json::GetInt32(json, "rewardPoints");
    const std::string level = Json::GetString(json, "level");
    record->packageInfo = level.empty() ? nullptr : app::DBList::GetItem<race::RaceSceneInfo>(level);
    record->finishTime = Json::GetSingle(json, "time");
    auto start = server::DataCommandUtils::TryCreateDataCommandFromJson(nullptr, context, "startPrices");
    // A missing start price stays null instead of becoming free, so code that shows or charges it
    // has to allow for null.
    record->racePrice = start ? meta::PriceUtils::FindPriceInCommand(start.get(), true) : nullptr;
    auto reroll = server::DataCommandUtils::TryCreateDataCommandFromJson(nullptr, context, "rerollPrices");
    record->rerollPrice = meta::PriceUtils::FindPriceInCommand(reroll.get(), true);
    // Covers a missing "rerollPrices" as well as a command in which no price is found. The free
    // price is a shared instance, so it must not be altered through this record.
    if (!record->rerollPrice) record->rerollPrice = server::FreePriceData::instance();
    record->playerScore = Json::GetInt32(ChildOrEmpty(json, "pretender"), "score");
    // The score is read from the same "opponent" object as the user and player data, whereas the
    // player's own comes from "pretender".
    record->opponentScore = Json::GetInt32(opponent, "score");
    record->raceRewards.clear();
    auto rewards = server::DataCommandUtils::TryCreateDataCommandFromJson(nullptr, context, "rewards");
    meta::RewardUtils::GetRewardsFromCommand(rewards.get(), record->raceRewards);
    return record;
}

void DuelRecordDataItemSerializer::Deserialize(DuelRecordDataItem& item,
                                               const server::DataItemSerializationContext& context) {
    // Each reading puts a new object in place, so anyone still holding the earlier record keeps it
    // unchanged.
    item.recordData = DeserializeRecordData(item, context);
}

void DuelRaceFinishActionDataItemSerializer::Deserialize(DuelRaceFinishActionDataItem& item,
                                                         const server::DataItemSerializationContext& context) {
    server::ReadActionDataItemBase(item, context.json);
    // The versus data must exist before it is filled, and its `player` and `opponent` are used
    // below without a null test. The finish times are set after the common fill, so they replace
    // whatever it may have left there.
    item.finishVersusData = std::make_shared<RaceFinishVersusDataBase>();
    RaceFinishUtils::FillBaseFinishVersusData(*item.finishVersusData, context.json);
    // Each racer's finish time, where the result names one: a run not finished has none.
    item.finishVersusData->player->finishTime = Json::GetSingle(ChildOrEmpty(context.json, "me"), "time");
    item.finishVersusData->opponent->finishTime = Json::GetSingle(ChildOrEmpty(context.json, "opponent"), "time");
    item.victoryPoints = Json::GetInt32(context.json, "rewardPoints");
    item.isVictory = Json::GetBool(context.json, "win");
    // The reward job sends this id back with the chosen emote, which is how the server knows the
    // duel it belongs to.
    item.duelId = Json::GetString(context.json, "duel");
}

}  // namespace mv8k::modes
