/*
 * Handles a price that the player lacks the currency for: offers shop products on a screen and
 * watches the balance until it covers the price. CurrencyPriceLackController picks the products by
 * currency, puts them with the price into an activity, has ShopCurrencyManager start it and then
 * opens the screen. The activity completes when the balance suffices or when a newer one replaces
 * it, and the manager's handler then destroys it unless a cancel is under way.
 */
#include "meta/shop/shop_currency_manager.h"

#include <algorithm>

#include "app/db/db_list.h"
#include "app/features/app_node.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/model/gui_form_info.h"
#include "meta/currencies/currencies_manager.h"
#include "meta/currencies/currency_records.h"
#include "meta/shop/shop_manager.h"

namespace mv8k::meta {

namespace {
constexpr const char* LACK_SCREEN_SUFFIX = "LackScreen";
}  // namespace

// Needs currenciesManager to be set beforehand; without it there is no subscription, and the
// activity ends only through a direct call of Complete.
void CurrencyLackResolveActivity::OnConstruct() {
    if (currenciesManager)
        _currencySubscription = currenciesManager->changed.Subscribe([this] { OnCurrencyChanged(); });
}

// Clears `completed` without raising it, so an activity destroyed before its end reports no
// result.
void CurrencyLackResolveActivity::OnDeconstruct() {
    _currencySubscription.End();
    completed.Clear();
    currenciesManager = nullptr;
    priceData = nullptr;
    shopProducts.clear();
    _isCompleted = false;
    _isResolved = false;
}

void CurrencyLackResolveActivity::OnCurrencyChanged() {
    if (!currenciesManager || !priceData) return;
    // Compares the whole balance, so currency from any source counts. For a price of 100, a
    // balance of 99 keeps waiting and 100 completes.
    if (currenciesManager->GetCurrencyValue(priceData->currencyInfo.get()) >= priceData->amount) Complete(true);
}

void CurrencyLackResolveActivity::Complete(bool resolved) {
    if (_isCompleted) return;
    // Both fields are set before anyone is told, so a receiver of the change reads the final
    // state, and a Complete called from there returns at once. The handlers get the parameter and
    // not the field, because destroying the activity resets the field.
    _isResolved = resolved;
    _isCompleted = true;
    MarkAsChanged();
    // The shop currency manager's handler, the first, destroys the activity and drops the subscribers; the
    // later ones (the screen's model) must still be told.
    for (const auto& handler : completed.Snapshot()) (*handler)(resolved);
}

void CurrencyLackResolveActivity::Describe(engine::TypeBuilder<CurrencyLackResolveActivity>& type) {
    type.Base<foundation::IChangeable>();
}

void ShopCurrencyManager::OnConstruct() {
    auto self = node();
    _currencyManager = self->GetComponent<CurrenciesManager>();
    _lackManager = self->GetComponent<PriceLackManager>();
    auto shopManager = self->GetComponent<ShopManager>();
    engine::Check(_currencyManager && _lackManager && shopManager,
                  "The currency lack needs the currencies, the lack manager and the shop");
    // The controller takes shared pointers, which a plain `this` cannot give, so the manager looks
    // itself up through its node.
    _lackManager->SetController<server::CurrencyPriceData>(
        std::make_shared<CurrencyPriceLackController>(shopManager, self->GetComponent<ShopCurrencyManager>()));
}

void ShopCurrencyManager::OnDeconstruct() {
    _resolveActivitiesHolder.Destroy();
    _activitySubscription.End();
    // Takes away the controller that was given a pointer to this manager. The test covers an
    // OnConstruct that did not find the lack manager.
    if (_lackManager) _lackManager->SetController<server::CurrencyPriceData>(nullptr);
    _lackManager = nullptr;
    _currencyManager = nullptr;
}

// The order matters: older activities go first, currenciesManager is set before Construct because
// OnConstruct subscribes to it, and the manager subscribes to `completed` before the screen gets
// the activity, which makes its handler the first.
void ShopCurrencyManager::StartActivity(const std::shared_ptr<CurrencyLackResolveActivity>& activity) {
    CancelOtherActivities();
    _resolveActivitiesHolder.AddActivity(activity);
    activity->currenciesManager = _currencyManager;
    _activitySubscription = activity->completed.Subscribe([this](bool resolved) { HandleActivityCallback(resolved); });
    activity->Construct();
    activity->MarkAsChanged();
}

void ShopCurrencyManager::CancelOtherActivities() {
    {
        // Keeps HandleActivityCallback from destroying the holder while its activities are still
        // being completed; other subscribers still hear `false`. The small struct lowers the flag
        // on leaving the block, also when a handler throws.
        _ignoreResolveCallback = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{_ignoreResolveCallback};
        // A copy, since handlers run inside the loop and may change the holder.
        for (const auto& activity : std::vector(_resolveActivitiesHolder.activities()))
            if (auto lack = std::dynamic_pointer_cast<CurrencyLackResolveActivity>(activity)) lack->Complete(false);
    }
    _resolveActivitiesHolder.Destroy();
}

// The result does not matter here: resolved or not, the activity is over.
void ShopCurrencyManager::HandleActivityCallback(bool) {
    if (!_ignoreResolveCallback) _resolveActivitiesHolder.Destroy();
}

void ShopCurrencyManager::Describe(engine::TypeBuilder<ShopCurrencyManager>& type) {
    type.Base<app::AppComponent>();
}

void CurrencyPriceLackController::ResolveLack(const server::CurrencyPriceData& price,
                                              const server::TransactionContext& context) {
    // Gives null both for a price without currency and for a currency of another class, so one
    // test covers the two.
    auto* info = dynamic_cast<const CurrencyInfo*>(price.currencyInfo.get());
    if (!info) {
        engine::Log::Error("No currency info in price");
        return;
    }
    auto map = app::DBList::GetItem<CurrencyMap>();
    std::vector<std::shared_ptr<IShopProduct>> products;
    // Currencies are told apart by the identity of their record, not by name. Soft and hard
    // currency offer at most one pack, energy up to two, and scrap none, though its screen still
    // opens with an empty list.
    if (info == map->softCurrencyInfo().get() || info == map->hardCurrencyInfo().get()) {
        if (auto pack = FindBestPack(price)) products.push_back(pack);
    } else if (info == map->energyCurrencyInfo().get()) {
        // FindEnergyOffers returns a reference to the controller's own vector; the assignment
        // copies it, so the next call does not touch this activity's products.
        products = FindEnergyOffers(price);
    } else if (info != map->scrapCurrencyInfo().get()) {
        engine::Log::Warning("Unknown currency: {0}", info->name());
        return;
    }
    // The screen is found by the currency's name: one named "Gems" needs a form "GemsLackScreen".
    // Without such a form the method ends before an activity starts.
    auto screen = app::DBList::GetItem<forms::IGUIFormInfo>(info->name() + LACK_SCREEN_SUFFIX);
    if (!screen) return;
    // The price is copied, because the activity lives on after the caller's reference may be gone.
    auto activity = std::make_shared<CurrencyLackResolveActivity>(std::make_shared<server::CurrencyPriceData>(price),
                                                                  std::move(products));
    shopCurrencyManager->StartActivity(activity);
    auto args = std::make_shared<forms::GUIFormArgArray>();
    args->Add("item", engine::Value(activity));
    args->Add("source", context.source.empty() ? engine::Value() : engine::Value(context.source));
    forms::GUIFormManagerUtils::SimpleOpen(screen, false, args);
}

std::shared_ptr<CurrencyShopProductDataItem> CurrencyPriceLackController::FindBestPack(
    const server::CurrencyPriceData& price) const {
    std::vector<std::shared_ptr<CurrencyShopProductDataItem>> packs;
    for (const auto& item : shopManager->shopItems())
        if (auto pack = std::dynamic_pointer_cast<CurrencyShopProductDataItem>(item))
            if (pack->currencyInfo == price.currencyInfo) packs.push_back(std::move(pack));
    if (packs.empty()) return nullptr;
    // Sorted by amount, with equal amounts left in shop order. From packs of 500, 100 and 250, a
    // price of 200 gets 250, the smallest that covers it; a price of 900 gets 500, the largest
    // there is. The full price is compared, not the part still missing.
    std::stable_sort(packs.begin(), packs.end(), [](const auto& a, const auto& b) { return a->amount < b->amount; });
    for (const auto& pack : packs)
        if (pack->amount >= price.amount) return pack;
    return packs.back();
}

// Picks the first pack paid for by watching an ad and the first paid for with currency, in shop
// order; their amounts play no part. The ad pack comes first in the result, and either may be
// absent. The returned reference holds these offers until the next call clears the vector.
const std::vector<std::shared_ptr<IShopProduct>>& CurrencyPriceLackController::FindEnergyOffers(
    const server::CurrencyPriceData& price) {
    _energyItems.clear();
    std::shared_ptr<IShopProduct> adPack;
    std::shared_ptr<IShopProduct> currencyPack;
    for (const auto& item : shopManager->shopItems()) {
        auto pack = std::dynamic_pointer_cast<CurrencyShopProductDataItem>(item);
        if (!pack || pack->currencyInfo != price.currencyInfo) continue;
        if (!adPack && std::dynamic_pointer_cast<server::AdsPriceData>(pack->price)) adPack = pack;
        if (!currencyPack && std::dynamic_pointer_cast<server::CurrencyPriceData>(pack->price)) currencyPack = pack;
    }
    if (adPack) _energyItems.push_back(std::move(adPack));
    if (currencyPack) _energyItems.push_back(std::move(currencyPack));
    return _energyItems;
}

}  // namespace mv8k::meta
