#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/process_wide.h"

namespace mv8k::engine {

// Short delays in real time whose callbacks run on the main thread, at the start of a frame.
class TimerQueue : public ProcessWide<TimerQueue> {
public:
    using Id = uint64_t;

    // Calls `callback` at the first frame at least `seconds` of real time from now. Never inside this call.
    Id Delay(double seconds, std::function<void()> callback);
    // False when the timer has already run or was cancelled.
    bool Cancel(Id id);
    // Runs the timers due at `now` (real seconds since start-up), earliest first, ties in order of adding.
    void RunDue(double now);
    std::size_t pendingCount() const { return _timers.size(); }

private:
    struct Timer {
        double due = 0;
        Id id = 0;
        std::function<void()> callback;
    };
    std::vector<Timer> _timers;  // by due time, then id
    Id _nextId = 1;
};

}  // namespace mv8k::engine
