/*
 * Turns server JSON into free-for-all tournaments, race outcomes and final tables. Each serializer
 * first lets the shared base serializer read the common fields, then adds its own. Tournaments and
 * final tables both read their members through ReadMembers, but only a live tournament asks for
 * prices and links its members back to itself. Refresh then passes the typed data on to the base
 * classes, so it has to come after the fields are filled.
 */
#include "modes/tournaments/free_for_all_data.h"

#include "engine/core/type_builder.h"
#include "foundation/json/json_values_utils.h"
#include "meta/prices/price_utils.h"
#include "server/data/buckets/data_bucket.h"
#include "server/data/commands/data_command_utils.h"

namespace mv8k::modes {
namespace Json = foundation::JsonValuesUtils;

namespace {

// The members of "members"; with `withPrices` each one's "start" price, else free.
std::vector<std::shared_ptr<FreeForAllTournamentMemberData>> ReadMembers(
    const server::DataItemSerializationContext& context, bool withPrices) {
    std::vector<std::shared_ptr<FreeForAllTournamentMemberData>> members;
    for (const std::shared_ptr<foundation::Hash>& object : Json::GetChildren(context.json, "members")) {
        // Null entries are skipped, so the result may be shorter than the JSON array but never
        // holds a null pointer. Callers rely on this when they dereference members without a
        // check.
        if (!object) continue;
        auto member = std::make_shared<FreeForAllTournamentMemberData>();
        TournamentMemberDataBaseSerializer::Deserialize(*member, object);
        member->points = Json::GetInt32(object, "trophies");
        member->canPlay = Json::GetBool(object, "canFight");
        member->hasQualification = Json::GetBool(object, "joined");
        std::shared_ptr<server::DataCommand> start;
        // The context is rebuilt around the member's own object, so "start" is looked up inside
        // that member and not at the tournament's root. The command provider and serializer are
        // carried over from the outer context, and no owner item is given.
        if (withPrices) {
            const server::DataItemSerializationContext memberContext{nullptr, object, context.commandItemProvider,
                                                                     context.commandItemSerializer};
            start = server::DataCommandUtils::TryCreateDataCommandFromJson(nullptr, memberContext, "start");
        }
        // With withPrices false, start is still null here, and that null pointer is what the price
        // lookup receives.
        member->racePriceData = meta::PriceUtils::FindPriceInCommand(start.get(), true);
        members.push_back(std::move(member));
    }
    return members;
}

}  // namespace

// Forwards the back pointer to the base, so tournamentDataItem must be set first; Deserialize
// below assigns it and then calls this.
void FreeForAllTournamentMemberData::Refresh() {
    SetTournament(tournamentDataItem);
}

// The base learns of the members only through this call, so run it again whenever typedMembers is
// replaced.
void FreeForAllTournamentDataItem::Refresh() {
    SetMembers(typedMembers);
}

void FreeForAllTournamentDataItemSerializer::Deserialize(FreeForAllTournamentDataItem& item,
                                                         const server::DataItemSerializationContext& context) {
    TournamentDataItemBaseSerializer::Deserialize(item, context.json);
    item.typedMembers = ReadMembers(context, true);
    for (const auto& member : item.typedMembers) {
        // A raw pointer, valid only while item lives at this address. Members are shared and may
        // be held elsewhere, so they must not follow it once the tournament is gone.
        member->tournamentDataItem = &item;
        member->Refresh();
    }
    item.Refresh();
}

void FreeForAllTournamentRaceFinishActionDataItemSerializer::Deserialize(
    FreeForAllTournamentRaceFinishActionDataItem& item, const server::DataItemSerializationContext& context) {
    TournamentRaceFinishActionDataItemBaseSerializer::Deserialize(item, context.json);
    item.tournamentId = Json::GetString(context.json, "tournament");
    const engine::DateTime expired =
        Json::GetDateTime(context.json, "tournamentExpiredAt", engine::DateTime::MinValue());
    // Only a Local date is converted; one of another kind passes through unchanged. MinValue
    // stands for a missing expiry.
    item.tournamentExpiredAt = expired.kind == engine::DateTimeKind::Local ? expired.ToUniversalTime() : expired;
    // item comes as a plain reference, so the shared owner for the command is fetched from the
    // bucket by id. Without a bucket the owner is null. The id must therefore be set before this
    // runs.
    auto owner = context.bucket ? context.bucket->GetItem(item.id()) : nullptr;
    auto restart = server::DataCommandUtils::TryCreateDataCommandFromJson(owner, context, "restartPrices");
    item.restartPrice = meta::PriceUtils::FindPriceInCommand(restart.get(), true);
}

void FreeForAllTournamentResultsActionDataItemSerializer::Deserialize(
    FreeForAllTournamentResultsActionDataItem& item, const server::DataItemSerializationContext& context) {
    // The action's own JSON is the table: there is no nested tournament object, and the tournament
    // takes over the action's id. It is filled completely before it is stored in item.
    auto tournament = std::make_shared<FreeForAllTournamentDataItem>();
    tournament->SetId(item.id());
    TournamentDataItemBaseSerializer::Deserialize(*tournament, context.json);
    // The final table's members race no more: no prices, no back references.
    tournament->typedMembers = ReadMembers(context, false);
    tournament->Refresh();
    item.tournamentDataItem = std::move(tournament);
}

// The back pointer tournamentDataItem is not among the registered fields.
void FreeForAllTournamentMemberData::Describe(engine::TypeBuilder<FreeForAllTournamentMemberData>& type) {
    type.Base<TournamentMemberDataBase>()
        .Field("points", &FreeForAllTournamentMemberData::points)
        .Field("hasVictory", &FreeForAllTournamentMemberData::hasVictory)
        .Field("canPlay", &FreeForAllTournamentMemberData::canPlay)
        .Field("hasQualification", &FreeForAllTournamentMemberData::hasQualification)
        .Field("racePriceData", &FreeForAllTournamentMemberData::racePriceData);
}

void FreeForAllTournamentDataItem::Describe(engine::TypeBuilder<FreeForAllTournamentDataItem>& type) {
    type.Base<TournamentDataItemBase>();
}

void FreeForAllTournamentRaceFinishActionDataItem::Describe(
    engine::TypeBuilder<FreeForAllTournamentRaceFinishActionDataItem>& type) {
    type.Base<TournamentRaceFinishActionDataItemBase>()
        .Field("tournamentId", &FreeForAllTournamentRaceFinishActionDataItem::tournamentId)
        .Field("tournamentExpiredAt", &FreeForAllTournamentRaceFinishActionDataItem::tournamentExpiredAt)
        .Field("restartPrice", &FreeForAllTournamentRaceFinishActionDataItem::restartPrice);
}

void FreeForAllTournamentResultsActionDataItem::Describe(
    engine::TypeBuilder<FreeForAllTournamentResultsActionDataItem>& type) {
    type.Base<server::ActionDataItemBase>().Field("tournamentDataItem",
                                                  &FreeForAllTournamentResultsActionDataItem::tournamentDataItem);
}

}  // namespace mv8k::modes
