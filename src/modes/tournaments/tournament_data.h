#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time/date_time.h"
#include "engine/core/value.h"
#include "foundation/change/changeable.h"
#include "foundation/json/hash.h"
#include "meta/profile/user_data.h"
#include "modes/core/race_versus_data.h"
#include "server/actions/action_data.h"
#include "server/data/buckets/data_item.h"
#include "server/data/commands/price_data.h"
#include "server/data/serializers/data_item_serializer.h"

namespace mv8k::modes {

class ITournamentMemberData;

// A group of consecutive places of the final table and what each of them wins.
class TournamentRewardGroupData {
public:
    int32_t place = 0;  // the group's first place
    int32_t count = 0;  // the places it covers
    std::vector<std::shared_ptr<server::IRewardData>> rewards;

    static void Describe(engine::TypeBuilder<TournamentRewardGroupData>& type);
};

// An empty place of a table: the tournament has fewer members than places.
class TournamentEmptyPlace {
public:
    static void Describe(engine::TypeBuilder<TournamentEmptyPlace>& type);
};

// A timed table of members who race one another; its items are changeable as data items.
class ITournamentData {
public:
    virtual ~ITournamentData() = default;
    virtual const std::string& tournamentId() const = 0;
    virtual engine::DateTime startedAt() const = 0;
    virtual engine::DateTime expiredAt() const = 0;
    virtual int32_t maxMemberCount() const = 0;
    virtual const std::vector<std::shared_ptr<ITournamentMemberData>>& members() const = 0;
    virtual const std::vector<std::shared_ptr<TournamentRewardGroupData>>& rewardGroups() const = 0;
};

class ITournamentMemberData : public IRaceVersusMemberData, public foundation::IChangeable {
public:
    virtual const std::string& memberId() const = 0;
    virtual int32_t place() const = 0;
    virtual bool isOnline() const = 0;
    // The tournament that holds the member; none for a member of a results table.
    virtual ITournamentData* tournamentData() const = 0;
};

// The unclaimed reward of a finished tournament.
class ITournamentRewardData {
public:
    virtual ~ITournamentRewardData() = default;
    virtual const std::string& rewardId() const = 0;
};

class TournamentDataItemBase : public server::DataItem, public ITournamentData {
public:
    engine::DateTime _startedAt;
    engine::DateTime _expiredAt;
    int32_t _maxMemberCount = 0;
    std::vector<std::shared_ptr<TournamentRewardGroupData>> _rewardGroups;

    const std::string& tournamentId() const override { return id(); }
    engine::DateTime startedAt() const override { return _startedAt; }
    engine::DateTime expiredAt() const override { return _expiredAt; }
    int32_t maxMemberCount() const override { return _maxMemberCount; }
    const std::vector<std::shared_ptr<ITournamentMemberData>>& members() const override { return _members; }
    const std::vector<std::shared_ptr<TournamentRewardGroupData>>& rewardGroups() const override {
        return _rewardGroups;
    }

    template <class Member>
    void SetMembers(const std::vector<std::shared_ptr<Member>>& members) {
        _members.assign(members.begin(), members.end());
    }

    static void Describe(engine::TypeBuilder<TournamentDataItemBase>& type);

private:
    std::vector<std::shared_ptr<ITournamentMemberData>> _members;
};

class TournamentMemberDataBase : public ITournamentMemberData {
public:
    std::string _id;
    int32_t _place = 0;
    bool _isOnline = false;
    std::shared_ptr<meta::UserData> _userData;
    std::shared_ptr<meta::IPlayerBaseData> _playerData;

    const std::string& memberId() const override { return _id; }
    int32_t place() const override { return _place; }
    bool isOnline() const override { return _isOnline; }
    ITournamentData* tournamentData() const override { return _tournamentData; }
    std::shared_ptr<meta::IUserBaseData> userData() const override { return _userData; }
    std::shared_ptr<meta::IPlayerBaseData> playerData() const override { return _playerData; }
    void SetTournament(ITournamentData* tournament) { _tournamentData = tournament; }

    static void Describe(engine::TypeBuilder<TournamentMemberDataBase>& type);

private:
    ITournamentData* _tournamentData = nullptr;  // the tournament owns its members
};

class TournamentRewardDataItemBase : public server::DataItem, public ITournamentRewardData {
public:
    const std::string& rewardId() const override { return id(); }
};

// One side of a finished tournament race.
class TournamentRaceMemberResultData {
public:
    std::shared_ptr<meta::UserData> userData;
    std::shared_ptr<meta::PlayerData> playerData;
    float time = 0;  // s; 0 or less: no time

    static void Describe(engine::TypeBuilder<TournamentRaceMemberResultData>& type);
};

class TournamentRaceFinishActionDataItemBase : public server::ActionDataItemBase {
public:
    std::shared_ptr<TournamentRaceMemberResultData> playerResultData;
    std::shared_ptr<TournamentRaceMemberResultData> opponentResultData;
    bool isVictory = false;

    static void Describe(engine::TypeBuilder<TournamentRaceFinishActionDataItemBase>& type);
};

// The readers of the tournament contracts; each fills the base part of its item, whatever class derives from it.
struct TournamentDataItemBaseSerializer {
    // "membersCountMax", "startedAt" (else "createdAt"), "expiredAt" and "rewardGroups".
    static void Deserialize(TournamentDataItemBase& item, const std::shared_ptr<foundation::Hash>& json);
};
struct TournamentMemberDataBaseSerializer {
    // "memberId", "user", "player", "position" and "isOnline".
    static void Deserialize(TournamentMemberDataBase& member, const std::shared_ptr<foundation::Hash>& json);
};
struct TournamentRaceFinishActionDataItemBaseSerializer {
    // "me", "opponent" and "win"; none of the common action keys.
    static void Deserialize(TournamentRaceFinishActionDataItemBase& item,
                            const std::shared_ptr<foundation::Hash>& json);
};

namespace TournamentUtils {
// The rows of a table laid out by reward group: each group's header, then its places (members, or empty
// places past the last member), then the places without reward; at least `minMemberCount` places.
void FillMembersWithRewards(const std::vector<std::shared_ptr<ITournamentMemberData>>& members,
                            const std::vector<std::shared_ptr<TournamentRewardGroupData>>& rewardGroups,
                            int32_t minMemberCount, engine::ValueList& result);
}  // namespace TournamentUtils

}  // namespace mv8k::modes
