#pragma once

#include <memory>

#include "foundation/json/hash.h"
#include "meta/profile/user_data.h"
#include "server/data/commands/price_data.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::modes {

// A racer as a versus or finish screen shows it.
class IRaceVersusMemberData {
public:
    virtual ~IRaceVersusMemberData() = default;
    virtual std::shared_ptr<meta::IUserBaseData> userData() const = 0;
    virtual std::shared_ptr<meta::IPlayerBaseData> playerData() const = 0;
};

class RaceVersusMemberDataBase : public IRaceVersusMemberData {
public:
    std::shared_ptr<meta::IUserBaseData> userData() const override { return _userData; }
    std::shared_ptr<meta::IPlayerBaseData> playerData() const override { return _playerData; }
    void SetUserData(std::shared_ptr<meta::IUserBaseData> user) { _userData = std::move(user); }
    void SetPlayerData(std::shared_ptr<meta::IPlayerBaseData> player) { _playerData = std::move(player); }

    static void Describe(engine::TypeBuilder<RaceVersusMemberDataBase>& type);

private:
    std::shared_ptr<meta::IUserBaseData> _userData;
    std::shared_ptr<meta::IPlayerBaseData> _playerData;
};

// What a versus screen shows before a race: both racers and the price on the play button.
class RaceVersusDescriptionData {
public:
    std::shared_ptr<IRaceVersusMemberData> player;
    std::shared_ptr<IRaceVersusMemberData> opponent;
    std::shared_ptr<server::IPriceData> racePriceData;

    static void Describe(engine::TypeBuilder<RaceVersusDescriptionData>& type);
};

// A racer after the finish; `finishTime` is 0 when the mode reads none.
class RaceFinishMemberData : public RaceVersusMemberDataBase {
public:
    float finishTime = 0;  // seconds

    static void Describe(engine::TypeBuilder<RaceFinishMemberData>& type);
};

// The base of the modes' finish data: the player beside an opponent.
class RaceFinishVersusDataBase {
public:
    virtual ~RaceFinishVersusDataBase() = default;
    std::shared_ptr<RaceFinishMemberData> player;
    std::shared_ptr<RaceFinishMemberData> opponent;

    static void Describe(engine::TypeBuilder<RaceFinishVersusDataBase>& type);
};

namespace RaceVersusUtils {
// The local player's user and player data, from the profile.
void FillLocalMember(RaceVersusMemberDataBase& memberData);
}  // namespace RaceVersusUtils

namespace RaceFinishUtils {
// "me" (else the local player) and "opponent" (else a member with no data), each with "user" and "player".
void FillBaseFinishVersusData(RaceFinishVersusDataBase& data, const std::shared_ptr<foundation::Hash>& json);
// A missing "user" or "player" child reads as an empty object.
void FillRaceFinishMember(RaceFinishMemberData& memberData, const std::shared_ptr<foundation::Hash>& json);
void FillLocalRaceFinishMember(RaceFinishMemberData& memberData);
}  // namespace RaceFinishUtils

}  // namespace mv8k::modes
