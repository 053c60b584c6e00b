/*
 * Keeps one entry for each currency record and fills it from the server's data. A reload copies
 * the bucket's items into the entries and then plans timers for the currencies that refill with
 * time. When a timer fires, the entries are marked as changed and the timers are planned again, so
 * shown values move on without new server data. The entries exist from OnConstruct to
 * OnDeconstruct, and currency calls need to fall between the two.
 */
#include "meta/currencies/currencies_manager.h"

#include "app/db/db_list.h"
#include "app/delayed_events/timer_delayed_event.h"
#include "app/features/app_node.h"
#include "engine/core/type_builder.h"
#include "meta/core/app_data_bucket_map.h"
#include "meta/currencies/currency_data.h"
#include "meta/currencies/currency_entry.h"
#include "meta/currencies/currency_records.h"
#include "meta/timer/meta_timer.h"

namespace mv8k::meta {
namespace {

// Copies the item's values into a separate object, so the entry doesn't depend on the bucket's
// item. An item of neither kind gives null.
std::shared_ptr<ICurrencyData> Snapshot(const server::IDataItem& item) {
    if (auto* simple = dynamic_cast<const SimpleCurrencyDataItem*>(&item)) {
        auto data = std::make_shared<SimpleCurrencyData>();
        data->currencyValue = simple->value;
        return data;
    }
    if (auto* fillable = dynamic_cast<const FillableCurrencyDataItem*>(&item)) {
        auto data = std::make_shared<FillableCurrencyData>();
        data->baseFillValue = fillable->baseValue;
        data->baseFillDate = fillable->baseDate;
        data->fillRate = fillable->fillRate;
        data->maxValue = fillable->maxValue;
        data->isUnlimited = fillable->isUnlimited;
        return data;
    }
    return nullptr;
}

}  // namespace

// Items that aren't currencies or have no record are passed over. A currency absent from the
// bucket keeps the data it had.
void ServerCurrenciesApi::ReloadFromBucket(CurrenciesManager& manager) {
    if (auto bucket = AppDataBucketMap::metaBucket())
        for (const auto& item : bucket->GetItems()) {
            if (!dynamic_cast<const ICurrencyDataItem*>(item.get())) continue;
            auto info = app::DBList::GetItem<CurrencyInfo>(item->id());
            if (!info) continue;
            manager.SetCurrency(info.get(), Snapshot(*item));
        }
    // Runs after the loop, as the timers depend on the new values, and also when there is no
    // bucket.
    manager.SetupTimers();
}

void CurrenciesManager::OnConstruct() {
    auto self = node();
    _currenciesApi = self->GetComponent<ICurrenciesApi>();
    auto controller = self->GetComponent<RootCurrencyController>();
    auto metaTimer = self->GetComponent<MetaTimer>();
    engine::Check(controller && metaTimer, "The currencies need their controller and the meta timer");
    _syncTimer = metaTimer->timer();
    for (const auto& info : app::DBList::GetItems<CurrencyInfo>()) {
        auto entry = std::make_shared<CurrencyEntry>();
        // A weak pointer, since the manager owns the entries and a shared one would keep both
        // alive in a cycle.
        entry->manager = weak_from_this();
        entry->currencyController = controller;
        entry->fillController = controller;
        entry->timer = _syncTimer;
        entry->info = info;
        entry->isContextCurrency = info->isContextCurrency();
        _currencies.push_back(std::move(entry));
    }
    _delayedEventController = self->GetComponent<app::IDelayedEventController>();
    if (_delayedEventController) _delayedEventContainer = _delayedEventController->RegisterEventContainer();
}

// Timers stop first, because their actions hold a bare pointer to this manager.
void CurrenciesManager::OnDeconstruct() {
    StopTimers();
    if (_delayedEventController) _delayedEventController->UnregisterEventContainer(_delayedEventContainer);
    _delayedEventController = nullptr;
    _currencies.clear();
    _currenciesApi = nullptr;
}

// Compares record addresses, not ids, so the caller must pass the record held by the database
// list. Null or an unknown record gives null.
std::shared_ptr<CurrencyEntry> CurrenciesManager::FindCurrencyEntry(const server::ICurrencyInfo* info) const {
    if (!info) return nullptr;
    for (const auto& entry : _currencies)
        if (entry->info.get() == info) return entry;
    return nullptr;
}

// Returns 0 for an unknown currency, the same as for an empty balance.
int32_t CurrenciesManager::GetCurrencyValue(const server::ICurrencyInfo* info) const {
    auto entry = FindCurrencyEntry(info);
    return entry ? entry->currentValue() : 0;
}

std::shared_ptr<ICurrencyData> CurrenciesManager::GetCurrency(const server::ICurrencyInfo* info) const {
    auto entry = FindCurrencyEntry(info);
    return entry ? entry->currencyData : nullptr;
}

// Replaces the data and tells the entry's listeners. It plans no timers, so a caller that changes
// a refilling currency follows with SetupTimers, as ReloadFromBucket does.
void CurrenciesManager::SetCurrency(const server::ICurrencyInfo* info, std::shared_ptr<ICurrencyData> data) {
    auto entry = FindCurrencyEntry(info);
    if (!entry) return;
    entry->currencyData = std::move(data);
    entry->MarkAsChanged();
}

// Starts from an empty container, so repeated calls don't pile up events. Each currency that has a
// positive fill rate and is below its maximum gets one event at its next tick. At 3 of 5 it gets
// one; at 5 of 5 it gets none.
void CurrenciesManager::SetupTimers() {
    StopTimers();
    if (!_delayedEventContainer) return;
    for (const auto& entry : _currencies) {
        auto* fillable = dynamic_cast<const FillableCurrencyData*>(entry->currencyData.get());
        if (!fillable || !(fillable->fillRate > 0) || entry->currentValue() >= entry->maxValue()) continue;
        auto delayedEvent = app::TimerDelayedEvent::Get();
        delayedEvent->syncTimer = _syncTimer;
        delayedEvent->eventAt = entry->GetNextTickDate();
        delayedEvent->eventAction = [this] { OnTimerEvent(); };
        _delayedEventContainer->AddEvent(std::move(delayedEvent));
    }
}

void CurrenciesManager::StopTimers() {
    if (_delayedEventContainer) _delayedEventContainer->Clear();
}

// One due event refreshes all entries and replaces all waiting events. With two currencies due in
// 10 and 60 seconds, the first firing drops both events and plans new ones from the values at that
// time.
void CurrenciesManager::OnTimerEvent() {
    StopTimers();
    // Walks a copy of the list, so a listener that changes _currencies can't upset the loop.
    for (const auto& entry : std::vector<std::shared_ptr<CurrencyEntry>>(_currencies)) entry->MarkAsChanged();
    SetupTimers();
}

// Drops the values but keeps the entries, so those who hold an entry stay attached for the next
// reload. The entries aren't marked as changed here.
void CurrenciesManager::Clear() {
    for (const auto& entry : _currencies) entry->currencyData = nullptr;
    if (_currenciesApi) _currenciesApi->Clear();
}

// Needs the api that OnConstruct looks up. The manager passes itself along so that the api can
// write the values back through SetCurrency.
std::shared_ptr<foundation::IAsyncJob<bool>> CurrenciesManager::Reload(const server::DataObserverInput& input) {
    return _currenciesApi->Reload(input, *this);
}

void CurrenciesManager::Describe(engine::TypeBuilder<CurrenciesManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::meta
