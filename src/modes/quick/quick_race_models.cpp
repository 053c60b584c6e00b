#include "modes/quick/quick_race_models.h"

#include "engine/core/type_builder.h"
#include "foundation/jobs/async_job_utils.h"
#include "meta/vehicles/model_read.h"
#include "modes/core/race_versus_data.h"

namespace mv8k::modes {
using meta::ModelRead::Get;

namespace {

using ManagerCall = void (QuickRaceManager::*)(std::function<void(bool)>);

std::shared_ptr<foundation::IAsyncJob<>> CallJob(std::shared_ptr<QuickRaceManager> manager, ManagerCall call) {
    return foundation::AsyncJobUtils::JobFromAction([manager, call](std::function<void()> done) {
        if (!manager) {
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

std::shared_ptr<IRaceVersusMemberData> QuickRaceFinishDataModel::user() const {
    return Get(finishData(), [](const QuickRaceFinishData& data) { return data.user; });
}
float QuickRaceFinishDataModel::finishTime() const {
    return Get(finishData(), [](const QuickRaceFinishData& data) { return data.finishTime; });
}
std::shared_ptr<IRaceVersusMemberData> QuickRaceFinishDataModel::opponent() const {
    return Get(finishData(), [](const QuickRaceFinishData& data) { return data.opponent; });
}
float QuickRaceFinishDataModel::opponentFinishTime() const {
    return Get(finishData(), [](const QuickRaceFinishData& data) { return data.opponentFinishTime; });
}
meta::RewardList QuickRaceFinishDataModel::rewards() const {
    return Get(finishData(), [](const QuickRaceFinishData& data) { return data.rewards; });
}
int32_t QuickRaceFinishDataModel::coins() const {
    return Get(finishData(), [](const QuickRaceFinishData& data) { return data.finishCoins; });
}
std::shared_ptr<app::SceneInfo> QuickRaceFinishDataModel::level() const {
    return Get(finishData(), [](const QuickRaceFinishData& data) { return data.level; });
}
int32_t QuickRaceFinishDataModel::pointCoins() const {
    return Get(finishData(), [](const QuickRaceFinishData& data) { return data.pointCoins; });
}
bool QuickRaceFinishDataModel::isBonusApplied() const {
    return Get(finishData(), [](const QuickRaceFinishData& data) { return data.isBonusApplied; });
}
bool QuickRaceFinishDataModel::hasBonus() const {
    return Get(finishData(), [](const QuickRaceFinishData& data) { return data.hasBonus; });
}
float QuickRaceFinishDataModel::bonusCoinsMultiplier() const {
    return Get(finishData(), [](const QuickRaceFinishData& data) { return data.bonusMultiplier; });
}
std::shared_ptr<server::IPriceData> QuickRaceFinishDataModel::bonusPrice() const {
    return Get(finishData(), [](const QuickRaceFinishData& data) { return data.bonusPrice; });
}
std::shared_ptr<meta::UserRankData> QuickRaceFinishDataModel::userRankData() const {
    return Get(finishData(), [](const QuickRaceFinishData& data) { return data.userRankData; });
}
bool QuickRaceFinishDataModel::hasDivisionBonus() const {
    return Get(finishData(), [](const QuickRaceFinishData& data) { return data.hasDivisionBonus; });
}
int32_t QuickRaceFinishDataModel::bonusDivisionCoins() const {
    return Get(finishData(), [](const QuickRaceFinishData& data) { return data.divisionCoins; });
}
float QuickRaceFinishDataModel::bonusDivisionCoinsMultiplier() const {
    return Get(finishData(), [](const QuickRaceFinishData& data) { return data.divisionMultiplier; });
}

void QuickRaceFinishDataModel::Describe(engine::TypeBuilder<QuickRaceFinishDataModel>& type) {
    using T = QuickRaceFinishDataModel;
    type.Base<binding::ItemModel>()
        .Property("finishData", &T::finishData)
        .Property("level", &T::level)
        .Property("user", &T::user)
        .Property("finishTime", &T::finishTime)
        .Property("opponent", &T::opponent)
        .Property("opponentFinishTime", &T::opponentFinishTime)
        .Property("rewards", &T::rewards)
        .Property("coins", &T::coins)
        .Property("raceCoins", &T::raceCoins)
        .Property("pointCoins", &T::pointCoins)
        .Property("hasPointCoins", &T::hasPointCoins)
        .Property("isBonusApplied", &T::isBonusApplied)
        .Property("hasBonus", &T::hasBonus)
        .Property("bonusCoinsMultiplier", &T::bonusCoinsMultiplier)
        .Property("bonusPrice", &T::bonusPrice)
        .Property("userRankData", &T::userRankData)
        .Property("hasDivisionBonus", &T::hasDivisionBonus)
        .Property("bonusDivisionCoins", &T::bonusDivisionCoins)
        .Property("bonusDivisionCoinsMultiplier", &T::bonusDivisionCoinsMultiplier);
}

}  // namespace mv8k::modes
