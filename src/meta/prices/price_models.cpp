/*
 * Exposes prices to bound views and guards purchases with a price check. The display models ask
 * the registered spend controller about their price, or read the currency fields directly. The
 * purchase models and the button share one path: Purchase calls CheckPrice, which passes the price
 * and a transaction context to PriceUtils, and the purchase messages go out only if that returns
 * true. None of these classes calls Spend itself.
 */
#include "meta/prices/price_models.h"

#include "app/components/app_component_registry.h"
#include "app/events/game_events_registry.h"
#include "engine/core/type_builder.h"
#include "meta/prices/price_managers.h"
#include "meta/prices/price_utils.h"

namespace mv8k::meta {
namespace {

// Looked up by interface on each call, so the models keep no pointer to the manager and work with
// whichever one is registered at that moment.
std::shared_ptr<IAnyPriceSpendController> SpendController() {
    return app::AppComponentRegistry::Get<IAnyPriceSpendController>();
}

void Send(std::vector<binding::MessageDelegate>& messages) {
    binding::MessageDelegateUtils::Invoke(std::span<binding::MessageDelegate>(messages));
}

}  // namespace

// False also without a price or a controller. The same holds for isCostly and canSpend, so a view
// cannot read one flag as the negation of another.
bool PriceDataModel::isFree() const {
    auto price = priceDataBase();
    auto controller = SpendController();
    return price && controller && controller->IsFree(*price);
}

bool PriceDataModel::isCostly() const {
    auto price = priceDataBase();
    auto controller = SpendController();
    return price && controller && controller->IsCostly(*price);
}

bool PriceDataModel::canSpend() const {
    auto price = priceDataBase();
    auto controller = SpendController();
    return price && controller && controller->CanAfford(*price);
}

std::string PriceDataModel::title() const {
    std::string text;
    auto price = priceDataBase();
    auto controller = SpendController();
    // The text counts only when the controller returns true; otherwise the title is empty, even if
    // something was written to it.
    if (price && controller && controller->GetTitle(*price, text)) return text;
    return {};
}

// Null for a price of another kind, such as a free one, as well as for no price at all.
std::shared_ptr<server::ICurrencyInfo> PriceDataModel::currencyInfo() const {
    auto currency = std::dynamic_pointer_cast<server::CurrencyPriceData>(priceDataBase());
    return currency ? currency->currencyInfo : nullptr;
}

// 0 does not prove a currency price of zero: a price of another kind gives the same number.
int32_t PriceDataModel::amount() const {
    auto currency = std::dynamic_pointer_cast<server::CurrencyPriceData>(priceDataBase());
    return currency ? currency->amount : 0;
}

void PriceDataModel::OnEnabled() {
    ItemModel::OnEnabled();
    // Subscribed only while enabled; OnDisabled ends the subscriptions before the base class shuts
    // down, in the reverse order.
    _gameEvents += app::GameEventsRegistry::Subscribe<app::PriceStateChangedGameEventData>(*this);
}

void PriceDataModel::OnDisabled() {
    _gameEvents.Clear();
    ItemModel::OnDisabled();
}

// The price is already typed here, so only null has to be ruled out and no cast is needed.
std::shared_ptr<server::ICurrencyInfo> CurrencyPriceDataModel::currencyInfo() const {
    auto data = price();
    return data ? data->currencyInfo : nullptr;
}

int32_t CurrencyPriceDataModel::amount() const {
    auto data = price();
    return data ? data->amount : 0;
}

void PriceDataPurchaseModel::Purchase() {
    if (CheckPrice()) SendPurchaseEvent();
}

// No price counts as passed, so Purchase then sends its messages without asking PriceUtils.
bool PriceDataPurchaseModel::CheckPrice() {
    auto price = priceData();
    return !price || PriceUtils::CheckAndResolvePrice(price, PriceUtils::TransactionContextOf(*this));
}

void PriceDataPurchaseModel::SendPurchaseEvent() {
    Send(_purchaseEvent);
}

// Null can mean that there is no multi price or that it has no main part.
std::shared_ptr<server::IPriceData> MultiPriceDataPurchaseModel::mainPriceData() const {
    auto data = multiPriceData();
    return data ? data->mainPriceData : nullptr;
}

std::shared_ptr<server::IPriceData> MultiPriceDataPurchaseModel::secondaryPriceData() const {
    auto data = multiPriceData();
    return data ? data->secondaryPriceData : nullptr;
}

void MultiPriceDataPurchaseModel::Purchase() {
    if (CheckPrice()) SendPurchaseEvent();
}

// Both parts go to PriceUtils together as one multi price, in a single check.
bool MultiPriceDataPurchaseModel::CheckPrice() {
    auto data = multiPriceData();
    return !data || PriceUtils::CheckAndResolvePrice(*data, PriceUtils::TransactionContextOf(*this));
}

void MultiPriceDataPurchaseModel::SendPurchaseEvent() {
    Send(_purchaseEvent);
}

// The property is initialized on first use, so the button works without a separate setup call. If
// that fails, the price is the shared free one, which still goes through the check; a bound
// property that holds null skips it.
std::shared_ptr<server::IPriceData> PurchaseButton::price() {
    if (!_priceProperty.isInitialized() && !_priceProperty.Initialize<std::shared_ptr<server::IPriceData>>(true))
        return server::FreePriceData::instance();
    return _priceProperty.GetValue<std::shared_ptr<server::IPriceData>>();
}

void PurchaseButton::Purchase() {
    if (CheckPrice()) SendPurchaseEvent();
}

bool PurchaseButton::CheckPrice() {
    auto current = price();
    return !current || PriceUtils::CheckAndResolvePrice(current, PriceUtils::TransactionContextOf(*this));
}

void PurchaseButton::SendPurchaseEvent() {
    Send(_purchaseMessages);
}

// Only Purchase is exposed as a method, so a binding to the button always passes the price check.
void PurchaseButton::Describe(engine::TypeBuilder<PurchaseButton>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_priceProperty", &PurchaseButton::_priceProperty)
        .Field("_purchaseMessages", &PurchaseButton::_purchaseMessages)
        .Method("Purchase", &PurchaseButton::Purchase);
}

void PriceDataModel::Describe(engine::TypeBuilder<PriceDataModel>& type) {
    type.Base<binding::ItemModel>()
        .Property("priceDataBase", &PriceDataModel::priceDataBase)
        .Property("isFree", &PriceDataModel::isFree)
        .Property("isCostly", &PriceDataModel::isCostly)
        .Property("canSpend", &PriceDataModel::canSpend)
        .Property("title", &PriceDataModel::title)
        .Property("currencyInfo", &PriceDataModel::currencyInfo)
        .Property("amount", &PriceDataModel::amount);
}

void CurrencyPriceDataModel::Describe(engine::TypeBuilder<CurrencyPriceDataModel>& type) {
    type.Base<binding::ItemModel>()
        .Property("price", &CurrencyPriceDataModel::price)
        .Property("currencyInfo", &CurrencyPriceDataModel::currencyInfo)
        .Property("amount", &CurrencyPriceDataModel::amount);
}

// The two halves of Purchase are exposed as well. A binding that calls SendPurchaseEvent directly
// sends the messages with no price check, so it should follow a successful CheckPrice.
void PriceDataPurchaseModel::Describe(engine::TypeBuilder<PriceDataPurchaseModel>& type) {
    type.Base<binding::ItemModel>()
        .Field("_purchaseEvent", &PriceDataPurchaseModel::_purchaseEvent)
        .Property("priceData", &PriceDataPurchaseModel::priceData)
        .Method("Purchase", &PriceDataPurchaseModel::Purchase)
        .Method("CheckPrice", &PriceDataPurchaseModel::CheckPrice)
        .Method("SendPurchaseEvent", &PriceDataPurchaseModel::SendPurchaseEvent);
}

void MultiPriceDataPurchaseModel::Describe(engine::TypeBuilder<MultiPriceDataPurchaseModel>& type) {
    type.Base<binding::ItemModel>()
        .Field("_purchaseEvent", &MultiPriceDataPurchaseModel::_purchaseEvent)
        .Property("multiPriceData", &MultiPriceDataPurchaseModel::multiPriceData)
        .Property("mainPriceData", &MultiPriceDataPurchaseModel::mainPriceData)
        .Property("secondaryPriceData", &MultiPriceDataPurchaseModel::secondaryPriceData)
        .Method("Purchase", &MultiPriceDataPurchaseModel::Purchase)
        .Method("CheckPrice", &MultiPriceDataPurchaseModel::CheckPrice)
        .Method("SendPurchaseEvent", &MultiPriceDataPurchaseModel::SendPurchaseEvent);
}

}  // namespace mv8k::meta
