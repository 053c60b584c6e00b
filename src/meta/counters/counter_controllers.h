#pragma once

#include <cstdint>
#include <memory>

#include "app/timing/sync_timer.h"
#include "engine/core/time/date_time.h"
#include "meta/counters/counter_data.h"

namespace mv8k::meta {

template <class T>
class ICounterController {
public:
    virtual ~ICounterController() = default;
    virtual int32_t GetCurrentValue(const T& data) = 0;
    virtual engine::DateTime GetNextTickDate(const T& data) = 0;
};

using IAnyCounterController = ICounterController<ICounterData>;

// Hands a counter of class T to the typed controller; the manager finds it by the data's exact class.
template <class T>
class ProxyCounterController final : public IAnyCounterController {
public:
    explicit ProxyCounterController(std::shared_ptr<ICounterController<T>> controller)
        : _controller(std::move(controller)) {}

    int32_t GetCurrentValue(const ICounterData& data) override {
        return _controller->GetCurrentValue(dynamic_cast<const T&>(data));
    }
    engine::DateTime GetNextTickDate(const ICounterData& data) override {
        return _controller->GetNextTickDate(dynamic_cast<const T&>(data));
    }

private:
    std::shared_ptr<ICounterController<T>> _controller;
};

// The arithmetic of a periodic counter on the meta clock.
class PeriodicCounterController final : public ICounterController<PeriodicCounterData> {
public:
    struct Utils {
        // Seconds since the last reset; negative while the reset lies ahead.
        static float GetElapsed(const app::ISyncTimer& timer, const PeriodicCounterData& data);
        static int32_t GetValue(const app::ISyncTimer& timer, const PeriodicCounterData& data);
        static bool IsFull(const app::ISyncTimer& timer, const PeriodicCounterData& data);
        // Seconds to the refill; 0 for a counter without a period.
        static float GetNextTickTimeLeft(const app::ISyncTimer& timer, const PeriodicCounterData& data);
    };

    explicit PeriodicCounterController(std::shared_ptr<const app::ISyncTimer> timer) : timer(std::move(timer)) {}

    int32_t GetCurrentValue(const PeriodicCounterData& data) override { return Utils::GetValue(*timer, data); }
    // Now when full, else the moment of the refill.
    engine::DateTime GetNextTickDate(const PeriodicCounterData& data) override;

    std::shared_ptr<const app::ISyncTimer> timer;
};

}  // namespace mv8k::meta
