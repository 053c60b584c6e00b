/*
 * Adapts shop data to the screens: each model reads its current item, and its Describe publishes
 * the results under fixed names. Most getters go through Read, so a model without an item gives
 * empty values. User actions are passed on to ShopManager, the shop's screen helpers or the lack
 * activity. The cooldown and offer description models listen to the counters and the shop between
 * OnEnabled and OnDisabled, because their values also change while the item stays the same. The
 * lack activity model instead ties its subscription to the item, from OnUpdateItem to OnClear.
 */
#include "meta/shop/shop_models.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "app/db/db_text_utils.h"
#include "engine/core/type_builder.h"
#include "meta/counters/counter_entry.h"
#include "meta/counters/counters_manager.h"
#include "meta/prices/price_utils.h"
#include "meta/shop/shop_ui.h"
#include "meta/shop/shop_utils.h"
#include "meta/timer/meta_timer.h"
#include "meta/timer/timer_utils.h"

namespace mv8k::meta {
namespace {

// Passed as the source in the transaction context when an offer is bought through its description.
constexpr const char* SPECIAL_OFFER_SOURCE = "SpecialOffer";

// For a null item the result is value-initialized: a null pointer, 0, false, or an empty string or
// list. The lambdas return by value even where the getter returns a reference, so callers own a
// copy that stays valid when the item goes away.
template <class T, class F>
auto Read(const std::shared_ptr<T>& item, F read) -> decltype(read(*item)) {
    return item ? read(*item) : decltype(read(*item)){};
}

}  // namespace

std::vector<std::shared_ptr<ShopCategoryEntry>> ShopManagerModel::shopCategories() const {
    // The caller gets a copy of the list, but the entries in it are shared with the shop.
    return Read(manager(), [](const ShopManager& m) { return m.shopCategories(); });
}

std::shared_ptr<ShopCategoryEntry> ShopManagerModel::FindCategory(const std::shared_ptr<ShopCategoryInfo>& info) const {
    auto shop = manager();
    if (!shop || !info) return nullptr;
    // Searches all categories and not just the visible ones, so a hidden or empty category is
    // found too. The info is compared by pointer, so an equal copy would not match.
    for (const auto& category : shop->allShopCategories())
        if (category->categoryInfo == info) return category;
    return nullptr;
}

std::shared_ptr<ShopCategoryEntry> ShopManagerModel::crateCategory() const {
    return FindCategory(app::DBList::GetItem<ShopCategoryMap>()->crateCategoryInfo());
}

std::shared_ptr<ShopCategoryEntry> ShopManagerModel::offersCategory() const {
    return FindCategory(app::DBList::GetItem<ShopCategoryMap>()->offersCategoryInfo());
}

bool ShopManagerModel::hasClaimHint() const {
    // Only visible categories count here: a hint in a hidden category does not turn this on,
    // though that category's own entry carries it.
    for (const auto& category : shopCategories())
        if (category->hasClaimHint) return true;
    return false;
}

int32_t ShopManagerModel::hintState() const {
    // Without a shop this gives 0, the same as a shop where nothing has a hint.
    return Read(manager(), [](const ShopManager& m) { return m.hintState(); });
}

std::shared_ptr<ShopCategoryInfo> ShopCategoryEntryModel::categoryInfo() const {
    return Read(entry(), [](const ShopCategoryEntry& e) { return e.categoryInfo; });
}

std::vector<std::shared_ptr<ShopProductDataItemBase>> ShopCategoryEntryModel::shopItems() const {
    return Read(entry(), [](const ShopCategoryEntry& e) { return e.shopItems(); });
}

bool ShopCategoryEntryModel::hasClaimHint() const {
    return Read(entry(), [](const ShopCategoryEntry& e) { return e.hasClaimHint; });
}

void ShopCategoryEntryModel::OpenShop() {
    if (auto info = categoryInfo()) ShopUIUtils::ShowShopScreenWithCategory(info);
}

std::string GameShopItemDataModel::id() const {
    return Read(shopItemData(), [](const ShopProductDataItemBase& p) { return p.id(); });
}

std::string GameShopItemDataModel::slotId() const {
    // A product without a slot uses its own id: slot "" with id "pack_a" gives "pack_a", while
    // slot "daily" gives "daily".
    return Read(shopItemData(), [](const ShopProductDataItemBase& p) { return p.slotId.empty() ? p.id() : p.slotId; });
}

std::shared_ptr<server::IPriceData> GameShopItemDataModel::price() const {
    return Read(shopItemData(), [](const ShopProductDataItemBase& p) { return p.price; });
}

std::string GameShopItemDataModel::title() const {
    return Read(shopItemData(), [](const ShopProductDataItemBase& p) {
        // An empty title stays empty and is not passed on as a text key.
        return p.title.empty() ? std::string() : app::DBTextUtils::Localize(p.title);
    });
}

void GameShopItemDataModel::Purchase() {
    auto product = shopItemData();
    // The shop is looked up at the time of the purchase and not held by the model; without a
    // product or a shop nothing happens.
    auto shop = app::AppComponentRegistry::Get<ShopManager>();
    if (product && shop) shop->PurchaseItem(product, PriceUtils::TransactionContextOf(*this));
}

std::shared_ptr<server::ICurrencyInfo> CurrencyShopItemDataModel::currencyInfo() const {
    return Read(shopItemData(), [](const CurrencyShopProductDataItem& p) { return p.currencyInfo; });
}

int32_t CurrencyShopItemDataModel::amount() const {
    return Read(shopItemData(), [](const CurrencyShopProductDataItem& p) { return p.amount; });
}

std::shared_ptr<app::IDBItem> CurrencyShopItemDataModel::itemInfo() const {
    return Read(shopItemData(), [](const CurrencyShopProductDataItem& p) { return p.itemInfo; });
}

std::shared_ptr<CrateDescriptionData> CrateShopItemDataModel::descriptionData() const {
    return Read(shopProductDataItem(), [](const CrateShopProductDataItem& p) { return p.descriptionData; });
}

std::shared_ptr<PeriodicCounterDataCommandItem> ShopProductCooldownItemModel::commandItem() const {
    return Read(shopProduct(), [](const ShopProductDataItemBase& p) { return p.cooldownCounter; });
}

int32_t ShopProductCooldownItemModel::requiredValue() const {
    auto counter = commandItem();
    // 0 means that the product has no cooldown, in line with ShopManager, which ignores counters
    // that require 0 or less.
    return counter ? counter->value : 0;
}

int32_t ShopProductCooldownItemModel::currentValue() const {
    // Reads the entry found last, so the value is 0 until FindCounterEntry has succeeded.
    return _counterEntry ? _counterEntry->GetCurrentValue() : 0;
}

float ShopProductCooldownItemModel::nextValueTimeLeft() const {
    if (!_counterEntry || !_syncTimer) return 0;
    // The duration runs from now to the next tick and turns negative once that date has passed: 12
    // stays 12, but -3 becomes 0.
    const float left = TimerUtils::GetDuration(_syncTimer->now(), _counterEntry->GetNextTickDate());
    return left > 0 ? left : 0;
}

void ShopProductCooldownItemModel::FindCounterEntry() {
    auto counter = commandItem();
    // Must run again whenever the product or the counters change, since the getters above read
    // only this cached entry. It becomes null if the product has no cooldown, the manager is
    // absent or the counter is not found.
    _counterEntry = counter && _countersManager ? _countersManager->GetCounterEntry(counter->counterId) : nullptr;
}

void ShopProductCooldownItemModel::OnEnabled() {
    // Both lookups are kept over later enables and repeated only while they are null, so a
    // component that was not there at first is picked up the next time.
    if (!_countersManager) _countersManager = app::AppComponentRegistry::Get<CountersManager>();
    if (!_syncTimer)
        if (auto metaTimer = app::AppComponentRegistry::Get<MetaTimer>()) _syncTimer = metaTimer->timer();
    FindCounterEntry();
    if (_countersManager)
        _countersSubscription = _countersManager->changed.Subscribe([this] {
            // The entry is looked up again and not just reread, so a counter that first appears
            // after the model was enabled is found too.
            FindCounterEntry();
            MarkAsChanged();
        });
    ItemModel::OnEnabled();
    // Announces the values once the entry is in place, because the counter may have moved on while
    // the model was disabled and not subscribed.
    MarkAsChanged();
}

void ShopProductCooldownItemModel::OnDisabled() {
    // The subscription ends before the entry is dropped; otherwise a later counter change would
    // look the entry up again for a disabled model.
    _countersSubscription.End();
    _counterEntry = nullptr;
    ItemModel::OnDisabled();
}

void ShopProductCooldownItemModel::OnUpdateItem() {
    ItemModel::OnUpdateItem();
    // The cached entry belongs to the previous product's counter. Without a new lookup the model
    // would show that product's progress for the new one.
    FindCounterEntry();
}

void ShopProductCooldownItemModel::OnClear() {
    ItemModel::OnClear();
    // Once the product is gone commandItem is null, so this lookup resets the cached entry.
    FindCounterEntry();
}

std::string SpecialOfferProductDataItemModel::iconUrl() const {
    return Read(productData(), [](const SpecialOfferProductDataItem& p) { return p.iconUrl; });
}

std::string SpecialOfferProductDataItemModel::imageUrl() const {
    return Read(productData(), [](const SpecialOfferProductDataItem& p) { return p.imageUrl; });
}

engine::DateTime SpecialOfferProductDataItemModel::startedAt() const {
    return Read(productData(), [](const SpecialOfferProductDataItem& p) { return p.startedAt; });
}

engine::DateTime SpecialOfferProductDataItemModel::expiredAt() const {
    return Read(productData(), [](const SpecialOfferProductDataItem& p) { return p.expiredAt; });
}

std::shared_ptr<const app::ISyncTimer> SpecialOfferProductDataItemModel::GetTimer() const {
    // Looked up on each call, so this model has no timer to set up or release.
    auto metaTimer = app::AppComponentRegistry::Get<MetaTimer>();
    return metaTimer ? metaTimer->timer() : nullptr;
}

float SpecialOfferProductDataItemModel::timeLeft() const {
    auto timer = GetTimer();
    auto offer = productData();
    // A missing timer or offer gives 0, which callers cannot tell from an offer that has run out.
    if (!timer || !offer) return 0;
    const float left = TimerUtils::GetDuration(timer->now(), offer->expiredAt);
    return left > 0 ? left : 0;
}

float SpecialOfferProductDataItemModel::timeLeftProgress() const {
    auto timer = GetTimer();
    auto offer = productData();
    // The progress needs both dates of the offer, while timeLeft uses only the expiry.
    return timer && offer ? TimerUtils::GetTimeLeftProgress(*timer, offer->startedAt, offer->expiredAt) : 0;
}

void SpecialOfferProductDataItemModel::OpenOfferScreen() {
    auto offer = productData();
    if (!offer) return;
    // The description is a snapshot: text, image and expiry are copied, so the screen does not
    // need the product itself. The offerId is the link back, by which Purchase of the description
    // model finds the product in the shop.
    auto description = std::make_shared<RemoteOfferDescriptionData>();
    description->offerId = offer->id();
    description->expiredAt = offer->expiredAt;
    description->title = offer->title;
    description->imageUrl = offer->imageUrl;
    description->priceData = offer->price;
    ShopUtils::OpenSpecialOffer(description);
}

std::string RemoteOfferDescriptionDataModel::title() const {
    return Read(descriptionData(), [](const RemoteOfferDescriptionData& d) { return d.title; });
}

std::string RemoteOfferDescriptionDataModel::imageUrl() const {
    return Read(descriptionData(), [](const RemoteOfferDescriptionData& d) { return d.imageUrl; });
}

std::shared_ptr<server::IPriceData> RemoteOfferDescriptionDataModel::priceData() const {
    return Read(descriptionData(), [](const RemoteOfferDescriptionData& d) { return d.priceData; });
}

bool RemoteOfferDescriptionDataModel::hasEnded() const {
    auto description = descriptionData();
    // A description without an offerId never ends, whatever its expiry date says. The answer is
    // also false until OnEnabled has found the timer.
    if (!description || description->offerId.empty() || !_syncTimer) return false;
    // The expiry moment itself counts as ended: with 1 left the offer still runs, with 0 it is
    // over.
    return TimerUtils::GetDuration(_syncTimer->now(), description->expiredAt) <= 0;
}

// The shop retires an offer at its expiry and then announces its change: the screen that shows the offer goes
// with it.
void RemoteOfferDescriptionDataModel::CheckEnded() {
    auto description = descriptionData();
    // The shop announces changes for other reasons too, such as counters, so the description
    // already reported is remembered and ended is raised once for it. The reference is weak and
    // does not keep an old description alive.
    if (!hasEnded() || _endedDescription.lock() == description) return;
    // Stored before the event is raised, so a listener that sets off another shop change does not
    // get the event a second time.
    _endedDescription = description;
    ended();
}

void RemoteOfferDescriptionDataModel::OnEnabled() {
    if (!_syncTimer)
        if (auto metaTimer = app::AppComponentRegistry::Get<MetaTimer>()) _syncTimer = metaTimer->timer();
    // ShopManager marks itself as changed after an expiry, so the check needs no timer event of
    // its own here. Without a shop, ended is not raised.
    if (auto shop = app::AppComponentRegistry::Get<ShopManager>())
        _shopSubscription = shop->changed.Subscribe([this] { CheckEnded(); });
    ItemModel::OnEnabled();
}

void RemoteOfferDescriptionDataModel::OnDisabled() {
    _shopSubscription.End();
    ItemModel::OnDisabled();
}

// The offer is bought as its product through the shop, so that the server charges and grants it; an offer
// that the server pushed without a product leads to the shop's offers. An offer that has ended is not sold.
void RemoteOfferDescriptionDataModel::Purchase() {
    auto description = descriptionData();
    auto shop = app::AppComponentRegistry::Get<ShopManager>();
    if (!description || !shop || hasEnded()) return;
    // shopItems holds only the product shown for each slot. An offer whose slot currently shows
    // another product is therefore not found, and the purchase falls through to the offers
    // category below.
    if (!description->offerId.empty())
        for (const auto& item : shop->shopItems())
            if (item->id() == description->offerId) {
                // The price is taken from the shop's product and not from the description, whose
                // priceData only serves the display.
                shop->PurchaseItem(item, server::TransactionContext{SPECIAL_OFFER_SOURCE});
                return;
            }
    ShopUIUtils::ShowShopScreenWithCategory(app::DBList::GetItem<ShopCategoryMap>()->offersCategoryInfo());
}

std::vector<std::shared_ptr<IShopProduct>> CurrencyLackResolveActivityModel::shopProducts() const {
    return Read(activity(), [](const CurrencyLackResolveActivity& a) { return a.shopProducts; });
}

std::shared_ptr<server::CurrencyPriceData> CurrencyLackResolveActivityModel::priceData() const {
    return Read(activity(), [](const CurrencyLackResolveActivity& a) { return a.priceData; });
}

void CurrencyLackResolveActivityModel::Cancel() {
    // The local pointer keeps the activity alive during the call, even if a listener to its
    // completion clears this model.
    if (auto current = activity()) current->Cancel();
}

void CurrencyLackResolveActivityModel::OnUpdateItem() {
    ItemModelIChangeable::OnUpdateItem();
    // Ended before the null check, so that a model that has lost its activity or got another one
    // no longer reports the outcome of the old one.
    _completedSubscription.End();
    auto current = activity();
    if (!current) return;
    _completedSubscription = current->completed.Subscribe([this](bool wasResolved) {
        // A covered price raises resolved and then completed; a cancel passes false and raises
        // only completed. Listeners to resolved thus run before those that act on the end of the
        // activity.
        if (wasResolved) resolved();
        completed();
    });
}

void CurrencyLackResolveActivityModel::OnClear() {
    ItemModelIChangeable::OnClear();
    // Without this the subscription would outlast the item, and the cleared model would still
    // raise its events when the old activity completes.
    _completedSubscription.End();
}

void ShopManagerModel::Describe(engine::TypeBuilder<ShopManagerModel>& type) {
    using M = ShopManagerModel;
    // The strings are the names by which the members are looked up, so renaming a C++ method is
    // harmless, but changing a string breaks whatever uses that name.
    type.Base<forms::ItemModelIChangeable>()
        .Property("manager", &M::manager)
        .Property("shopCategories", &M::shopCategories)
        .Property("crateCategory", &M::crateCategory)
        .Property("offersCategory", &M::offersCategory)
        .Property("hasClaimHint", &M::hasClaimHint)
        .Property("hasAnyHint", &M::hasAnyHint)
        .Property("hintState", &M::hintState);
}

void ShopCategoryEntryModel::Describe(engine::TypeBuilder<ShopCategoryEntryModel>& type) {
    using M = ShopCategoryEntryModel;
    type.Base<forms::ItemModelIChangeable>()
        .Property("entry", &M::entry)
        .Property("categoryInfo", &M::categoryInfo)
        .Property("shopItems", &M::shopItems)
        .Property("hasClaimHint", &M::hasClaimHint)
        .Method("OpenShop", &M::OpenShop);
}

void GameShopItemDataModel::Describe(engine::TypeBuilder<GameShopItemDataModel>& type) {
    using M = GameShopItemDataModel;
    type.Base<binding::ItemModel>()
        .Property("shopItemData", &M::shopItemData)
        .Property("id", &M::id)
        .Property("slotId", &M::slotId)
        .Property("price", &M::price)
        .Property("title", &M::title)
        .Method("Purchase", &M::Purchase);
}

void CurrencyShopItemDataModel::Describe(engine::TypeBuilder<CurrencyShopItemDataModel>& type) {
    using M = CurrencyShopItemDataModel;
    type.Base<binding::ItemModel>()
        .Property("shopItemData", &M::shopItemData)
        .Property("currencyInfo", &M::currencyInfo)
        .Property("amount", &M::amount)
        .Property("itemInfo", &M::itemInfo);
}

void CrateShopItemDataModel::Describe(engine::TypeBuilder<CrateShopItemDataModel>& type) {
    type.Base<binding::ItemModel>()
        .Property("shopProductDataItem", &CrateShopItemDataModel::shopProductDataItem)
        .Property("descriptionData", &CrateShopItemDataModel::descriptionData);
}

void ShopProductCooldownItemModel::Describe(engine::TypeBuilder<ShopProductCooldownItemModel>& type) {
    using M = ShopProductCooldownItemModel;
    type.Base<binding::ItemModel>()
        .Property("shopProduct", &M::shopProduct)
        .Property("commandItem", &M::commandItem)
        .Property("isUnlimited", &M::isUnlimited)
        .Property("requiredValue", &M::requiredValue)
        .Property("isFreeCooldown", &M::isFreeCooldown)
        .Property("currentValue", &M::currentValue)
        .Property("hasEnough", &M::hasEnough)
        .Property("nextValueTimeLeft", &M::nextValueTimeLeft)
        .Property("hasCooldown", &M::hasCooldown);
}

void SpecialOfferProductDataItemModel::Describe(engine::TypeBuilder<SpecialOfferProductDataItemModel>& type) {
    using M = SpecialOfferProductDataItemModel;
    type.Base<forms::ItemModelIChangeable>()
        .Property("productData", &M::productData)
        .Property("iconUrl", &M::iconUrl)
        .Property("imageUrl", &M::imageUrl)
        .Property("startedAt", &M::startedAt)
        .Property("expiredAt", &M::expiredAt)
        .Property("timeLeft", &M::timeLeft)
        .Property("timeLeftProgress", &M::timeLeftProgress)
        .Method("OpenOfferScreen", &M::OpenOfferScreen);
}

void RemoteOfferDescriptionDataModel::Describe(engine::TypeBuilder<RemoteOfferDescriptionDataModel>& type) {
    using M = RemoteOfferDescriptionDataModel;
    // ended is published next to hasEnded: the property gives the state at the time of reading,
    // while the event tells a screen that is already open.
    type.Base<binding::ItemModel>()
        .Property("descriptionData", &M::descriptionData)
        .Property("title", &M::title)
        .Property("imageUrl", &M::imageUrl)
        .Property("priceData", &M::priceData)
        .Property("hasPrice", &M::hasPrice)
        .Property("hasEnded", &M::hasEnded)
        .Method("Purchase", &M::Purchase)
        .Event("ended", &M::ended);
}

void CurrencyLackResolveActivityModel::Describe(engine::TypeBuilder<CurrencyLackResolveActivityModel>& type) {
    using M = CurrencyLackResolveActivityModel;
    // A screen that only has to close can listen to completed alone, as it comes with either
    // outcome; resolved is for what should follow a covered price.
    type.Base<forms::ItemModelIChangeable>()
        .Property("activity", &M::activity)
        .Property("shopProducts", &M::shopProducts)
        .Property("priceData", &M::priceData)
        .Method("Cancel", &M::Cancel)
        .Event("completed", &M::completed)
        .Event("resolved", &M::resolved);
}

}  // namespace mv8k::meta
