#include "modes/road/race_load_job_base.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_text_utils.h"
#include "engine/core/log.h"
#include "forms/screens/ui_helper_utils.h"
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
    if (!requestResult) {
        OnCompleted(false);  // the request's own error screen has told the player
        return;
    }
    // A reply that names no level of the game holds no race to load: loading none would close the menu's screens
    // under the transition and leave nothing to press. The player stays where the race was asked for.
    if (!requestRaceParams || !requestRaceParams->sceneInfo) {
        engine::Log::Warning("The race start reply names no level of the game");
        forms::UIHelperUtils::ShowShortMessageToast(app::DBTextUtils::Localize(RaceUtils::RACE_LOAD_FAILED_ERROR_TEXT));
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
