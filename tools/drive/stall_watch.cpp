/*
 * Ends the process with a stack trace when the frame counter stops moving for too long. A second
 * thread polls the counter and, on a stall, signals the thread that constructed the watch, which
 * prints its own stack.
 */
#include "drive/stall_watch.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <execinfo.h>
#include <pthread.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace mv8k::drive {
namespace {

pthread_t watchedThread;
std::atomic<bool> stackPrinted{false};

// Runs on the stalled thread itself, so that its own stack is the one printed.
void PrintStack(int) {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_print_stack_trace();
#else
    void* frames[64];
    const int count = backtrace(frames, 64);
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
#endif
    stackPrinted = true;
}

}  // namespace

StallWatch::StallWatch() {
    watchedThread = pthread_self();
    std::signal(SIGUSR2, PrintStack);
    // Started last, since the watcher needs the thread handle and the signal handler in place.
    _thread = std::thread([this] { Watch(); });
}

StallWatch::~StallWatch() {
    {
        std::lock_guard lock(_mutex);
        // Set under the lock, so the watcher cannot miss the wake-up between its check and its
        // wait.
        _done = true;
    }
    _wake.notify_all();
    _thread.join();
    std::signal(SIGUSR2, SIG_DFL);
}

void StallWatch::Doing(std::string what) {
    std::lock_guard lock(_mutex);
    _doing = std::move(what);
}

void StallWatch::Watch() {
    using Clock = std::chrono::steady_clock;
    int64_t seen = _frames.load();
    auto since = Clock::now();
    std::unique_lock lock(_mutex);
    // Wakes once a second until told to stop; the lock is held again whenever the body runs, so
    // Report can read _doing.
    while (!_wake.wait_for(lock, std::chrono::seconds(1), [this] { return _done; })) {
        const int64_t frames = _frames.load(std::memory_order_relaxed);
        if (frames != seen) {
            seen = frames;
            since = Clock::now();
        } else if (Clock::now() - since >= std::chrono::seconds(stallSeconds)) {
            Report();
        }
    }
}

void StallWatch::Report() {
    std::fprintf(stderr, "%s: the game made no frame for %d s of real time; where its thread stands:\n", _doing.c_str(),
                 stallSeconds);
    std::fflush(stderr);
    // Waits at most 100 x 50 ms = 5 s for the handler to set its flag.
    pthread_kill(watchedThread, SIGUSR2);
    // The stack is printed on that thread; a thread that cannot take the signal leaves the message alone.
    for (int i = 0; i < 100 && !stackPrinted; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::fflush(stderr);
    // Leaves without running destructors or exit handlers, which could wait on the stalled thread.
    std::_Exit(1);
}

}  // namespace mv8k::drive
