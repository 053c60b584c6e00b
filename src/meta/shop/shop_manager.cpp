/*
 * Turns the flat product list of the bucket into what the shop shows. SetProducts wraps the items
 * into entries, RefreshSlots groups them by slot, RefreshActualProducts picks at most one entry
 * per slot, RefreshCategories spreads the picks over the categories, and the hint hash is computed
 * from the picks. Each step reads the result of an earlier one, so their order matters. A counter
 * change or an offer's expiry starts again at the picking step, since neither alters the slots. A
 * purchase takes its own path: the price is paid first, then the API is told.
 */
#include "meta/shop/shop_manager.h"

#include <algorithm>

#include "app/db/db_list.h"
#include "app/delayed_events/timer_delayed_event.h"
#include "app/features/app_node.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "meta/core/app_data_bucket_map.h"
#include "meta/core/meta_hash.h"
#include "meta/counters/counter_entry.h"
#include "meta/counters/counters_manager.h"
#include "meta/prices/price_utils.h"
#include "meta/shop/shop_utils.h"
#include "meta/timer/meta_timer.h"
#include "meta/vehicles/request_jobs.h"
#include "server/requests/modern_request_builder.h"

namespace mv8k::meta {

void ServerShopApi::ReloadFromBucket(ShopManager& manager) {
    auto bucket = AppDataBucketMap::metaBucket();
    if (!bucket) return;
    // The hash is taken before and after the refill; when both agree, the entries and their timers
    // stay as they are and no listener is told.
    const int32_t before = _productsStorage.itemsStateHash();
    _productsStorage.FillFromBucket(*bucket);
    if (_productsStorage.itemsStateHash() == before) return;
    // SetProducts only replaces the entries. Refresh must follow to rebuild the lists from them,
    // and the categories are announced last so that listeners read the new products.
    manager.SetProducts(_productsStorage.items());
    manager.Refresh();
    manager.MarkCategoriesAsChanged();
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerShopApi::Purchase(const std::string& productId,
                                                                     const server::TransactionContext&) {
    return RequestJobs::Command(productId, "consume", "BuyShopItem");
}

// The callback resets a slot, so that a reused one does not carry the products of its last use.
ShopManager::ShopManager() : _productSlotPool({}, [](ShopProductSlotEntry& slot) { slot.Reset(); }) {}

void ShopManager::OnConstruct() {
    auto self = node();
    _shopApi = self->GetComponent<IShopApi>();
    _priceController = self->GetComponent<PriceSpendManager>();
    _countersManager = self->GetComponent<CountersManager>();
    engine::Check(_shopApi && _priceController && _countersManager,
                  "The shop needs its API, the price manager and the counters");
    for (const auto& info : app::DBList::GetItems<ShopCategoryInfo>()) {
        auto entry = std::make_shared<ShopCategoryEntry>();
        entry->categoryInfo = info;
        _allCategories.push_back(std::move(entry));
    }
    // The sort is stable: categories with the same order value keep the sequence in which DBList
    // returned them.
    std::stable_sort(_allCategories.begin(), _allCategories.end(),
                     [](const auto& a, const auto& b) { return a->categoryInfo->order < b->categoryInfo->order; });
    auto metaTimer = self->GetComponent<MetaTimer>();
    engine::Check(metaTimer != nullptr, "The shop needs the meta timer");
    _timer = metaTimer->timer();
    _delayedEventController = self->GetComponent<app::IDelayedEventController>();
    // The controller is optional, unlike the components checked above: without it the container
    // stays null and SetupTimers schedules nothing.
    if (_delayedEventController) _delayedEventContainer = _delayedEventController->RegisterEventContainer();
    _countersSubscription = _countersManager->changed.Subscribe([this] { OnCountersChanged(); });
}

void ShopManager::OnDeconstruct() {
    // Ended first, because the handler refreshes the products through the counters and prices that
    // are dropped below.
    _countersSubscription.End();
    _countersManager = nullptr;
    if (_delayedEventController) _delayedEventController->UnregisterEventContainer(_delayedEventContainer);
    _delayedEventController = nullptr;
    _shopApi = nullptr;
    _priceController = nullptr;
}

void ShopManager::SetProducts(const std::vector<std::shared_ptr<ShopProductDataItemBase>>& items) {
    _allProducts.clear();
    for (const auto& item : items) {
        auto entry = std::make_shared<ShopProductEntry>();
        entry->productDataItem = item;
        entry->expireEvent->timer = _timer;
        // Only special offers get an expiry date and a handler.
        if (auto offer = std::dynamic_pointer_cast<SpecialOfferProductDataItem>(item)) {
            entry->expireEvent->SetDate(std::optional<engine::DateTime>(offer->expiredAt));
            entry->expireEvent->eventHandler = [this] { HandleTimer(); };
        }
        _allProducts.push_back(std::move(entry));
    }
}

void ShopManager::Refresh() {
    RefreshSlots();
    RefreshActualProducts();
    RefreshCategories();
    _hintState = CalculateHintState();
    SetupTimers();
}

void ShopManager::RefreshSlots() {
    for (auto& slot : _productSlots) _productSlotPool.Release(std::move(slot));
    _productSlots.clear();
    for (const auto& product : _allProducts) {
        // Hash 0 means no slot, so these products are never merged: each one gets a slot of its
        // own and does not compete with others.
        const int32_t slotHash = product->slotIdHash();
        auto found = slotHash == 0
                         ? _productSlots.end()
                         : std::ranges::find_if(_productSlots, [&](const auto& s) { return s->slotId == slotHash; });
        if (found != _productSlots.end()) {
            auto& products = (*found)->products;
            // Right after the last entry of a strictly higher priority, so that equal priorities put the later
            // product first.
            auto at = products.begin();
            // With priorities 5 and 3 in the slot, a new 3 lands at index 1 and gives 5, new 3,
            // old 3. A new 9 finds nothing higher and goes to the front.
            for (auto it = products.begin(); it != products.end(); ++it)
                if ((*it)->slotPriority() > product->slotPriority()) at = it + 1;
            products.insert(at, product);
            continue;
        }
        auto slot = _productSlotPool.Get();
        slot->slotId = slotHash;
        slot->products.push_back(product);
        _productSlots.push_back(std::move(slot));
    }
}

void ShopManager::RefreshActualProducts() {
    for (const auto& product : _allProducts) {
        // Each flag builds on the one before: an expired product is never active, and an inactive
        // one never hints.
        product->isEnabled = !product->expireEvent->isDone();
        product->isActive = product->isEnabled && IsActiveShopItem(*product->productDataItem);
        product->hasClaimHint = product->isActive && HasClaimHint(*product->productDataItem);
    }
    _actualProducts.clear();
    _actualShopItems.clear();
    for (const auto& slot : _productSlots) {
        std::shared_ptr<ShopProductEntry> shown;
        // The products are sorted by preference, so the first active one is the best that can be
        // bought now.
        for (const auto& product : slot->products)
            if (product->isActive) {
                shown = product;
                break;
            }
        // Nothing in the slot is active. This loop has no break, so the last enabled product wins.
        // With A on cooldown, B too expensive and C expired, in that order, B is shown.
        if (!shown)
            for (const auto& product : slot->products)
                if (product->isEnabled) shown = product;
        // If every product of the slot has expired, the slot is left out.
        if (!shown) continue;
        _actualShopItems.push_back(shown->productDataItem);
        _actualProducts.push_back(std::move(shown));
    }
}

void ShopManager::RefreshCategories() {
    _actualCategories.clear();
    for (const auto& category : _allCategories) {
        category->_shopItems.clear();
        category->hasClaimHint = false;
        for (const auto& product : _actualProducts) {
            // Categories are matched by pointer, so a product must hold the same ShopCategoryInfo
            // object that DBList gave to OnConstruct.
            if (product->productDataItem->categoryInfo != category->categoryInfo) continue;
            category->_shopItems.push_back(product->productDataItem);
            if (product->hasClaimHint) category->hasClaimHint = true;
        }
        // A hidden category still has its items and hint filled in above, because
        // allShopCategories hands it out too.
        if (!category->_shopItems.empty() && !category->categoryInfo->hidden) _actualCategories.push_back(category);
    }
}

int32_t ShopManager::CalculateHintState() const {
    int32_t hash = 0;
    // Only the slot goes into the hash, so a slot that passes from one hinted product to another
    // keeps the same state.
    for (const auto& product : _actualProducts)
        if (product->hasClaimHint) hash = MetaHash::Merge(MetaHash::Merge(hash, product->slotIdHash()), 1);
    return hash;
}

void ShopManager::SetupTimers() {
    if (!_delayedEventContainer) return;
    // The events of the last setup are dropped first, else each refresh would schedule the same
    // expiries again.
    _delayedEventContainer->Clear();
    for (const auto& product : _allProducts) {
        std::shared_ptr<app::TimerDelayedEvent> delayedEvent;
        if (product->isEnabled && product->expireEvent->CreateDelayedEvent(delayedEvent))
            _delayedEventContainer->AddEvent(std::move(delayedEvent));
    }
}

void ShopManager::HandleTimer() {
    // An expiry only changes which product of a slot is shown, so the slots are kept. Listeners
    // are told once all lists are rebuilt, and SetupTimers needs the isEnabled flags just
    // refreshed.
    if (_delayedEventContainer) _delayedEventContainer->Clear();
    RefreshActualProducts();
    RefreshCategories();
    _hintState = CalculateHintState();
    MarkCategoriesAsChanged();
    MarkAsChanged();
    SetupTimers();
}

void ShopManager::MarkCategoriesAsChanged() {
    // Loops over a copy, so a listener that leads to a change of the category list cannot
    // invalidate the iteration.
    for (const auto& category : std::vector<std::shared_ptr<ShopCategoryEntry>>(_allCategories))
        category->MarkAsChanged();
}

bool ShopManager::IsActiveShopItem(const ShopProductDataItemBase& item) const {
    // A product without a price is never active.
    return item.price && _priceController->CanAfford(*item.price) && CheckItemCooldown(item);
}

bool ShopManager::CheckItemCooldown(const ShopProductDataItemBase& item) const {
    // No counter, or a required value of 0 or less, means no cooldown. With a required value of 3,
    // a counter at 2 still blocks the product and 3 frees it; a counter that is not found blocks
    // it as well.
    if (!item.cooldownCounter || item.cooldownCounter->value <= 0) return true;
    auto counter = _countersManager->GetCounterEntry(item.cooldownCounter->counterId);
    return counter && counter->GetCurrentValue() >= item.cooldownCounter->value;
}

// Timers are not rebuilt: expiries do not depend on counters.
void ShopManager::OnCountersChanged() {
    RefreshActualProducts();
    RefreshCategories();
    _hintState = CalculateHintState();
    MarkCategoriesAsChanged();
    MarkAsChanged();
}

bool ShopManager::HasClaimHint(const ShopProductDataItemBase& item) const {
    if (!item.price || !_priceController->CanAfford(*item.price)) return false;
    // Affordable alone is not enough for a hint: prices that the controller calls free or costly
    // are left out, and so are currency packs below.
    if (_priceController->IsFree(*item.price) || _priceController->IsCostly(*item.price)) return false;
    return CheckItemCooldown(item) && !dynamic_cast<const CurrencyShopProductDataItem*>(&item);
}

void ShopManager::PurchaseItem(const std::shared_ptr<ShopProductDataItemBase>& item,
                               const server::TransactionContext& context) {
    if (!item) return;
    engine::Log::Info("Purchase {0}", item->id());
    if (!ShopUtils::IsProductAvailable(*item)) {
        engine::Log::Info("Item {0} is not available", item->id());
        return;
    }
    // The payment may answer later, so the callback holds copies of the id and context and not the
    // item. Nothing is reported if the payment failed or if OnDeconstruct has dropped the API
    // meanwhile.
    PriceUtils::Purchase(*_priceController, item->price, context, Guard([this, id = item->id(), context](bool paid) {
        if (!paid || !_shopApi) return;
        engine::Log::Info("Report purchase of {0}", id);
        RequestJobs::StartAndDispose(_shopApi->Purchase(id, context), nullptr);
    }));
}

void ShopManager::Clear() {
    _hintState = 0;
    if (_delayedEventContainer) _delayedEventContainer->Clear();
    _allProducts.clear();
    // With no products left, the same steps empty the slots, the shown products and the
    // categories' items. The category entries themselves stay, as they come from DBList and not
    // from the bucket.
    RefreshSlots();
    RefreshActualProducts();
    RefreshCategories();
    if (_shopApi) _shopApi->Clear();
}

std::shared_ptr<foundation::IAsyncJob<bool>> ShopManager::Reload(const server::DataObserverInput& input) {
    // Valid only between OnConstruct and OnDeconstruct, which set and drop the API.
    return _shopApi->Reload(input, *this);
}

void ShopManager::Describe(engine::TypeBuilder<ShopManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::meta
