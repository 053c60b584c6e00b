/*
 * Presents the duel manager, duel records, emotes and the duel finish activity as properties,
 * methods and an event for screens to bind to. The models keep no copy of the data: each getter
 * asks for the held item again and reads from it, so a value is as fresh as the item behind it.
 * Actions are passed on to the manager or the activity, which hold the rules. DuelRecordDataModel
 * alone keeps state of its own, a subscription to the reroll event that lives from OnEnabled to
 * OnDisabled.
 */
#include "modes/duels/duel_race_models.h"

#include "app/components/app_component_registry.h"
#include "app/events/game_events_registry.h"
#include "binding/core/item_model_fields.h"
#include "engine/core/type_builder.h"
#include "foundation/jobs/async_job_utils.h"
#include "meta/vehicles/model_read.h"

namespace mv8k::modes {
using meta::ModelRead::Get;

// Returns a copy of the manager's vector, so changing the result leaves the manager as it was.
std::vector<std::shared_ptr<EmoteData>> EmotesManagerModel::emotes() const {
    return Get(manager(), [](const EmotesManager& held) { return held.emotes(); });
}

void EmotesManagerModel::Describe(engine::TypeBuilder<EmotesManagerModel>& type) {
    type.Base<forms::ItemModelIChangeable>()
        .Property("manager", &EmotesManagerModel::manager)
        .Property("emotes", &EmotesManagerModel::emotes);
}

std::shared_ptr<EmoteInfo> EmoteDataModel::emoteInfo() const {
    return Get(emoteData(), [](const EmoteData& data) { return data.info; });
}

void EmoteDataModel::Describe(engine::TypeBuilder<EmoteDataModel>& type) {
    type.Base<binding::ItemModel>()
        .Property("emoteData", &EmoteDataModel::emoteData)
        .Property("emoteInfo", &EmoteDataModel::emoteInfo);
}

std::vector<std::shared_ptr<DuelRecordData>> DuelRaceManagerModel::duelRecords() const {
    return Get(manager(), [](const DuelRaceManager& held) { return held.duelRecords(); });
}

void DuelRaceManagerModel::OpenDuelsScreen() {
    if (auto held = manager()) held->OpenDuelsScreen(nullptr);
}

// The manager is resolved when the job is made, not when it runs. Without one, done is called at
// once, so whoever waits for the job is not left hanging.
std::shared_ptr<foundation::IAsyncJob<>> DuelRaceManagerModel::OpenDuelsScreenJob() {
    return foundation::AsyncJobUtils::JobFromAction([held = manager()](std::function<void()> done) {
        if (held)
            held->OpenDuelsScreen(std::move(done));
        else
            done();
    });
}

void DuelRaceManagerModel::Describe(engine::TypeBuilder<DuelRaceManagerModel>& type) {
    using T = DuelRaceManagerModel;
    type.Base<forms::ItemModelIChangeable>()
        .Property("manager", &T::manager)
        .Property("duelRecords", &T::duelRecords)
        .Property("hasRecords", &T::hasRecords)
        .Method("OpenDuelsScreen", &T::OpenDuelsScreen)
        .Method("OpenDuelsScreenJob", &T::OpenDuelsScreenJob);
}

// Both conditions are needed: a record with an emote that is not a revenge shows none, and neither
// does a revenge without an emote.
bool DuelRecordDataModel::hasEmote() const {
    return Get(recordData(), [](const DuelRecordData& data) { return data.isRevenge && data.emoteInfo != nullptr; });
}

// The manager returns early for a null record, so an empty model needs no test here.
void DuelRecordDataModel::ShowVersusScreen() {
    if (auto manager = app::AppComponentRegistry::Get<DuelRaceManager>()) manager->ShowVersusScreen(recordData());
}
// Starts the race without the versus screen's play callback, so nothing on this path closes that
// screen. No result is reported, since the callback is null.
void DuelRecordDataModel::StartRace() {
    if (auto manager = app::AppComponentRegistry::Get<DuelRaceManager>()) manager->StartRace(recordData(), nullptr);
}
void DuelRecordDataModel::RerollOpponent() {
    if (auto manager = app::AppComponentRegistry::Get<DuelRaceManager>())
        manager->RerollOpponent(recordData(), nullptr);
}

void DuelRecordDataModel::OnEnabled() {
    ItemModel::OnEnabled();
    // Subscribed only while enabled; OnDisabled undoes the steps in reverse, dropping the
    // subscription before the base class is disabled.
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &DuelRecordDataModel::OnRerolled);
}
void DuelRecordDataModel::OnDisabled() {
    _gameEvents.Clear();
    ItemModel::OnDisabled();
}
// The comparison is with the new record, so the model that raises the event is one already holding
// the replacement. The manager updates its list and marks itself changed before sending the event.
// The null test keeps an empty model from matching an empty new record.
void DuelRecordDataModel::OnRerolled(const RerollDuelRecordGameEventData& data) {
    if (data.newRecordData && data.newRecordData == recordData()) rerolled();
}

