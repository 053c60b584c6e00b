/*
 * Fixes a deadline when constructed, and each poll compares the clock with it: 2.5 seconds
 * requested at 10.0 end the wait at 12.5.
 */
#include "foundation/routines/wait_for_realtime_seconds.h"

#include "engine/scene/time.h"

namespace mv8k::foundation {

WaitForRealtimeSeconds::WaitForRealtimeSeconds(float seconds)
    : endAt(engine::Time::realtimeSinceStartup() + static_cast<double>(seconds)) {}

bool WaitForRealtimeSeconds::keepWaiting() {
    return engine::Time::realtimeSinceStartup() < endAt;
}

}  // namespace mv8k::foundation
