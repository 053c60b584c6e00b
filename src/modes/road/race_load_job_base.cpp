#include "modes/road/race_load_job_base.h"

#include "app/components/app_component_registry.h"
#include "meta/prices/price_managers.h"
#include "modes/road/race_utils.h"

namespace mv8k::modes {

void RaceLoadJobBase::OnDispose() {
    _jobCollection.Dispose();
    transactionContext = {};
    raceParams = nullptr;
    beforeRaceLoad = nullptr;
}

void RaceLoadJobBase::HandleApiRequest(bool requestResult, const std::shared_ptr<race::RaceParams>& requestRaceParams) {
    if (!requestResult || !requestRaceParams) {
        OnCompleted(false);
        return;
    }
    RaceUtils::CopyInitialRaceParams(*requestRaceParams, *raceParams);
    LoadRace();
}

bool RaceLoadJobBase::LoadsAtOnce() {
    if (!RaceUtils::IsRestartParams(*raceParams)) return false;
    LoadRace();
    return true;
}

void RaceLoadJobBase::LoadRace() {
    if (auto action = beforeRaceLoad) action();
    RaceUtils::LoadRace(raceParams, Guard([this](bool loaded) { HandleRaceLoad(loaded); }));
}

void RaceLoadJobBase::UsePrice(std::shared_ptr<server::IPriceData> priceData, std::function<void(bool)> callback) {
    if (!priceData) priceData = server::FreePriceData::instance();
    auto spend = app::AppComponentRegistry::Get<meta::PriceSpendManager>();
    if (spend && spend->CanAfford(*priceData)) {
        spend->Spend(*priceData, transactionContext, [callback = std::move(callback)](meta::PriceSpendResult result) {
            if (callback) callback(result == meta::PriceSpendResult::Success);
        });
        return;
    }
    if (auto lack = app::AppComponentRegistry::Get<meta::PriceLackManager>())
        lack->ResolveLack(*priceData, transactionContext);
    if (callback) callback(false);
}

}  // namespace mv8k::modes
