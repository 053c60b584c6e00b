#pragma once

#include <cstdint>

#include "engine/core/time/date_time.h"

namespace mv8k::app {

// A tick counter of the device: 100 ns ticks from an arbitrary origin.
class ILocalTimer {
public:
    virtual ~ILocalTimer() = default;
    virtual int64_t now() const = 0;
};

// The clock synchronised to the server's time, in UTC. All meta timers and countdowns run on it.
class ISyncTimer {
public:
    virtual ~ISyncTimer() = default;
    virtual engine::DateTime now() const = 0;
};

}  // namespace mv8k::app
