/*
 * Turns server JSON into user and player records and decides whether an id belongs to the local
 * user. User fields are copied straight from their keys, while a rank is looked up on the ladder
 * by division id. A player is built in two independent halves, bike and rider, and a missing half
 * leaves that field of the player as it was. Suits and stat kinds are resolved through the
 * database, so its records must be loaded before a player is read.
 */
#include "meta/profile/user_data.h"

#include <algorithm>

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "engine/core/log.h"
#include "foundation/json/json_values_utils.h"
#include "meta/inventory/inventory_items.h"
#include "meta/inventory/inventory_part_data.h"
#include "meta/profile/profile_manager.h"
#include "meta/vehicles/player_vehicle_data.h"
#include "vehicles/data/character_data.h"
#include "vehicles/data/vehicle_records.h"
#include "vehicles/riders/character_utils.h"
#include "vehicles/riders/rider_assets.h"

namespace mv8k::meta {
namespace Json = foundation::JsonValuesUtils;

void UserDataItemSerializer::Deserialize(UserDataItem& item, const server::DataItemSerializationContext& context) {
    item.userId = Json::GetString(context.json, "id");
    item.name = Json::GetString(context.json, "name");
    item.avatar = Json::GetString(context.json, "icon");
    // The country keeps the case it was sent in, unlike the one DeserializeBaseUserData stores.
    item.countryCode = Json::GetString(context.json, "country");
}

std::shared_ptr<UserData> UserUtils::CreateBaseUserData(const std::shared_ptr<foundation::Hash>& json) {
    auto user = std::make_shared<UserData>();
    DeserializeBaseUserData(*user, json);
    return user;
}

void UserUtils::DeserializeBaseUserData(UserData& user, const std::shared_ptr<foundation::Hash>& json) {
    user.userId = Json::GetString(json, "id");
    user.userName = Json::GetString(json, "name");
    user.avatar = Json::GetString(json, "icon");
    user.country = Json::GetString(json, "country");
    // Only the letters a to z are changed, whatever the locale: "de" becomes "DE", and other bytes
    // pass through.
    std::transform(user.country.begin(), user.country.end(), user.country.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
}

// The result is never null. Without JSON or a "rank" key it is a new rank with division 0, and the
// same comes out while the ladder does not hold the id.
std::shared_ptr<UserRankData> UserUtils::ParseUserRankData(const std::shared_ptr<foundation::Hash>& json) {
    auto rank = std::make_shared<UserRankData>();
    if (json && json->ContainsKey("rank")) RankUtils::FillRankDataFromDivisionId(*rank, Json::GetString(json, "rank"));
    return rank;
}

// Without a profile manager only a null id counts as local; with one, a null id never does and the
// text must match exactly.
bool UserUtils::IsLocalUser(const std::string* userId) {
    auto profile = app::AppComponentRegistry::Get<ProfileManager>();
    if (!profile) return userId == nullptr;
    return userId && *userId == profile->userData()->id();
}

bool UserUtils::IsLocalUser(const IUserBaseData* user) {
    // A null user is passed on as a null id, so it follows the same two cases.
    return IsLocalUser(user ? &user->id() : nullptr);
}

std::shared_ptr<PlayerData> PlayerUtils::CreatePlayerData(const std::shared_ptr<foundation::Hash>& json) {
    auto player = std::make_shared<PlayerData>();
    DeserializePlayerData(*player, json);
    return player;
}

namespace {

float Stat(const std::shared_ptr<foundation::Hash>& stats, const std::shared_ptr<vehicles::VehicleStatInfo>& kind) {
    // A stat kind the map does not name counts as 0.
    return kind ? Json::GetSingle(stats, kind->name()) : 0;
}

// The bike of the parts under "parts", with the stats of "stats" (by the stat kinds' record names).
std::shared_ptr<PlayerVehicleData> ReadVehicle(const std::shared_ptr<foundation::Hash>& json) {
    auto result = std::make_shared<PlayerVehicleData>();
    PlayerVehicleData& vehicle = *result;
    for (const auto& part : Json::GetChildren(json, "parts")) {
        if (!part) continue;  // an element that is no object
        auto data = std::make_shared<VehicleInventoryPartData>();
        VehicleInventoryPartDataItemSerializer::FillPartMainData(*data, part);
        vehicle.parts.push_back(std::move(data));
    }
    // Both refreshes wait until the loop has ended, so that they work on the whole list of parts.
    vehicle.RefreshBaseParts();
    vehicle.RefreshPowerRating();
    const auto& maps = app::DBList::GetItems<vehicles::VehicleStatMap>();
    const auto stats = Json::GetChild(json, "stats");
    // Only the first map record is used. Without a map or "stats" the container stays as the
    // refreshes left it.
    if (!maps.empty() && stats) {
        const vehicles::VehicleStatMap& map = *maps.front();
        // This is a reference into the base vehicle, so the values written here are seen through
        // PlayerData::vehicleData(). They come after the refreshes and therefore have the last
        // word.
        vehicles::VehicleStatContainer& container = vehicle.baseVehicleData->statContainer;
        container.speed = Stat(stats, map.speedInfo());
        container.power = Stat(stats, map.enginePowerInfo());
        container.jump = Stat(stats, map.jumpPowerInfo());
        container.controls = Stat(stats, map.controlsInfo());
        container.grip = Stat(stats, map.gripInfo());
        container.amortisation = Stat(stats, map.amortizationInfo());
    }
    return result;
}

}  // namespace

void PlayerUtils::DeserializePlayerData(PlayerData& player, const std::shared_ptr<foundation::Hash>& json) {
    if (auto vehicle = Json::GetChild(json, "vehicle")) player.vehicle = ReadVehicle(vehicle);
    auto character = Json::GetChild(json, "character");
    if (!character) return;
    const std::string suit = Json::GetString(character, "info");
    std::shared_ptr<vehicles::CharacterSuitInfo> suitInfo;
    // The search does not stop at a match, so the last of several records with the same name wins.
    // An empty name skips it and ends in the warning below.
    if (!suit.empty())
        for (const auto& record : vehicles::RiderAssets::GetItems<vehicles::CharacterSuitInfo>())
            if (record->name == suit) suitInfo = record;
    if (!suitInfo) {  // a rider without a suit cannot be built: the player has none
        engine::Log::Warning("Unknown suit \"{0}\" in player data", suit);
        return;
    }
    auto data = std::make_shared<vehicles::CharacterData>();
    data->suitInfo = std::move(suitInfo);
    // The info is read through data because suitInfo was moved from just above.
    data->info = data->suitInfo->characterInfo;
    vehicles::CharacterUtils::CheckDefaultStyle(*data);
    // The rider is assigned only when complete; the early returns above leave player.character
    // untouched.
    player.character = std::move(data);
}

}  // namespace mv8k::meta
