/*
 * Turns tournament data into values that forms can bind to: the table's rows, times, places, race
 * results and the commands that start a race. When a tournament item is set or changes, its rows
 * are laid out anew and then the base model is told; the other getters compute their value from
 * the current item at each call. Getters tolerate a missing item and give a neutral value instead.
 * Times come from the meta timer, and the race commands go to the free-for-all manager, both
 * looked up in the component registry. The Describe methods publish the getters and commands under
 * string names.
 */
#include "modes/tournaments/tournament_models.h"

#include "app/components/app_component_registry.h"
#include "app/timing/sync_timer_utils.h"
#include "binding/core/item_model_fields.h"
#include "engine/core/fault.h"
#include "engine/core/type_builder.h"
#include "meta/profile/profile_manager.h"
#include "meta/timer/meta_timer.h"
#include "meta/timer/timer_utils.h"
#include "modes/tournaments/free_for_all.h"

namespace mv8k::modes {

namespace {

// Looks the timer up at each call and gives null while no MetaTimer is registered, so callers must
// test the result before they dereference it.
std::shared_ptr<const app::ISyncTimer> TournamentMetaTimer() {
    auto timer = app::AppComponentRegistry::Get<meta::MetaTimer>();
    return timer ? timer->timer() : nullptr;
}

// The first member of the local user, by the profile's user id; none without a profile.
std::shared_ptr<ITournamentMemberData> LocalMemberOf(const ITournamentData* tournament) {
    auto profile = app::AppComponentRegistry::Get<meta::ProfileManager>();
    auto user = profile ? profile->userData() : nullptr;
    // A null tournament is a normal argument here: the model passes one while it has no item.
    if (!tournament || !user) return nullptr;
    for (const auto& member : tournament->members())
        if (member && member->userData() && member->userData()->id() == user->id()) return member;
    return nullptr;
}

}  // namespace

int32_t TournamentDataModel::maxMemberCount() const {
    auto data = tournamentDataBase();
    return data ? data->maxMemberCount() : 0;
}
engine::DateTime TournamentDataModel::startedAt() const {
    auto data = tournamentDataBase();
    // MinValue stands for "no item". expiredAt() falls back to the same value, so totalDuration()
    // then measures between two equal moments.
    return data ? data->startedAt() : engine::DateTime::MinValue();
}
engine::DateTime TournamentDataModel::expiredAt() const {
    auto data = tournamentDataBase();
    return data ? data->expiredAt() : engine::DateTime::MinValue();
}
std::shared_ptr<ITournamentMemberData> TournamentDataModel::localMember() const {
    // The raw pointer stays valid during the call because the temporary shared pointer lives until
    // the end of the full expression.
    return LocalMemberOf(tournamentDataBase().get());
}
float TournamentDataModel::totalDuration() const {
    return meta::TimerUtils::GetDuration(startedAt(), expiredAt());
}
float TournamentDataModel::timeLeft() const {
    auto timer = TournamentMetaTimer();
    // Without a timer the result is 0, which isExpired() reads as over.
    return timer ? app::SyncTimerUtils::GetLeftSeconds(*timer, expiredAt()) : 0;
}
float TournamentDataModel::timeLeftProgress() const {
    auto timer = TournamentMetaTimer();
    return timer ? meta::TimerUtils::GetTimeLeftProgress(*timer, startedAt(), expiredAt()) : 0;
}

// Lays the rows out again from the current item; without an item no row of an earlier tournament
// may stay behind.
void TournamentDataModel::FillRows() {
    auto data = tournamentDataBase();
    if (!data) {
        _membersWithRewards.clear();
        return;
    }
    // The member limit is passed as the least number of places, so that a table that is not full
    // still gets its empty places: with 3 members and a limit of 10, at least 10 places are asked
    // for.
    TournamentUtils::FillMembersWithRewards(data->members(), data->rewardGroups(), data->maxMemberCount(),
                                            _membersWithRewards);
}

void TournamentDataModel::OnUpdateItem() {
    // The rows come before the base call, so that whatever it sets off reads the new table and not
    // the old one.
    FillRows();
    ItemModelIChangeable::OnUpdateItem();
}
void TournamentDataModel::OnClear() {
    // Emptied directly, not through FillRows(), so the outcome does not depend on whether the item
    // is still set at this point.
    _membersWithRewards.clear();
    ItemModelIChangeable::OnClear();
}
void TournamentDataModel::OnItemChanged() {
    // The item is the same one but its contents have changed. The rows are a stored layout, so
    // they would go stale without this call.
    FillRows();
    ItemModelIChangeable::OnItemChanged();
}

// Two cases are kept apart: no local member is normal and gives null, while a local member of
// another type breaks the rule that this table holds free-for-all members, and fails the check.
std::shared_ptr<FreeForAllTournamentMemberData> FreeForAllTournamentDataModel::GetLocalMember() const {
    auto member = localMember();
    if (!member) return nullptr;
    auto typed = std::dynamic_pointer_cast<FreeForAllTournamentMemberData>(member);
    engine::Check(typed != nullptr, "The local member is no free-for-all member");
    return typed;
}
bool FreeForAllTournamentDataModel::hasQualification() const {
    auto member = GetLocalMember();
    // The null test comes first and short-circuits, so the field is read only from an existing
    // member.
    return !member || member->hasQualification;
}
void FreeForAllTournamentDataModel::StartQualificationRace() {
    auto data = freeForAllTournamentDataItem();
    auto manager = app::AppComponentRegistry::Get<FreeForAllTournamentsManager>();
    // Only the tournament's id is handed over. Without an item or a registered manager the command
    // does nothing.
    if (data && manager) manager->StartQualificationRace(data->id());
}

// Returned by value, since the fallback is a temporary string that a reference could not outlive.
std::string TournamentMemberDataModel::id() const {
    auto member = memberDataBase();
    return member ? member->memberId() : std::string();
}
int32_t TournamentMemberDataModel::place() const {
    auto member = memberDataBase();
    return member ? member->place() : 0;
}
bool TournamentMemberDataModel::isOnline() const {
    auto member = memberDataBase();
    return member && member->isOnline();
}
std::shared_ptr<meta::IUserBaseData> TournamentMemberDataModel::user() const {
    auto member = memberDataBase();
    return member ? member->userData() : nullptr;
}

// A member of a results table has no tournament of its own: it neither races nor shows a versus.
void FreeForAllTournamentMemberDataModel::StartRace() {
    auto member = ffaTournamentMemberData();
    auto manager = app::AppComponentRegistry::Get<FreeForAllTournamentsManager>();
    // The tests run left to right: the member must be known to exist before its tournament is
    // read, and the tournament before its id.
    if (member && member->tournamentDataItem && manager)
        manager->StartMemberRace(member->tournamentDataItem->id(), member->memberId());
}
void FreeForAllTournamentMemberDataModel::ShowVersus() {
    auto member = ffaTournamentMemberData();
    auto manager = app::AppComponentRegistry::Get<FreeForAllTournamentsManager>();
    // Unlike StartRace(), this passes the objects themselves and not their ids; the local pointer
    // keeps the member alive during the call.
    if (member && member->tournamentDataItem && manager) manager->ShowMemberVersus(*member->tournamentDataItem, member);
}

// The range includes both ends, hence the minus one: a group with place 4 and count 3 covers 4, 5
// and 6, so the result is 6. A group of one place ends where it starts. Without a group the result
// is -1.
int32_t TournamentRewardGroupDataModel::lastPlace() const {
    auto group = rewardGroupData();
    return group ? group->place + group->count - 1 : -1;
}

bool TournamentRaceMemberResultDataModel::hasTime() const {
    auto result = memberResultData();
    // The comparison is strict, so a result whose time was left at its default of 0 counts as
    // having none.
    return result && result->time > 0;
}

std::shared_ptr<server::IPriceData> FreeForAllTournamentRaceFinishActionDataItemModel::restartPrice() const {
    auto item = dataItem();
    return item ? item->restartPrice : nullptr;
}
float FreeForAllTournamentRaceFinishActionDataItemModel::timeLeft() const {
    auto item = dataItem();
    auto timer = TournamentMetaTimer();
    // && binds tighter than ?:, so both the item and the timer are tested before either is used.
    // The end time is read from the finish item itself, so no tournament item is needed here.
    return item && timer ? app::SyncTimerUtils::GetLeftSeconds(*timer, item->tournamentExpiredAt) : 0;
}
bool FreeForAllTournamentRaceFinishActionDataItemModel::canRestart() const {
    // Exactly 0 seconds is too late. The price plays no part in this answer.
    return timeLeft() > 0;
}

void TournamentDataModel::Describe(engine::TypeBuilder<TournamentDataModel>& type) {
    using T = TournamentDataModel;
    // The getters are registered, not their values, so a read through a property runs the getter.
    // Forms refer to the string names, which must stay as they are even if a C++ getter is
    // renamed.
    type.Base<forms::ItemModelIChangeable>()
        .Property("tournamentDataBase", &T::tournamentDataBase)
        .Property("maxMemberCount", &T::maxMemberCount)
        .Property("startedAt", &T::startedAt)
        .Property("expiredAt", &T::expiredAt)
        .Property("localMember", &T::localMember)
        .Property("totalDuration", &T::totalDuration)
        .Property("timeLeft", &T::timeLeft)
        .Property("timeLeftProgress", &T::timeLeftProgress)
        .Property("isExpired", &T::isExpired)
        .Property("membersWithRewards", &T::membersWithRewards);
}
void FreeForAllTournamentDataModel::Describe(engine::TypeBuilder<FreeForAllTournamentDataModel>& type) {
    using T = FreeForAllTournamentDataModel;
    type.Base<TournamentDataModel>()
        .Property("freeForAllTournamentDataItem", &T::freeForAllTournamentDataItem)
        .Property("hasQualification", &T::hasQualification)
        .Method("StartQualificationRace", &T::StartQualificationRace);
}
void TournamentMemberDataModel::Describe(engine::TypeBuilder<TournamentMemberDataModel>& type) {
    using T = TournamentMemberDataModel;
    type.Base<forms::ItemModelIChangeable>()
        .Property("memberDataBase", &T::memberDataBase)
        .Property("id", &T::id)
        .Property("place", &T::place)
        .Property("isOnline", &T::isOnline)
        .Property("user", &T::user);
}
void FreeForAllTournamentMemberDataModel::Describe(engine::TypeBuilder<FreeForAllTournamentMemberDataModel>& type) {
    using T = FreeForAllTournamentMemberDataModel;
    type.Base<TournamentMemberDataModel>()
        .Property("ffaTournamentMemberData", &T::ffaTournamentMemberData)
        .Method("StartRace", &T::StartRace)
        .Method("ShowVersus", &T::ShowVersus);
    // In the pair the data's field name comes first and the name that the model shows comes
    // second.
    binding::ItemModelFields::Forward<FreeForAllTournamentMemberData>(type, {{"racePriceData", "racePrice"}});
}
void TournamentRewardGroupDataModel::Describe(engine::TypeBuilder<TournamentRewardGroupDataModel>& type) {
    using T = TournamentRewardGroupDataModel;
    type.Base<binding::ItemModel>()
        .Property("rewardGroupData", &T::rewardGroupData)
        .Property("lastPlace", &T::lastPlace);
    // The group's place is shown as firstPlace, to pair with lastPlace: place 4 and count 3 read
    // as 4 and 6.
    binding::ItemModelFields::Forward<TournamentRewardGroupData>(type, {{"place", "firstPlace"}});
}
void TournamentRaceFinishActionDataItemBaseModel::Describe(
    engine::TypeBuilder<TournamentRaceFinishActionDataItemBaseModel>& type) {
    using T = TournamentRaceFinishActionDataItemBaseModel;
    type.Base<binding::ItemModel>().Property("dataItemBase", &T::dataItemBase);
    // Forwards the fields that the data type describes, such as both sides' results and the
    // victory flag, so the model needs no getter for them.
    binding::ItemModelFields::Forward<TournamentRaceFinishActionDataItemBase>(type);
}
void TournamentRaceMemberResultDataModel::Describe(engine::TypeBuilder<TournamentRaceMemberResultDataModel>& type) {
    using T = TournamentRaceMemberResultDataModel;
    type.Base<binding::ItemModel>().Property("memberResultData", &T::memberResultData).Property("hasTime", &T::hasTime);
    binding::ItemModelFields::Forward<TournamentRaceMemberResultData>(type);
}
void FreeForAllTournamentRaceFinishActionDataItemModel::Describe(
    engine::TypeBuilder<FreeForAllTournamentRaceFinishActionDataItemModel>& type) {
    using T = FreeForAllTournamentRaceFinishActionDataItemModel;
    // The base brings the forwarded fields along; only what concerns the restart is added here.
    type.Base<TournamentRaceFinishActionDataItemBaseModel>()
        .Property("dataItem", &T::dataItem)
        .Property("restartPrice", &T::restartPrice)
        .Property("timeLeft", &T::timeLeft)
        .Property("canRestart", &T::canRestart);
}

}  // namespace mv8k::modes
