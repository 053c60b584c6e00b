/*
 * Keeps a clock as two anchors, a server time and the local tick reading that belongs to it, and
 * answers with the server time plus the ticks counted since.
 */
#include "app/timing/sync_date_timer.h"

#include "engine/core/fault.h"

namespace mv8k::app {

SyncDateTimer::SyncDateTimer(std::shared_ptr<const ILocalTimer> localTimer) : _localTimer(std::move(localTimer)) {
    engine::Check(_localTimer != nullptr, "A synchronised clock needs a local timer");
}

void SyncDateTimer::Sync(engine::DateTime serverTime) {
    Sync(serverTime, _localTimer->now());
}

void SyncDateTimer::Sync(engine::DateTime serverTime, int64_t localTicks) {
    _syncTime = serverTime;
    _localTime = localTicks;
    _synced = true;
}

int64_t SyncDateTimer::elapsedTicksFromSync() const {
    return _localTimer->now() - _localTime;
}

engine::DateTime SyncDateTimer::now() const {
    // Anchored at 12:00:00 with local reading 500, a reading of 10000500 gives 12:00:01, as a tick
    // is 100 ns.
    return _syncTime + engine::TimeSpan{elapsedTicksFromSync()};
}

}  // namespace mv8k::app
