/*
 * Puts bindable models in front of the run's objects so that screens can show and steer a race. A
 * model fetches its held object anew on each call and, when there is none, answers 0, false, null
 * or an empty list, so a screen may read it before a race exists. Actions without a manager do
 * nothing. Values that move without an event are marked as changed from OnUpdate, while a
 * checkpoint's unlock is relayed as an event. The Describe methods register the names under which
 * all this is reached.
 */
#include "race/models/race_view_models.h"

#include "app/scenes/scene_info.h"
#include "engine/core/type_builder.h"
#include "foundation/change/subscriber_proxy.h"
#include "race/checkpoints/race_checkpoint_manager.h"
#include "race/input/race_input_manager.h"
#include "race/manager/race_manager.h"
#include "race/players/race_player_manager.h"
#include "race/rewards/race_reward_points_manager.h"
#include "server/data/commands/price_data.h"

namespace mv8k::race {

// Race manager.
std::shared_ptr<RaceManager> RaceManagerModel::manager() const {
    return GetItem<RaceManager>();
}
// Holding a manager is not enough: until it is initialized the source counts as disabled, though
// the getters below already answer from it.
bool RaceManagerModel::sourceEnabled() const {
    auto held = manager();
    return ItemModel::sourceEnabled() && held && held->isInitialized();
}
float RaceManagerModel::raceTime() const {
    auto held = manager();
    return held ? held->raceTime() : 0;
}
float RaceManagerModel::playerNormalizedPosition() const {
    auto held = manager();
    return held ? held->playerNormalizedPosition() : 0;
}
bool RaceManagerModel::hasCheckpoint() const {
    auto held = manager();
    return held && held->hasCheckpoint();
}
bool RaceManagerModel::canRestartFromCheckpoint() const {
    auto held = manager();
    return held && held->canRestartFromCheckpoint();
}
std::shared_ptr<app::SceneInfo> RaceManagerModel::sceneInfo() const {
    auto held = manager();
    // The condition covers both pointers, so a manager that has no params yet gives null instead
    // of a null dereference.
    return held && held->raceParams() ? held->raceParams()->sceneInfo : nullptr;
}
bool RaceManagerModel::canRestart() const {
    auto held = manager();
    return held && held->canRestart();
}
std::shared_ptr<server::IPriceData> RaceManagerModel::restartPrice() const {
    auto held = manager();
    return held ? held->restartPrice() : nullptr;
}
std::shared_ptr<server::IPriceData> RaceManagerModel::checkpointPrice() const {
    auto held = manager();
    return held ? held->checkpointPrice() : nullptr;
}
void RaceManagerModel::RestartRace() {
    // The local shared_ptr keeps the manager alive until the call returns, even if the restart
    // makes others let go of it. The actions below do the same.
    if (auto held = manager()) held->RestartRace();
}
void RaceManagerModel::ContinueFromCheckpoint() {
    if (auto held = manager()) held->ContinueFromCheckpoint();
}
void RaceManagerModel::ExitRace() {
    if (auto held = manager()) held->ExitRace();
}
void RaceManagerModel::PauseRace() {
    if (auto held = manager()) held->PauseRace();
}
void RaceManagerModel::ResumeRace() {
    if (auto held = manager()) held->ResumeRace();
}
void RaceManagerModel::Crash() {
    if (auto held = manager()) held->InvokeCrash();
}

void RaceManagerModel::OnUpdate() {
    // Calls the base version by name, which leaves out the override's isInitialized test; here the
    // started and finished flags decide. With started true and finished false each update marks a
    // change; once finished is true the marking stops.
    auto held = ItemModel::sourceEnabled() ? manager() : nullptr;
    if (held && held->isStarted() && !held->isFinished()) MarkAsChanged();
}

// The strings are registered apart from the C++ names: a method can be renamed freely, but a
// changed string no longer matches what a screen asks for.
void RaceManagerModel::Describe(engine::TypeBuilder<RaceManagerModel>& type) {
    type.Base<forms::ItemModelIChangeable>()
        .Property("raceTime", &RaceManagerModel::raceTime)
        .Property("playerNormalizedPosition", &RaceManagerModel::playerNormalizedPosition)
        .Property("hasCheckpoint", &RaceManagerModel::hasCheckpoint)
        .Property("canRestartFromCheckpoint", &RaceManagerModel::canRestartFromCheckpoint)
        .Property("canRestart", &RaceManagerModel::canRestart)
        .Property("restartPrice", &RaceManagerModel::restartPrice)
        .Property("checkpointPrice", &RaceManagerModel::checkpointPrice)
        .Property("sceneInfo", &RaceManagerModel::sceneInfo)
        .Method("RestartRace", &RaceManagerModel::RestartRace)
        .Method("ContinueFromCheckpoint", &RaceManagerModel::ContinueFromCheckpoint)
        .Method("ExitRace", &RaceManagerModel::ExitRace)
        .Method("PauseRace", &RaceManagerModel::PauseRace)
        .Method("ResumeRace", &RaceManagerModel::ResumeRace)
        .Method("Crash", &RaceManagerModel::Crash);
}

// Checkpoints.
std::shared_ptr<RaceCheckpointManager> RaceCheckpointManagerModel::manager() const {
    return GetItem<RaceCheckpointManager>();
}
std::vector<std::shared_ptr<RaceCheckpointData>> RaceCheckpointManagerModel::checkpoints() const {
    auto held = manager();
    // The list belongs to the caller, but its entries are shared with the manager, so a change to
    // an entry is seen on both sides.
    return held ? held->checkpoints() : std::vector<std::shared_ptr<RaceCheckpointData>>{};
}
std::vector<std::shared_ptr<RaceCheckpointData>> RaceCheckpointManagerModel::checkpointsLast() const {
    auto held = manager();
    return held ? held->lastCheckpoints() : std::vector<std::shared_ptr<RaceCheckpointData>>{};
}
void RaceCheckpointManagerModel::Describe(engine::TypeBuilder<RaceCheckpointManagerModel>& type) {
    type.Base<forms::ItemModelIChangeable>()
        .Property("checkpoints", &RaceCheckpointManagerModel::checkpoints)
        .Property("checkpointsLast", &RaceCheckpointManagerModel::checkpointsLast);
}

std::shared_ptr<RaceCheckpointData> RaceCheckpointDataModel::checkpointData() const {
    return GetItem<RaceCheckpointData>();
}
float RaceCheckpointDataModel::normalizedPosition() const {
    auto held = checkpointData();
    return held ? held->normalizedPosition : 0;
}
bool RaceCheckpointDataModel::isUnlocked() const {
    auto held = checkpointData();
    return held && held->isUnlocked;
}
// A 0 may only mean that no checkpoint is held; isUnlocked is false in that case too.
float RaceCheckpointDataModel::timeUnlocked() const {
    auto held = checkpointData();
    return held ? held->timeUnlocked : 0;
}
void RaceCheckpointDataModel::InitializeSubscribers(
    std::vector<std::shared_ptr<foundation::ISubscriber<engine::Value>>>& list) {
    // Keeps the subscribers that the base contributes; without this call they would be missing
    // from the list.
    ItemModelIChangeable::InitializeSubscribers(list);
    // The list takes subscribers of engine::Value, so the typed one goes in through a proxy. The
    // cast selects the model's RaceCheckpointData* interface. The proxy gets only a reference, so
    // it does not keep the model alive.
    list.push_back(std::make_shared<foundation::SubscriberProxy<RaceCheckpointData>>(
        static_cast<foundation::ISubscriber<RaceCheckpointData*>&>(*this)));
}
void RaceCheckpointDataModel::Subscribe(RaceCheckpointData* const& source) {
    // A null source leaves the current subscription as it is.
    if (!source) return;
    _unlockedSource = source;
    // Replaces the subscription to an earlier source. The callback captures this, so it must not
    // outlive the model; the handle is a member for that reason.
    _unlocked = source->unlocked.Subscribe([this] {
        if (!unlocked.empty()) unlocked();
    });
}
void RaceCheckpointDataModel::Unsubscribe(RaceCheckpointData* const& source) {
    // Only the source subscribed last may end the subscription. After Subscribe(A) and
    // Subscribe(B), a late Unsubscribe(A) returns here and B stays connected.
    if (source != _unlockedSource) return;
    // The raw pointer serves for comparison only and is cleared so that an object later created at
    // the same address is not taken for this source.
    _unlockedSource = nullptr;
    _unlocked = {};
}
void RaceCheckpointDataModel::Describe(engine::TypeBuilder<RaceCheckpointDataModel>& type) {
    type.Base<forms::ItemModelIChangeable>()
        .Property("normalizedPosition", &RaceCheckpointDataModel::normalizedPosition)
        .Property("isUnlocked", &RaceCheckpointDataModel::isUnlocked)
        .Property("timeUnlocked", &RaceCheckpointDataModel::timeUnlocked)
        .Event("unlocked", &RaceCheckpointDataModel::unlocked);
}

// Input.
std::shared_ptr<RaceInputManager> RaceInputManagerModel::manager() const {
    return GetItem<RaceInputManager>();
}
bool RaceInputManagerModel::tiltControlsEnabled() const {
    auto held = manager();
    return held && held->tiltControlsEnabled();
}
void RaceInputManagerModel::Describe(engine::TypeBuilder<RaceInputManagerModel>& type) {
    type.Base<forms::ItemModelIChangeable>().Property("tiltControlsEnabled",
                                                      &RaceInputManagerModel::tiltControlsEnabled);
}

// Players.
std::shared_ptr<RacePlayerManager> RacePlayerManagerModel::manager() const {
    return GetItem<RacePlayerManager>();
}
std::vector<std::shared_ptr<RacePlayerEntry>> RacePlayerManagerModel::players() const {
    auto held = manager();
    return held ? held->players() : std::vector<std::shared_ptr<RacePlayerEntry>>{};
}
void RacePlayerManagerModel::Describe(engine::TypeBuilder<RacePlayerManagerModel>& type) {
    type.Base<forms::ItemModelIChangeable>().Property("players", &RacePlayerManagerModel::players);
}

std::shared_ptr<RacePlayerEntry> RacePlayerEntryModel::playerEntry() const {
    return GetItem<RacePlayerEntry>();
}
float RacePlayerEntryModel::playerNormalizedPosition() const {
    auto held = playerEntry();
    return held ? held->normalizedPosition : 0;
}
bool RacePlayerEntryModel::isLocalPlayer() const {
    auto held = playerEntry();
    return held && held->isLocalPlayer;
}
void RacePlayerEntryModel::OnUpdate() {
    // Unlike RaceManagerModel this does not look at the race's flags, so marking goes on after the
    // finish as long as the source is enabled.
    if (ItemModel::sourceEnabled()) MarkAsChanged();
}
void RacePlayerEntryModel::Describe(engine::TypeBuilder<RacePlayerEntryModel>& type) {
    type.Base<binding::ItemModel>()
        .Property("playerNormalizedPosition", &RacePlayerEntryModel::playerNormalizedPosition)
        .Property("isLocalPlayer", &RacePlayerEntryModel::isLocalPlayer);
}

// Reward points.
std::shared_ptr<RaceRewardPointsManager> RaceRewardPointsManagerModel::manager() const {
    return GetItem<RaceRewardPointsManager>();
}
bool RaceRewardPointsManagerModel::hasCollectedRewards() const {
    auto held = manager();
    return held && held->hasCollectedRewards();
}
void RaceRewardPointsManagerModel::Describe(engine::TypeBuilder<RaceRewardPointsManagerModel>& type) {
    type.Base<forms::ItemModelIChangeable>().Property("hasCollectedRewards",
                                                      &RaceRewardPointsManagerModel::hasCollectedRewards);
}

}  // namespace mv8k::race
