#pragma once

#include <memory>
#include <vector>

#include "app/components/app_component.h"
#include "app/delayed_events/delayed_event.h"
#include "meta/core/game_api.h"
#include "server/data/buckets/data_observer.h"
#include "server/data/buckets/generic_data_item_storage.h"
#include "server/data/commands/price_data.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::app {
class IDelayedEventController;
class ISyncTimer;
}  // namespace mv8k::app

namespace mv8k::meta {

class CurrencyEntry;
class ICurrencyData;
class CurrenciesManager;

class ICurrenciesApi : public IGameApi, public server::IDataObserverTranslator<CurrenciesManager> {};

// Rebuilds the snapshots from the bucket "meta"; an item that names no currency record is skipped.
class ServerCurrenciesApi : public server::ObserverServerApiBase<CurrenciesManager>, public ICurrenciesApi {
public:
    void Clear() override {}
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        CurrenciesManager& manager) override {
        return ObserverServerApiBase::Reload(input, manager);
    }
    void ReloadFromBucket(CurrenciesManager& manager) override;
};

// One live entry per currency record of the database; balances come only from the server.
class CurrenciesManager : public app::AppComponent,
                          public server::IDataObserver,
                          public std::enable_shared_from_this<CurrenciesManager> {
public:
    const std::vector<std::shared_ptr<CurrencyEntry>>& currencies() const { return _currencies; }
    std::shared_ptr<CurrencyEntry> FindCurrencyEntry(const server::ICurrencyInfo* info) const;
    int32_t GetCurrencyValue(const server::ICurrencyInfo* info) const;
    std::shared_ptr<ICurrencyData> GetCurrency(const server::ICurrencyInfo* info) const;
    void SetCurrency(const server::ICurrencyInfo* info, std::shared_ptr<ICurrencyData> data);

    // One timer for each refilling balance below its maximum that grows at all, at its next whole unit.
    void SetupTimers();
    void StopTimers();

    void Clear() override;
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input) override;

    static void Describe(engine::TypeBuilder<CurrenciesManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void OnTimerEvent();

    std::shared_ptr<ICurrenciesApi> _currenciesApi;
    std::vector<std::shared_ptr<CurrencyEntry>> _currencies;
    std::shared_ptr<const app::ISyncTimer> _syncTimer;
    std::shared_ptr<app::IDelayedEventController> _delayedEventController;
    std::shared_ptr<app::IDelayedEventContainer> _delayedEventContainer;
};

}  // namespace mv8k::meta
