#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "meta/profile/user_data.h"
#include "meta/rewards/reward_data.h"
#include "modes/core/race_versus_data.h"
#include "race/core/race_scene_info.h"
#include "server/actions/action_data.h"
#include "server/data/buckets/data_item.h"
#include "server/data/commands/price_data.h"
#include "server/data/serializers/data_item_serializer.h"

namespace mv8k::modes {

class EmoteInfo;

// One offered duel: the opponent's run on a level, what it costs and what a victory brings.
class DuelRecordData {
public:
    std::string id;
    std::shared_ptr<meta::UserData> userData;
    std::shared_ptr<meta::PlayerData> playerData;
    bool isRevenge = false;
    std::shared_ptr<EmoteInfo> emoteInfo;  // the emote the opponent sent; null for none
    int32_t victoryPoints = 0;
    std::shared_ptr<race::RaceSceneInfo> packageInfo;  // the level; null for a name the database lacks
    float finishTime = 0;                              // s: the opponent's
    std::shared_ptr<server::IPriceData> racePrice;     // null without "startPrices"
    std::shared_ptr<server::IPriceData> rerollPrice;   // free without "rerollPrices"
    int32_t playerScore = 0;
    int32_t opponentScore = 0;
    meta::RewardList raceRewards;

    static void Describe(engine::TypeBuilder<DuelRecordData>& type);
};

class DuelRecordDataItem : public server::DataItem {
public:
    std::shared_ptr<DuelRecordData> recordData;
};

// "DuelRace$Result": the judged duel.
class DuelRaceFinishActionDataItem : public server::ActionDataItemBase {
public:
    std::shared_ptr<RaceFinishVersusDataBase> finishVersusData;
    int32_t victoryPoints = 0;
    bool isVictory = false;
    std::string duelId;
};

class DuelRecordDataItemSerializer final : public server::ITypedDataItemSerializer<DuelRecordDataItem> {
public:
    void Deserialize(DuelRecordDataItem& item, const server::DataItemSerializationContext& context) override;
    // A missing "opponent", "pretender", "user" or "player" reads as an empty object.
    static std::shared_ptr<DuelRecordData> DeserializeRecordData(const DuelRecordDataItem& item,
                                                                 const server::DataItemSerializationContext& context);
};

class DuelRaceFinishActionDataItemSerializer final
    : public server::ITypedDataItemSerializer<DuelRaceFinishActionDataItem> {
public:
    void Deserialize(DuelRaceFinishActionDataItem& item, const server::DataItemSerializationContext& context) override;
};

}  // namespace mv8k::modes
