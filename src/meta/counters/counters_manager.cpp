/*
 * Keeps one pooled entry per server counter and wakes up when one refills. A reload goes to the
 * API, whose ReloadFromBucket hands the bucket's counters to SetCounters and then arms the events
 * with SetupTimers. When an event fires, OnTimerEvent marks the entries and the manager as changed
 * and arms the events again. The controller map, filled in OnConstruct, has to be ready before
 * SetCounters, because the entries take their controllers from it.
 */
#include "meta/counters/counters_manager.h"

#include "app/delayed_events/timer_delayed_event.h"
#include "app/features/app_node.h"
#include "engine/core/type_builder.h"
#include "foundation/pools/object_pool.h"
#include "meta/core/app_data_bucket_map.h"
#include "meta/counters/counter_data.h"
#include "meta/counters/counter_entry.h"
#include "meta/timer/meta_timer.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::meta {
namespace {

// Shared by every counters manager; a released entry keeps nothing of its counter.
foundation::ObjectPool<CounterEntry>& EntryPool() {
    static foundation::ObjectPool<CounterEntry> pool({}, [](CounterEntry& entry) {
        entry.id.clear();
        entry.counterData = nullptr;
        entry.counterController = nullptr;
    });
    return pool;
}

}  // namespace

void ServerMetaCountersApi::ReloadFromBucket(CountersManager& manager) {
    CountersManager::CounterList counters;
    if (auto bucket = AppDataBucketMap::metaBucket())
        for (const auto& item : bucket->GetItems())
            if (auto* counter = dynamic_cast<const PeriodicCounterDataItem*>(item.get()))
                counters.emplace_back(counter->id(), counter->counterData);
    // Also runs with an empty list when there is no bucket, which removes the old entries. The
    // timers come second because they are computed from the entries just set.
    manager.SetCounters(counters);
    manager.SetupTimers();
}

void CountersManager::OnConstruct() {
    auto self = node();
    _countersApi = self->GetComponent<IMetaCountersApi>();
    auto metaTimer = self->GetComponent<MetaTimer>();
    engine::Check(_countersApi && metaTimer, "The counters need their API and the meta timer");
    _syncTimer = metaTimer->timer();
    // The map is keyed by data class, so a new kind of counter needs its own proxy here, or its
    // entries stay invalid and read 0.
    _controllerMap.Set<PeriodicCounterData>(std::make_shared<ProxyCounterController<PeriodicCounterData>>(
        std::make_shared<PeriodicCounterController>(_syncTimer)));
    _delayedEventController = self->GetComponent<app::IDelayedEventController>();
    if (_delayedEventController) _delayedEventContainer = _delayedEventController->RegisterEventContainer();
}

void CountersManager::OnDeconstruct() {
    // Events stop before the entries return to the pool, which is shared and outlives this
    // manager.
    StopTimers();
    if (_delayedEventController) _delayedEventController->UnregisterEventContainer(_delayedEventContainer);
    _delayedEventController = nullptr;
    ReleaseEntries();
    _controllerMap.Clear();
    _countersApi = nullptr;
}

std::shared_ptr<CounterEntry> CountersManager::GetCounterEntry(std::string_view counterId) const {
    for (const auto& entry : _entries)
        if (entry->id == counterId) return entry;
    return nullptr;
}

std::shared_ptr<IAnyCounterController> CountersManager::GetCounterController(const ICounterData& counterData) const {
    return _controllerMap.GetFor(counterData);
}

void CountersManager::SetCounters(const CounterList& counters) {
    ReleaseEntries();
    for (const auto& [id, data] : counters) {
        auto entry = EntryPool().Get();
        entry->id = id;
        entry->counterData = data;
        entry->counterController = data ? GetCounterController(*data) : nullptr;
        // A pooled entry may have served another counter before, so its event is cleared and gets
        // this manager's timer and handler anew.
        entry->updateEvent.Clear();
        entry->updateEvent.timer = _syncTimer;
        // The manager owns the entry and the entry owns this handler, so a strong pointer here
        // would form a cycle.
        entry->updateEvent.eventHandler = [weak = weak_from_this()] {
            if (auto manager = weak.lock()) manager->OnTimerEvent();
        };
        _entries.push_back(std::move(entry));
    }
}

void CountersManager::SetupTimers() {
    StopTimers();
    if (!_delayedEventContainer) return;
    for (const auto& entry : _entries) {
        entry->updateEvent.SetDate(std::optional<engine::DateTime>(entry->GetNextTickDate()));
        std::shared_ptr<app::TimerDelayedEvent> delayedEvent;
        // A full counter's next tick is the present moment, so its event counts as done and none
        // is added.
        if (!entry->updateEvent.isDone() && entry->updateEvent.CreateDelayedEvent(delayedEvent))
            _delayedEventContainer->AddEvent(std::move(delayedEvent));
    }
}

void CountersManager::StopTimers() {
    if (_delayedEventContainer) _delayedEventContainer->Clear();
}

void CountersManager::OnTimerEvent() {
    StopTimers();
    // The loop runs over a copy because a listener may call SetCounters, which empties and refills
    // _entries.
    for (const auto& entry : std::vector<std::shared_ptr<CounterEntry>>(_entries)) entry->MarkAsChanged();
    MarkAsChanged();
    // Armed only after the notifications, so the dates are taken from the counters as the
    // listeners left them.
    SetupTimers();
}

void CountersManager::ReleaseEntries() {
    for (auto& entry : _entries) {
        entry->ResetBase();
        entry->updateEvent.Reset();
        EntryPool().Release(std::move(entry));
    }
    _entries.clear();
}

void CountersManager::Clear() {
    ReleaseEntries();
    if (_countersApi) _countersApi->Clear();
}

std::shared_ptr<foundation::IAsyncJob<bool>> CountersManager::Reload(const server::DataObserverInput& input) {
    return _countersApi->Reload(input, *this);
}

void CountersManager::Describe(engine::TypeBuilder<CountersManager>& type) {
    type.Base<app::AppComponent>();
}

void MetaCountersFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    // The API is added ahead of the manager, whose OnConstruct insists on finding it.
    AddComponent(std::make_shared<ServerMetaCountersApi>());
    AddComponent(std::make_shared<CountersManager>());
}

void MetaCountersFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    server::FeatureItems()
        .Item<PeriodicCounterDataItemSerializer>("PeriodicCounter")
        .Command<PeriodicCounterDataCommandItemSerializer>("periodicCounterValuePrice")
        .SetupRuntimeMeta(settings);
}

void MetaCountersFeature::Describe(engine::TypeBuilder<MetaCountersFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::meta
