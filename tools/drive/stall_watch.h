#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace mv8k::drive {

// Ends a run whose game stopped drawing frames: when the thread that started it has made no frame for
// `stallSeconds` of real time, it names the script's step, prints that thread's stack to standard error and
// exits with 1, so that a script stuck in a frame fails on its line in place of hanging until someone kills it.
class StallWatch {
public:
    static constexpr int stallSeconds = 120;

    StallWatch();
    ~StallWatch();
    StallWatch(const StallWatch&) = delete;
    StallWatch& operator=(const StallWatch&) = delete;

    // What the run is doing now, for the report ("tests/x.play:12: ride 8").
    void Doing(std::string what);
    void FrameDone() { _frames.fetch_add(1, std::memory_order_relaxed); }

private:
    void Watch();
    [[noreturn]] void Report();

    std::atomic<int64_t> _frames{0};
    std::mutex _mutex;
    std::condition_variable _wake;
    std::string _doing = "the game's start";
    bool _done = false;
    std::thread _thread;
};

}  // namespace mv8k::drive
