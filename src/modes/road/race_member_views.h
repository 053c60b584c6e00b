#pragma once

#include <memory>
#include <string>

#include "meta/profile/user_data.h"
#include "race/core/race_player_data.h"

namespace mv8k::modes {

// A meta user as the race sees a racer.
class RaceUserView final : public race::IUserBaseData {
public:
    explicit RaceUserView(std::shared_ptr<meta::IUserBaseData> user) : user(std::move(user)) {}

    std::string id() const override { return user ? user->id() : std::string(); }
    std::string name() const override { return user ? user->name() : std::string(); }
    std::string avatarUrl() const override { return user ? user->avatarUrl() : std::string(); }
    std::string countryCode() const override { return user ? user->countryCode() : std::string(); }
    int32_t level() const override { return user ? user->level() : 0; }

    const std::shared_ptr<meta::IUserBaseData> user;
};

// A meta player (bike and rider) as the race sees a racer.
class RacePlayerView final : public race::IPlayerBaseData {
public:
    explicit RacePlayerView(std::shared_ptr<meta::IPlayerBaseData> player) : player(std::move(player)) {}

    std::shared_ptr<vehicles::VehicleData> vehicleData() const override {
        return player ? player->vehicleData() : nullptr;
    }
    std::shared_ptr<vehicles::CharacterData> characterData() const override {
        return player ? player->characterData() : nullptr;
    }

    const std::shared_ptr<meta::IPlayerBaseData> player;
};

namespace RaceMemberViews {
// Null stays null.
std::shared_ptr<race::IUserBaseData> ToRace(std::shared_ptr<meta::IUserBaseData> user);
std::shared_ptr<race::IPlayerBaseData> ToRace(std::shared_ptr<meta::IPlayerBaseData> player);
// The meta record behind a view; null for none or for a racer the race made itself.
std::shared_ptr<meta::IUserBaseData> ToMeta(const std::shared_ptr<race::IUserBaseData>& user);
std::shared_ptr<meta::IPlayerBaseData> ToMeta(const std::shared_ptr<race::IPlayerBaseData>& player);
}  // namespace RaceMemberViews

}  // namespace mv8k::modes
