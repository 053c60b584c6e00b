/*
 * Fills the racers of a finish result from JSON or from the local profile, and describes the
 * versus and finish types for reflection. FillBaseFinishVersusData picks the source for each side
 * and hands it to a member filler, which stores user and player data through the setters of the
 * shared base class. No finish time is read here, so `finishTime` keeps its default unless other
 * code sets it.
 */
#include "modes/core/race_versus_data.h"

#include "app/components/app_component_registry.h"
#include "engine/core/type_builder.h"
#include "foundation/json/json_values_utils.h"
#include "meta/profile/profile_manager.h"

namespace mv8k::modes {
namespace Json = foundation::JsonValuesUtils;

void RaceVersusUtils::FillLocalMember(RaceVersusMemberDataBase& memberData) {
    auto profile = app::AppComponentRegistry::Get<meta::ProfileManager>();
    // Both setters run even without a profile manager, so data from an earlier fill is replaced by
    // null.
    memberData.SetUserData(profile ? profile->userData() : nullptr);
    memberData.SetPlayerData(profile ? profile->playerData() : nullptr);
}

void RaceFinishUtils::FillBaseFinishVersusData(RaceFinishVersusDataBase& data,
                                               const std::shared_ptr<foundation::Hash>& json) {
    // A new member for each side on every call: nothing carries over from a previous fill, and
    // neither pointer is null afterwards.
    data.player = std::make_shared<RaceFinishMemberData>();
    // With only "opponent" in the JSON, the player comes from the profile and the opponent from
    // the JSON. With a null `json` the player is still local, and the opponent's user and player
    // data stay null.
    if (json && json->ContainsKey("me"))
        FillRaceFinishMember(*data.player, Json::GetChild(json, "me"));
    else
        FillLocalRaceFinishMember(*data.player);
    data.opponent = std::make_shared<RaceFinishMemberData>();
    if (json && json->ContainsKey("opponent")) FillRaceFinishMember(*data.opponent, Json::GetChild(json, "opponent"));
}

void RaceFinishUtils::FillRaceFinishMember(RaceFinishMemberData& memberData,
                                           const std::shared_ptr<foundation::Hash>& json) {
    auto empty = std::make_shared<foundation::Hash>();
    memberData.SetUserData(meta::UserUtils::CreateBaseUserData(Json::GetChild(json, "user", empty)));
    memberData.SetPlayerData(meta::PlayerUtils::CreatePlayerData(Json::GetChild(json, "player", empty)));
}

void RaceFinishUtils::FillLocalRaceFinishMember(RaceFinishMemberData& memberData) {
    RaceVersusUtils::FillLocalMember(memberData);
}

void RaceVersusMemberDataBase::Describe(engine::TypeBuilder<RaceVersusMemberDataBase>& type) {
    type.Base<IRaceVersusMemberData>()
        .Property("userData", &RaceVersusMemberDataBase::userData)
        .Property("playerData", &RaceVersusMemberDataBase::playerData);
}

void RaceVersusDescriptionData::Describe(engine::TypeBuilder<RaceVersusDescriptionData>& type) {
    type.Field("player", &RaceVersusDescriptionData::player)
        .Field("opponent", &RaceVersusDescriptionData::opponent)
        .Field("racePriceData", &RaceVersusDescriptionData::racePriceData);
}

void RaceFinishMemberData::Describe(engine::TypeBuilder<RaceFinishMemberData>& type) {
    // The base description already brings in "userData" and "playerData", so only the added field
    // is listed.
    type.Base<RaceVersusMemberDataBase>().Field("finishTime", &RaceFinishMemberData::finishTime);
}

void RaceFinishVersusDataBase::Describe(engine::TypeBuilder<RaceFinishVersusDataBase>& type) {
    type.Field("player", &RaceFinishVersusDataBase::player).Field("opponent", &RaceFinishVersusDataBase::opponent);
}

}  // namespace mv8k::modes
