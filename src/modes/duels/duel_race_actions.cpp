/*
 * Shows the result of a finished duel and, after a victory, sends the chosen emote before the
 * server action is consumed. `Start` takes a job from the pool and gives it the action's data;
 * `StartJob` turns that data into an activity, which `FillArgs` passes to the screen. The
 * activity's handler and the screen's own callback both end in `HandleActivityComplete`, which
 * lets only one of them through. `OnDispose` resets the job's own state.
 */
#include "modes/duels/duel_race_actions.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "engine/core/type_builder.h"
#include "engine/core/value_traits.h"
#include "foundation/jobs/async_job_pool.h"
#include "modes/duels/duel_race_manager.h"
#include "modes/duels/duel_race_ui_map.h"
#include "race/screens/race_ui_manager.h"

namespace mv8k::modes {

void DuelRaceFinishActivity::Describe(engine::TypeBuilder<DuelRaceFinishActivity>& type) {
    type.Base<foundation::IChangeable>().Field("victoryPoints", &DuelRaceFinishActivity::victoryPoints);
}

bool DuelRaceFinishActionController::RewardJob::StartJob() {
    // The race's finish banner has said its word once the duel's result opens over it.
    if (auto ui = app::AppComponentRegistry::Get<race::RaceUIManager>()) ui->CloseFinishScreen();
    // The activity is filled before the base class starts the job, since `FillArgs` hands this
    // very object to the screen.
    _activity = std::make_shared<DuelRaceFinishActivity>();
    // Without data from the server the activity keeps its own default object, so `versusData` is
    // not null on the screen.
    if (actionData->finishVersusData) _activity->versusData = actionData->finishVersusData;
    _activity->victoryPoints = actionData->victoryPoints;
    if (auto emotes = app::AppComponentRegistry::Get<EmotesManager>()) _activity->emotes = emotes->emotes();
    // The first emote is preselected, so closing the screen without a choice still sends one after
    // a victory. The empty test is needed because `front()` on an empty vector is undefined.
    _activity->selectedEmote = _activity->emotes.empty() ? nullptr : _activity->emotes.front();
    _activity->completeHandler = Guard([this](std::shared_ptr<EmoteData> emote) { HandleActivityComplete(emote); });
    _activity->Construct();
    return ScreenActionJobBase::StartJob();
}

std::shared_ptr<forms::IGUIFormInfo> DuelRaceFinishActionController::RewardJob::GetScreenInfo() {
    return forms::UIMapUtils::Screen(actionData->isVictory ? &DuelRaceUIMap::_raceVictoryScreenReference
                                                           : &DuelRaceUIMap::_raceLoseScreenReference);
}

void DuelRaceFinishActionController::RewardJob::FillArgs(forms::GUIFormArgArray& args) {
    args.Add("item", engine::Value(_activity));
}

void DuelRaceFinishActionController::RewardJob::HandleScreenCallback() {
    HandleActivityComplete(_activity ? _activity->selectedEmote : nullptr);
}

// Both the activity and the screen callback can arrive for one result. If the player confirms an
// emote and the screen closes while it is being sent, the second call returns here and neither
// sends again nor consumes the action early. A defeat, a null emote or an absent manager completes
// the job at once.
void DuelRaceFinishActionController::RewardJob::HandleActivityComplete(const std::shared_ptr<EmoteData>& emote) {
    if (done() || _sending) return;
    auto manager = actionData->isVictory && emote ? app::AppComponentRegistry::Get<DuelRaceManager>() : nullptr;
    if (!manager) {
        Complete(server::DEFAULT_CONSUME_COMMAND);
        return;
    }
    // Set before the call, so that a reply arriving within `SetDuelEmote` itself can still clear
    // it.
    _sending = true;
    // Whether the emote arrived or not, the result has been shown.
    manager->SetDuelEmote(actionData->duelId, emote->id, Guard([this](bool) {
                              // The job may have ended while the request was under way, hence the
                              // second test of `done()`.
                              _sending = false;
                              if (!done()) Complete(server::DEFAULT_CONSUME_COMMAND);
                          }));
}

// The handler captures this job, so it is dropped first: the screen was given the activity too and
// may outlive the job's use of it. `_sending` must go back to false because jobs come from a pool,
// and a reused one with the flag still set would ignore every completion.
void DuelRaceFinishActionController::RewardJob::OnDispose() {
    if (_activity) {
        _activity->completeHandler = nullptr;
        _activity->Deconstruct();
    }
    _activity = nullptr;
    _sending = false;
    ScreenActionJobBase::OnDispose();
}

std::shared_ptr<server::ActionJob> DuelRaceFinishActionController::Start(
    const std::shared_ptr<DuelRaceFinishActionDataItem>& action) {
    // The data must be in place before the job starts, as `StartJob` and `GetScreenInfo` read it
    // without a null test.
    auto job = foundation::AsyncJobPool::Get<RewardJob>();
    job->actionData = action;
    return job;
}

}  // namespace mv8k::modes
