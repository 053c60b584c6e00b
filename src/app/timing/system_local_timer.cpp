/*
 * Counts ticks as the difference between the clock's present reading and the one taken in the
 * constructor.
 */
#include "app/timing/system_local_timer.h"

#include "engine/core/fault.h"

namespace mv8k::app {

SystemLocalTimer::SystemLocalTimer(Clock utcNow) : _utcNow(std::move(utcNow)) {
    engine::Check(static_cast<bool>(_utcNow), "A local timer needs a clock");
    _initialDateTime = _utcNow();
}

int64_t SystemLocalTimer::now() const {
    return (_utcNow() - _initialDateTime).ticks;
}

}  // namespace mv8k::app