void DuelRecordDataModel::Describe(engine::TypeBuilder<DuelRecordDataModel>& type) {
    using T = DuelRecordDataModel;
    type.Base<binding::ItemModel>()
        .Property("recordData", &T::recordData)
        .Property("hasEmote", &T::hasEmote)
        .Method("ShowVersusScreen", &T::ShowVersusScreen)
        .Method("StartRace", &T::StartRace)
        .Method("RerollOpponent", &T::RerollOpponent)
        .Event("rerolled", &T::rerolled);
    // Adds the described fields of DuelRecordData to this model, so a field described there needs
    // no getter here.
    binding::ItemModelFields::Forward<DuelRecordData>(type);
}

std::shared_ptr<RaceFinishVersusDataBase> DuelRaceFinishActivityModel::versusData() const {
    return Get(activity(), [](const DuelRaceFinishActivity& held) { return held.versusData; });
}
// First link of a chain of null tests: versus data, then member, then user. A gap at one level
// makes the later getters return null.
std::shared_ptr<IRaceVersusMemberData> DuelRaceFinishActivityModel::playerMemberData() const {
    auto data = versusData();
    return data ? data->player : nullptr;
}
std::shared_ptr<IRaceVersusMemberData> DuelRaceFinishActivityModel::opponentMemberData() const {
    auto data = versusData();
    return data ? data->opponent : nullptr;
}
std::shared_ptr<meta::IUserBaseData> DuelRaceFinishActivityModel::playerUser() const {
    auto member = playerMemberData();
    return member ? member->userData() : nullptr;
}
std::shared_ptr<meta::IUserBaseData> DuelRaceFinishActivityModel::opponentUser() const {
    auto member = opponentMemberData();
    return member ? member->userData() : nullptr;
}
int32_t DuelRaceFinishActivityModel::victoryPoints() const {
    return Get(activity(), [](const DuelRaceFinishActivity& held) { return held.victoryPoints; });
}
std::vector<std::shared_ptr<EmoteData>> DuelRaceFinishActivityModel::emotes() const {
    return Get(activity(), [](const DuelRaceFinishActivity& held) { return held.emotes; });
}
std::shared_ptr<EmoteData> DuelRaceFinishActivityModel::selectedEmote() const {
    return Get(activity(), [](const DuelRaceFinishActivity& held) { return held.selectedEmote; });
}
std::shared_ptr<EmoteInfo> DuelRaceFinishActivityModel::selectedEmoteInfo() const {
    auto emote = selectedEmote();
    return emote ? emote->info : nullptr;
}
void DuelRaceFinishActivityModel::SelectEmote(std::shared_ptr<EmoteData> emote) {
    if (auto held = activity()) held->SetEmote(std::move(emote));
}
// Moves the choice by direction and wraps at both ends. With three emotes, going back from index 0
// gives (-1 % 3 + 3) % 3 = 2, and going on from index 2 gives 3 % 3 = 0. The extra + count is
// needed because % keeps the sign of a negative left side in C++. An empty list returns early,
// which also avoids a division by zero.
void DuelRaceFinishActivityModel::Step(int direction) {
    auto held = activity();
    if (!held || held->emotes.empty()) return;
    // Signed on purpose of the arithmetic below: with an unsigned size, index - 1 at zero would
    // become a huge number.
    const auto count = static_cast<std::ptrdiff_t>(held->emotes.size());
    // Stays 0 when the selected emote is null or not in the list, so the next step then lands on
    // the second emote and the previous step on the last.
    std::ptrdiff_t index = 0;
    for (std::ptrdiff_t i = 0; i < count; ++i)
        if (held->emotes[static_cast<std::size_t>(i)] == held->selectedEmote) index = i;
    held->SetEmote(held->emotes[static_cast<std::size_t>(((index + direction) % count + count) % count)]);
}
void DuelRaceFinishActivityModel::Complete() {
    if (auto held = activity()) held->Complete();
}

// Step itself is not described; screens reach it through the next and previous methods, which fix
// the direction to 1 or -1.
void DuelRaceFinishActivityModel::Describe(engine::TypeBuilder<DuelRaceFinishActivityModel>& type) {
    using T = DuelRaceFinishActivityModel;
    type.Base<forms::ItemModelIChangeable>()
        .Property("activity", &T::activity)
        .Property("versusData", &T::versusData)
        .Property("playerMemberData", &T::playerMemberData)
        .Property("opponentMemberData", &T::opponentMemberData)
        .Property("playerUser", &T::playerUser)
        .Property("opponentUser", &T::opponentUser)
        .Property("victoryPoints", &T::victoryPoints)
        .Property("emotes", &T::emotes)
        .Property("selectedEmote", &T::selectedEmote)
        .Property("selectedEmoteInfo", &T::selectedEmoteInfo)
        .Method("SelectEmote", &T::SelectEmote)
        .Method("SelectNextEmote", &T::SelectNextEmote)
        .Method("SelectPreviousEmote", &T::SelectPreviousEmote)
        .Method("Complete", &T::Complete);
}

}  // namespace mv8k::modes
