/*
 * Decides which local notifications are due and after how many seconds each fires. A concrete
 * CreateNotification clears the output, works out a delay, where needed from managers found in the
 * component registry, and passes it to CreateNotificationIn, which refuses a delay of 0 or less.
 * Moments in time become delays through GetTimeLeft. A false result can mean that there is nothing
 * to announce or that a manager or record was not found.
 */
#include "meta/notifications/notification_records.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "app/db/db_reference_fields.h"
#include "app/db/db_text_utils.h"
#include "engine/core/type_builder.h"
#include "meta/counters/counter_entry.h"
#include "meta/counters/counters_manager.h"
#include "meta/crates/crate_records.h"
#include "meta/currencies/currencies_manager.h"
#include "meta/currencies/currency_entry.h"
#include "meta/currencies/currency_records.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/shop_products.h"
#include "meta/timer/meta_timer.h"

namespace mv8k::meta {

void NotificationChannelInfo::Describe(engine::TypeBuilder<NotificationChannelInfo>& type) {
    type.Base<app::DBItem>();
}

std::string NotificationInfo::GetChannelId() const {
    // An unresolved channel gives an empty id; the notification is still created.
    auto channel = app::DBItemReferenceUtils::Get(_channelReference);
    return channel ? channel->name() : std::string();
}

NotificationData NotificationInfo::CreateNotificationIn(float seconds) const {
    // The values are matched to the fields of NotificationData by position. Title and text are
    // both strings, so swapping them would still compile.
    return {name(), GetChannelId(), seconds, app::DBTextUtils::GetText(*this, "Title"),
            app::DBTextUtils::GetText(*this, "Text")};
}

bool NotificationInfo::CreateNotificationIn(float seconds, NotificationData& data) const {
    // Zero is refused too, which is how GetTimeLeft's 0 for a moment already reached turns into no
    // notification.
    if (seconds <= 0) return false;
    data = CreateNotificationIn(seconds);
    return true;
}

bool NotificationInfo::CreateNotificationAt(engine::DateTime at, NotificationData& data) const {
    return CreateNotificationIn(GetTimeLeft(at), data);
}

float NotificationInfo::GetTimeLeft(engine::DateTime at) {
    auto metaTimer = app::AppComponentRegistry::Get<MetaTimer>();
    if (!metaTimer || !metaTimer->timer()) return 0;
    // A moment 90 seconds ahead gives 90; one 60 seconds past gives -60 and is returned as 0.
    const double seconds = (at - metaTimer->timer()->now()).totalSeconds();
    return seconds > 0 ? static_cast<float>(seconds) : 0;
}

void NotificationInfo::Describe(engine::TypeBuilder<NotificationInfo>& type) {
    type.Base<app::DBItem>();
    app::ReferenceField(type, "_channelReference", &NotificationInfo::_channelReference);
}

bool TestNotificationInfo::CreateNotification(NotificationData& data) const {
    data = {};
    return CreateNotificationIn(_delay, data);
}

void TestNotificationInfo::Describe(engine::TypeBuilder<TestNotificationInfo>& type) {
    type.Base<NotificationInfo>().Field("_delay", &TestNotificationInfo::_delay);
}

bool EnergyNotificationInfo::CreateNotification(NotificationData& data) const {
    data = {};
    auto currencies = app::AppComponentRegistry::Get<CurrenciesManager>();
    auto map = app::DBList::GetItem<CurrencyMap>();
    if (!currencies || !map) return false;
    auto info = map->energyCurrencyInfo();
    auto entry = info ? currencies->FindCurrencyEntry(info.get()) : nullptr;
    // The limit is inclusive: with the default of 2, an energy of 2 goes on to the refill date and
    // 3 yields nothing.
    if (!entry || !entry->currencyData || entry->currentValue() > energyRemaining) return false;
    return CreateNotificationAt(entry->GetRefillDate(), data);
}

void EnergyNotificationInfo::Describe(engine::TypeBuilder<EnergyNotificationInfo>& type) {
    type.Base<NotificationInfo>().Field("energyRemaining", &EnergyNotificationInfo::energyRemaining);
}

std::shared_ptr<ShopProductDataItemBase> FreeCrateNotificationInfo::FindCrateProduct(const ShopManager& shop,
                                                                                     const CrateInfo& crate) {
    // Products of other kinds fail the cast and are passed over. Crates are compared by address,
    // so a product matches only if it points to the very same record object. A matching product
    // without a cooldown counter does not end the search, as a later one may have it.
    for (const auto& item : shop.shopItems()) {
        auto product = std::dynamic_pointer_cast<CrateShopProductDataItem>(item);
        if (product && product->descriptionData && product->descriptionData->crateInfo.get() == &crate &&
            product->cooldownCounter)
            return product;
    }
    return nullptr;
}

bool FreeCrateNotificationInfo::GetCrateProductLeftTime(const ShopProductDataItemBase& product,
                                                        const CountersManager& counters, float& seconds) {
    seconds = 0;
    if (!product.cooldownCounter) return false;
    auto entry = counters.GetCounterEntry(product.cooldownCounter->counterId);
    if (!entry) return false;
    // An entry gives true even with 0 seconds left. ClaimFreeCrateNotificationInfo depends on this
    // to tell a finished cooldown from a counter without an entry.
    seconds = GetTimeLeft(entry->GetNextTickDate());
    return true;
}

bool FreeCrateNotificationInfo::FindCooldown(float& seconds) const {
    auto shop = app::AppComponentRegistry::Get<ShopManager>();
    auto counters = app::AppComponentRegistry::Get<CountersManager>();
    auto crate = app::DBItemReferenceUtils::Get<CrateInfo>(_crateReference);
    if (!shop || !counters || !crate) return false;
    auto product = FindCrateProduct(*shop, *crate);
    return product && GetCrateProductLeftTime(*product, *counters, seconds);
}

bool FreeCrateNotificationInfo::CreateNotification(NotificationData& data) const {
    data = {};
    float seconds = 0;
    // With 3600 seconds left it fires in 3600; with 0 left CreateNotificationIn refuses and
    // nothing is yielded.
    return FindCooldown(seconds) && CreateNotificationIn(seconds, data);
}

void FreeCrateNotificationInfo::Describe(engine::TypeBuilder<FreeCrateNotificationInfo>& type) {
    type.Base<NotificationInfo>();
    app::ReferenceField(type, "_crateReference", &FreeCrateNotificationInfo::_crateReference);
}

bool ClaimFreeCrateNotificationInfo::CreateNotification(NotificationData& data) const {
    data = {};
    float seconds = 0;
    // The reverse of the base record's case: 120 seconds left yields nothing, 0 left yields a
    // notification after `delay`, 30 by default. For the same crate and remaining time the two
    // records exclude each other.
    if (!FindCooldown(seconds) || seconds > 0) return false;
    return CreateNotificationIn(delay, data);
}

void ClaimFreeCrateNotificationInfo::Describe(engine::TypeBuilder<ClaimFreeCrateNotificationInfo>& type) {
    type.Base<FreeCrateNotificationInfo>().Field("delay", &ClaimFreeCrateNotificationInfo::delay);
}

}  // namespace mv8k::meta
