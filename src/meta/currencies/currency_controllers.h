/*
 * Defines how currency snapshots are turned into the values and dates that the client shows. Two
 * templates set the contract, one for values and one for refill dates; the typed controllers fill
 * it in for one snapshot class each, and RootCurrencyController does so for the base class
 * ICurrencyData, so that callers need not know the kind. The snapshot is passed into each call and
 * no controller keeps it. A further kind of balance needs a snapshot class, a controller and a
 * branch in the root's methods.
 */
#pragma once

#include <memory>
#include <string>

#include "app/components/app_component.h"
#include "app/timing/sync_timer.h"
#include "engine/core/time/date_time.h"
#include "meta/currencies/currency_data.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// T is the snapshot class that the controller reads: a concrete one for a typed controller,
// ICurrencyData for the one that dispatches.
template <class T>
class ICurrencyController {
public:
    virtual ~ICurrencyController() = default;
    virtual int32_t GetCurrentValue(const T& data) = 0;
    virtual int32_t GetMaxValue(const T& data) = 0;
    virtual std::string GetFormattedValue(const T& data) = 0;
    virtual bool IsUnlimited(const T& data) = 0;
};

// Separate from the value interface, so a plain balance, which has no refill, need not supply
// dates.
template <class T>
class ICurrencyFillController {
public:
    virtual ~ICurrencyFillController() = default;
    virtual engine::DateTime GetNextTickDate(const T& data) = 0;
    virtual engine::DateTime GetFullDate(const T& data) = 0;
};

using IAnyCurrencyController = ICurrencyController<ICurrencyData>;
using IAnyCurrencyFillController = ICurrencyFillController<ICurrencyData>;

class SimpleCurrencyController final : public ICurrencyController<SimpleCurrencyData> {
public:
    int32_t GetCurrentValue(const SimpleCurrencyData& data) override { return data.currencyValue; }
    // A plain balance has no cap of its own, so the largest int32_t stands for the maximum.
    int32_t GetMaxValue(const SimpleCurrencyData&) override { return 2147483647; }
    // "N0": 1500 reads 1,500.
    std::string GetFormattedValue(const SimpleCurrencyData& data) override;
    bool IsUnlimited(const SimpleCurrencyData&) override { return false; }
};

// The arithmetic of a refilling balance on the meta clock; nothing is cached.
class FillableCurrencyController final : public ICurrencyController<FillableCurrencyData>,
                                         public ICurrencyFillController<FillableCurrencyData> {
public:
    // Static functions that take the clock as an argument and so need no controller. The balance
    // stays an unrounded float here; GetCurrentValue cuts it to whole units.
    struct Utils {
        static float GetElapsed(const app::ISyncTimer& timer, const FillableCurrencyData& data);
        static float GetValue(const app::ISyncTimer& timer, const FillableCurrencyData& data);
        // Compares the unrounded balance, so 4.99 of 5 is not full yet. An unlimited balance
        // counts as full.
        static bool IsFull(const app::ISyncTimer& timer, const FillableCurrencyData& data);
        // Seconds to the next whole unit; 0 when the balance does not grow.
        static float GetNextTickTimeLeft(const app::ISyncTimer& timer, const FillableCurrencyData& data);
        // Seconds from now until maxValue is reached; meaningful only while IsFull is false.
        static float GetFullTimeLeft(const app::ISyncTimer& timer, const FillableCurrencyData& data);
    };

    // The timer is dereferenced by the value and date methods, so it must not be null.
    explicit FillableCurrencyController(std::shared_ptr<const app::ISyncTimer> timer) : timer(std::move(timer)) {}

    int32_t GetCurrentValue(const FillableCurrencyData& data) override;
    int32_t GetMaxValue(const FillableCurrencyData& data) override { return data.maxValue; }
    std::string GetFormattedValue(const FillableCurrencyData& data) override;
    bool IsUnlimited(const FillableCurrencyData& data) override { return data.isUnlimited; }
    engine::DateTime GetNextTickDate(const FillableCurrencyData& data) override;
    engine::DateTime GetFullDate(const FillableCurrencyData& data) override;

    std::shared_ptr<const app::ISyncTimer> timer;
};

// Hands each snapshot to the controller of its class: 0, no text and false for anything else.
class RootCurrencyController : public app::AppComponent,
                               public IAnyCurrencyController,
                               public IAnyCurrencyFillController {
public:
    int32_t GetCurrentValue(const ICurrencyData& data) override;
    int32_t GetMaxValue(const ICurrencyData& data) override;
    std::string GetFormattedValue(const ICurrencyData& data) override;
    bool IsUnlimited(const ICurrencyData& data) override;
    engine::DateTime GetNextTickDate(const ICurrencyData& data) override;
    engine::DateTime GetFullDate(const ICurrencyData& data) override;

    static void Describe(engine::TypeBuilder<RootCurrencyController>& type);

protected:
    // Needs MetaTimer on the same node; until this has run, the controllers below are null.
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::shared_ptr<SimpleCurrencyController> _simpleCurrencyController;
    std::shared_ptr<FillableCurrencyController> _fillableCurrencyController;
    // Serves the two date methods, while _fillableCurrencyController serves the four value
    // methods.
    std::shared_ptr<FillableCurrencyController> _fillController;
};

}  // namespace mv8k::meta
