/*
 * Holds the data of free-for-all tournaments, their members, race outcomes and final tables, along
 * with the serializers that fill them. A tournament owns its members through shared pointers, and
 * a member points back with a raw one. After either side's data changes, its Refresh has to be
 * called to bring the base class up to date.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "modes/tournaments/tournament_data.h"
#include "server/data/commands/data_command.h"

namespace mv8k::modes {

// Declared ahead because the two classes refer to each other: the member needs only a pointer,
// while the tournament stores the members.
class FreeForAllTournamentDataItem;

class FreeForAllTournamentMemberData final : public TournamentMemberDataBase {
public:
    int32_t points = 0;  // trophies
    bool hasVictory = false;
    bool canPlay = false;           // may be raced now
    bool hasQualification = false;  // has ridden the qualification race
    // Comes from the member's "start" command in a live tournament; members of a final table are
    // read without that command.
    std::shared_ptr<server::IPriceData> racePriceData;
    FreeForAllTournamentDataItem* tournamentDataItem = nullptr;  // the tournament that holds the member

    void Refresh();

    static void Describe(engine::TypeBuilder<FreeForAllTournamentMemberData>& type);
};

// "FreeForAll": a table raced within its time.
class FreeForAllTournamentDataItem final : public TournamentDataItemBase {
public:
    std::vector<std::shared_ptr<FreeForAllTournamentMemberData>> typedMembers;

    void Refresh();

    static void Describe(engine::TypeBuilder<FreeForAllTournamentDataItem>& type);
};

// "FreeForAll$Reward": the reward of a finished tournament, claimed by its id.
class FreeForAllTournamentRewardDataItem final : public TournamentRewardDataItemBase {};

// "FreeForAll$FinishRace": the outcome of a member race.
class FreeForAllTournamentRaceFinishActionDataItem final : public TournamentRaceFinishActionDataItemBase {
public:
    std::string tournamentId;
    // Held in UTC when the server's date was Local; MinValue if the field was missing.
    engine::DateTime tournamentExpiredAt;
    std::shared_ptr<server::IPriceData> restartPrice;

    static void Describe(engine::TypeBuilder<FreeForAllTournamentRaceFinishActionDataItem>& type);
};

// "FreeForAll$ResultAction": the final table of a finished tournament.
class FreeForAllTournamentResultsActionDataItem final : public server::ActionDataItemBase {
public:
    // Null until deserialized. This tournament is built for the action alone, and its members'
    // tournamentDataItem stays null.
    std::shared_ptr<FreeForAllTournamentDataItem> tournamentDataItem;

    static void Describe(engine::TypeBuilder<FreeForAllTournamentResultsActionDataItem>& type);
};

// The serializers fill an item that already exists, so creating it and giving it an id is up to
// the caller.
class FreeForAllTournamentDataItemSerializer final
    : public server::ITypedDataItemSerializer<FreeForAllTournamentDataItem> {
public:
    void Deserialize(FreeForAllTournamentDataItem& item, const server::DataItemSerializationContext& context) override;
};
class FreeForAllTournamentRaceFinishActionDataItemSerializer final
    : public server::ITypedDataItemSerializer<FreeForAllTournamentRaceFinishActionDataItem> {
public:
    void Deserialize(FreeForAllTournamentRaceFinishActionDataItem& item,
                     const server::DataItemSerializationContext& context) override;
};
class FreeForAllTournamentResultsActionDataItemSerializer final
    : public server::ITypedDataItemSerializer<FreeForAllTournamentResultsActionDataItem> {
public:
    void Deserialize(FreeForAllTournamentResultsActionDataItem& item,
                     const server::DataItemSerializationContext& context) override;
};

}  // namespace mv8k::modes
