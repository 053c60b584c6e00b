#pragma once

#include <functional>

#include "app/timing/sync_timer.h"

namespace mv8k::app {

// Counts the device's wall-clock time since this timer was made, so a change of the device clock moves it too.
class SystemLocalTimer : public ILocalTimer {
public:
    using Clock = std::function<engine::DateTime()>;

    // `utcNow` reads the device's current UTC date-time.
    explicit SystemLocalTimer(Clock utcNow);

    int64_t now() const override;

private:
    Clock _utcNow;
    engine::DateTime _initialDateTime;
};

}  // namespace mv8k::app
