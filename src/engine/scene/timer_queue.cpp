#include "engine/scene/timer_queue.h"

#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/scene/time.h"

namespace mv8k::engine {

TimerQueue::Id TimerQueue::Delay(double seconds, std::function<void()> callback) {
    const double due = Time::realtimeSinceStartup() + std::max(0.0, seconds);
    const Id id = _nextId++;
    auto at = std::upper_bound(_timers.begin(), _timers.end(), due,
                               [](double time, const Timer& timer) { return time < timer.due; });
    _timers.insert(at, Timer{due, id, std::move(callback)});
    return id;
}

bool TimerQueue::Cancel(Id id) {
    return std::erase_if(_timers, [id](const Timer& timer) { return timer.id == id; }) > 0;
}

void TimerQueue::RunDue(double now) {
    // One timer at a time: a callback may add or cancel timers. Ones it adds are due a frame later at the
    // earliest, as their id is past the last one this pass takes.
    const Id last = _nextId;
    for (;;) {
        auto next = std::find_if(_timers.begin(), _timers.end(), [&](const Timer& timer) { return timer.id < last; });
        if (next == _timers.end() || next->due > now) return;
        auto callback = std::move(next->callback);
        _timers.erase(next);
        try {
            if (callback) callback();
        } catch (const std::exception& fault) {
            Log::Fault("delay", fault);
        }
    }
}

}  // namespace mv8k::engine
