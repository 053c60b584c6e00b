#pragma once

#include <memory>

#include "app/timing/sync_timer.h"

namespace mv8k::app {

// The server time of the last synchronisation plus the local time elapsed since. A new synchronisation replaces
// both anchors without smoothing, so `now` may jump either way. Before the first one `now` is the minimum
// date-time plus the local ticks.
class SyncDateTimer : public ISyncTimer {
public:
    explicit SyncDateTimer(std::shared_ptr<const ILocalTimer> localTimer);

    // Anchors `serverTime` to the local timer's reading at this moment.
    void Sync(engine::DateTime serverTime);
    // Anchors `serverTime` to a local reading taken earlier, when the server time was received.
    void Sync(engine::DateTime serverTime, int64_t localTicks);

    int64_t elapsedTicksFromSync() const;
    engine::DateTime now() const override;
    bool synced() const { return _synced; }

private:
    std::shared_ptr<const ILocalTimer> _localTimer;
    engine::DateTime _syncTime;
    int64_t _localTime = 0;
    bool _synced = false;
};

}  // namespace mv8k::app
