#pragma once

#include <memory>
#include <string>

#include "app/timing/sync_timer.h"
#include "engine/core/time/date_time.h"
#include "meta/currencies/currency_controllers.h"
#include "server/data/buckets/entry_base.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

class CurrenciesManager;

// The live view of one currency; every value is computed on access.
class CurrencyEntry : public server::EntryBase {
public:
    std::weak_ptr<CurrenciesManager> manager;
    std::shared_ptr<IAnyCurrencyController> currencyController;
    std::shared_ptr<IAnyCurrencyFillController> fillController;
    std::shared_ptr<const app::ISyncTimer> timer;
    std::shared_ptr<server::ICurrencyInfo> info;
    std::shared_ptr<ICurrencyData> currencyData;  // none until the server has sent this currency
    bool isContextCurrency = false;

    int32_t currentValue() const;
    int32_t maxValue() const;
    bool emptyValue() const { return currentValue() <= 0; }
    std::string formattedValue() const;
    bool isUnlimited() const;
    engine::DateTime GetNextTickDate() const;
    engine::DateTime GetRefillDate() const;
    // Seconds to the next tick; 0 once it has passed.
    float GetNextTickRemain() const;

    static void Describe(engine::TypeBuilder<CurrencyEntry>& type);
};

}  // namespace mv8k::meta
