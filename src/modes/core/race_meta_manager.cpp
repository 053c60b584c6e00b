/*
 * Claims the race bonus through a server command and supplies the default price of a race.
 */
#include "modes/core/race_meta_manager.h"

#include "app/db/db_list.h"
#include "app/features/app_node.h"
#include "engine/core/fault.h"
#include "engine/core/type_builder.h"
#include "meta/currencies/currency_records.h"
#include "meta/vehicles/request_jobs.h"
#include "server/requests/modern_request_builder.h"

namespace mv8k::modes {

std::shared_ptr<foundation::IAsyncJob<bool>> ServerRaceMetaApi::ActivateBonus(const std::string& actionId) {
    return meta::RequestJobs::Command(actionId, "claimBonus", "ClaimRaceBonusReward");
}

// Builds the default price once, as 1 unit of the energy currency, and then looks up the API.
void RaceMetaManager::OnConstruct() {
    auto price = std::make_shared<server::CurrencyPriceData>();
    auto map = app::DBList::GetItem<meta::CurrencyMap>();
    // Without a currency map the price still exists, but its currencyInfo is null.
    price->currencyInfo = map ? map->energyCurrencyInfo() : nullptr;
    price->amount = 1;
    _defaultRacePrice = std::move(price);
    _api = node()->GetComponent<IRaceMetaApi>();
}

void RaceMetaManager::ActivateBonus(const std::string& actionId, std::function<void(bool)> callback) {
    // Stops a claim made before OnConstruct has found an API, ahead of the call through the
    // pointer.
    engine::Check(_api != nullptr, "The race meta manager has no API");
    meta::RequestJobs::StartAndDispose(_api->ActivateBonus(actionId), std::move(callback));
}

void ServerRaceMetaApi::Describe(engine::TypeBuilder<ServerRaceMetaApi>& type) {
    type.Base<app::AppComponent>().Base<IRaceMetaApi>();
}

void RaceMetaManager::Describe(engine::TypeBuilder<RaceMetaManager>& type) {
    type.Base<app::AppComponent>().Property("defaultRacePrice", &RaceMetaManager::defaultRacePrice);
}

}  // namespace mv8k::modes
