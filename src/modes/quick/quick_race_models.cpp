/*
 * Exposes the quick race to data-bound screens: one model forwards join and start calls to the
 * manager, the other derives coin figures from the finish data. The calls come in two forms, plain
 * ones that return at once and job ones that end when the manager's callback comes. Neither form
 * reports success or failure.
 */
#include "modes/quick/quick_race_models.h"

#include "binding/core/item_model_fields.h"
#include "engine/core/type_builder.h"
#include "foundation/jobs/async_job_utils.h"
#include "meta/vehicles/model_read.h"
#include "modes/core/race_versus_data.h"

namespace mv8k::modes {
using meta::ModelRead::Get;

namespace {

using QuickRaceManagerCall = void (QuickRaceManager::*)(std::function<void(bool)>);

// Wraps a callback-style manager method as a job. The manager pointer is captured, which keeps the
// manager alive for as long as the job holds the action.
std::shared_ptr<foundation::IAsyncJob<>> CallJob(std::shared_ptr<QuickRaceManager> manager, QuickRaceManagerCall call) {
    return foundation::AsyncJobUtils::JobFromAction([manager, call](std::function<void()> done) {
        if (!manager) {
            // Without a manager no callback would ever come, so the job is finished here;
            // otherwise whoever waits for it would hang.
            done();
            return;
        }
        ((*manager).*call)([done](bool) { done(); });
    });
}

}  // namespace

void QuickRaceManagerModel::JoinRace() {
    if (auto held = manager()) held->JoinRace(nullptr);
}

void QuickRaceManagerModel::StartRace() {
    if (auto held = manager()) held->StartRace(nullptr);
}

std::shared_ptr<foundation::IAsyncJob<>> QuickRaceManagerModel::JoinRaceJob() {
    return CallJob(manager(), &QuickRaceManager::JoinRace);
}

std::shared_ptr<foundation::IAsyncJob<>> QuickRaceManagerModel::StartRaceJob() {
    return CallJob(manager(), &QuickRaceManager::StartRace);
}

void QuickRaceManagerModel::Describe(engine::TypeBuilder<QuickRaceManagerModel>& type) {
    using T = QuickRaceManagerModel;
    type.Base<forms::ItemModelIChangeable>()
        .Property("manager", &T::manager)
        .Method("JoinRace", &T::JoinRace)
        .Method("StartRace", &T::StartRace)
        .Method("JoinRaceJob", &T::JoinRaceJob)
        .Method("StartRaceJob", &T::StartRaceJob);
}

int32_t QuickRaceFinishDataModel::raceCoins() const {
    // finishCoins 150 with pointCoins 30 gives 120, so the two parts add up to the total.
    return Get(finishData(), [](const QuickRaceFinishData& data) { return data.finishCoins - data.pointCoins; });
}
bool QuickRaceFinishDataModel::hasPointCoins() const {
    return Get(finishData(), [](const QuickRaceFinishData& data) { return data.pointCoins > 0; });
}

void QuickRaceFinishDataModel::Describe(engine::TypeBuilder<QuickRaceFinishDataModel>& type) {
    using T = QuickRaceFinishDataModel;
    type.Base<binding::ItemModel>()
        .Property("finishData", &T::finishData)
        .Property("raceCoins", &T::raceCoins)
        .Property("hasPointCoins", &T::hasPointCoins);
    binding::ItemModelFields::Forward<QuickRaceFinishData>(type, RaceFinishCoinsData::ScreenNames());
}

}  // namespace mv8k::modes
