/*
 * Routes each price question to the controller registered for that kind of price, and adds the
 * controller for free prices itself. A price without a controller gets a plain negative answer:
 * not free, not costly, not affordable, no title.
 */
#include "meta/prices/price_managers.h"

#include "app/db/db_text_utils.h"
#include "engine/core/type_builder.h"

namespace mv8k::meta {

bool FreePriceController::GetTitle(const server::FreePriceData&, std::string& title) {
    title = app::DBTextUtils::Localize(PricesTextMap::FREE_PRICE_TITLE);
    return true;
}

// Free prices are covered from the start; other kinds answer only after their controller has been
// set.
void PriceSpendManager::OnConstruct() {
    SetController<server::FreePriceData>(std::make_shared<FreePriceController>());
}

bool PriceSpendManager::IsFree(const server::IPriceData& price) {
    auto controller = FindController(price);
    return controller && controller->IsFree(price);
}

// Not the opposite of IsFree: both are false for a price without a controller.
bool PriceSpendManager::IsCostly(const server::IPriceData& price) {
    auto controller = FindController(price);
    return controller && controller->IsCostly(price);
}

bool PriceSpendManager::CanAfford(const server::IPriceData& price) {
    auto controller = FindController(price);
    return controller && controller->CanAfford(price);
}

void PriceSpendManager::Spend(const server::IPriceData& price, const server::TransactionContext& context,
                              SpendCallback callback) {
    // The callback is moved only inside this branch, so it is still intact for the failure report
    // below.
    if (auto controller = FindController(price)) return controller->Spend(price, context, std::move(callback));
    if (callback) callback(PriceSpendResult::Failed);
}

bool PriceSpendManager::GetTitle(const server::IPriceData& price, std::string& title) {
    // Cleared first, so a false result never leaves the caller's earlier text in place.
    title.clear();
    auto controller = FindController(price);
    return controller && controller->GetTitle(price, title);
}

void PriceSpendManager::Describe(engine::TypeBuilder<PriceSpendManager>& type) {
    type.Base<app::AppComponent>();
}

// Without a controller nothing happens, and the caller is not told.
void PriceLackManager::ResolveLack(const server::IPriceData& price, const server::TransactionContext& context) {
    if (auto controller = _controllerMap.GetFor(price)) controller->ResolveLack(price, context);
}

void PriceLackManager::Describe(engine::TypeBuilder<PriceLackManager>& type) {
    type.Base<app::AppComponent>();
}

void PricesFeature::OnConstruct() {
    AddComponent(std::make_shared<PriceSpendManager>());
    AddComponent(std::make_shared<PriceLackManager>());
}

void PricesFeature::Describe(engine::TypeBuilder<PricesFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::meta
