#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/components/app_component.h"
#include "app/delayed_events/delayed_event.h"
#include "app/features/asset_feature.h"
#include "app/proxy_map/proxy_controller_map.h"
#include "meta/core/game_api.h"
#include "meta/counters/counter_controllers.h"
#include "server/data/buckets/data_observer.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::app {
class IDelayedEventController;
class ISyncTimer;
}  // namespace mv8k::app

namespace mv8k::meta {

class CounterEntry;
class CountersManager;

class IMetaCountersApi : public IGameApi, public server::IDataObserverTranslator<CountersManager> {};

// Rebuilds the counters from the "PeriodicCounter" items of the bucket "meta", in bucket order.
class ServerMetaCountersApi : public server::ObserverServerApiBase<CountersManager>, public IMetaCountersApi {
public:
    void Clear() override {}
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        CountersManager& manager) override {
        return ObserverServerApiBase::Reload(input, manager);
    }
    void ReloadFromBucket(CountersManager& manager) override;
};

// The server's counters as the client reads them; it never changes one. It wakes up at the next refill of
// any counter, so that views of the counters redraw.
class CountersManager : public app::AppComponent,
                        public server::IDataObserver,
                        public std::enable_shared_from_this<CountersManager> {
public:
    using CounterList = std::vector<std::pair<std::string, std::shared_ptr<ICounterData>>>;

    const std::vector<std::shared_ptr<CounterEntry>>& entries() const { return _entries; }
    // The first entry of exactly that id; none when the server sent no such counter.
    std::shared_ptr<CounterEntry> GetCounterEntry(std::string_view counterId) const;
    // The controller of the data's exact class; none, with an error logged, for a class without one.
    std::shared_ptr<IAnyCounterController> GetCounterController(const ICounterData& counterData) const;

    // Replaces every entry by one per counter, in this order.
    void SetCounters(const CounterList& counters);
    // One delayed event at the next refill of each counter below its maximum.
    void SetupTimers();
    void StopTimers();

    void Clear() override;
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input) override;

    static void Describe(engine::TypeBuilder<CountersManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void ReleaseEntries();
    void OnTimerEvent();

    std::shared_ptr<IMetaCountersApi> _countersApi;
    app::ProxyControllerMap<IAnyCounterController, ICounterData> _controllerMap;
    std::vector<std::shared_ptr<CounterEntry>> _entries;
    std::shared_ptr<const app::ISyncTimer> _syncTimer;
    std::shared_ptr<app::IDelayedEventController> _delayedEventController;
    std::shared_ptr<app::IDelayedEventContainer> _delayedEventContainer;
};

// "PeriodicCounter" items and "periodicCounterValuePrice" command items, then the counters' API and manager.
class MetaCountersFeature : public app::AssetFeature, public server::IRuntimeMetaSettingsProvider {
public:
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;

    static void Describe(engine::TypeBuilder<MetaCountersFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::meta
