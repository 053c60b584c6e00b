#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/change/changeable.h"
#include "foundation/json/hash.h"
#include "meta/ranks/rank_data.h"
#include "meta/vehicles/player_vehicle_data.h"
#include "server/data/buckets/data_item.h"
#include "server/data/commands/price_data.h"
#include "server/data/serializers/data_item_serializer.h"

namespace mv8k::vehicles {
class CharacterData;
class VehicleData;
}  // namespace mv8k::vehicles

namespace mv8k::meta {

// What is shown of a person.
class IUserBaseData : public foundation::IChangeable {
public:
    virtual const std::string& id() const = 0;
    virtual const std::string& name() const = 0;
    virtual const std::string& avatarUrl() const = 0;
    virtual const std::string& countryCode() const = 0;
    virtual int32_t level() const = 0;
};

class IUserData : public IUserBaseData {
public:
    virtual std::shared_ptr<UserRankData> rankData() const = 0;
};

class UserData final : public IUserData, public server::IData {
public:
    std::string userId;
    std::string userName;
    std::string avatar;  // as the server names it
    std::string country;
    int32_t userLevel = 0;
    std::shared_ptr<UserRankData> userRank = std::make_shared<UserRankData>();

    const std::string& id() const override { return userId; }
    const std::string& name() const override { return userName; }
    const std::string& avatarUrl() const override { return avatar; }
    const std::string& countryCode() const override { return country; }
    int32_t level() const override { return userLevel; }
    std::shared_ptr<UserRankData> rankData() const override { return userRank; }
};

// What a person races with.
class IPlayerBaseData : public foundation::IChangeable {
public:
    virtual std::shared_ptr<vehicles::VehicleData> vehicleData() const = 0;
    virtual std::shared_ptr<vehicles::CharacterData> characterData() const = 0;
};

// A player of the meta game: the bike as the garage's parts make it.
class IPlayerData : public IPlayerBaseData {
public:
    virtual std::shared_ptr<PlayerVehicleData> metaVehicleData() const = 0;
};

class PlayerData final : public IPlayerData {
public:
    std::shared_ptr<PlayerVehicleData> vehicle;
    std::shared_ptr<vehicles::CharacterData> character;

    // The meta bike's base bike; null without a bike.
    std::shared_ptr<vehicles::VehicleData> vehicleData() const override {
        return vehicle ? vehicle->baseVehicleData : nullptr;
    }
    std::shared_ptr<vehicles::CharacterData> characterData() const override { return character; }
    std::shared_ptr<PlayerVehicleData> metaVehicleData() const override { return vehicle; }
};

// "User": the local player's own item; its key is the target of the profile commands.
class UserDataItem : public server::DataItem {
public:
    std::string userId;
    std::string name;
    std::string avatar;
    std::string countryCode;
};

class UserDataItemSerializer final : public server::ITypedDataItemSerializer<UserDataItem> {
public:
    void Deserialize(UserDataItem& item, const server::DataItemSerializationContext& context) override;
};

namespace UserUtils {
std::shared_ptr<UserData> CreateBaseUserData(const std::shared_ptr<foundation::Hash>& json);
// "id", "name", "icon" and "country" (upper-cased); level and rank are not read.
void DeserializeBaseUserData(UserData& user, const std::shared_ptr<foundation::Hash>& json);
// Filled from the division id under "rank"; empty without one or for one not on the ladder.
std::shared_ptr<UserRankData> ParseUserRankData(const std::shared_ptr<foundation::Hash>& json);
bool IsLocalUser(const IUserBaseData* user);
bool IsLocalUser(const std::string* userId);
}  // namespace UserUtils

namespace PlayerUtils {
std::shared_ptr<PlayerData> CreatePlayerData(const std::shared_ptr<foundation::Hash>& json);
// The bike of "vehicle" (its "parts", read as the inventory reads parts, and its "stats" by stat kind) and
// the rider of the suit named under "character"."info" (none, with a warning, for a suit not in the database).
void DeserializePlayerData(PlayerData& player, const std::shared_ptr<foundation::Hash>& json);
}  // namespace PlayerUtils

}  // namespace mv8k::meta
