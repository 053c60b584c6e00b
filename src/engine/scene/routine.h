#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace mv8k::engine {

class SceneBehaviour;
class Routine;
class RoutineScheduler;

// A user wait: the routine resumes on the first frame, from the next one on, whose keepWaiting() is false.
// Awaited as an object, it must outlive the wait (a temporary in the co_await does); awaited as a shared_ptr,
// the routine holds it while it waits.
class WaitCondition {
public:
    virtual ~WaitCondition() = default;
    virtual bool keepWaiting() = 0;
};

namespace detail {

enum class WaitKind : uint8_t {
    None,       // running, or just started
    Frame,      // the next frame's update point
    FixedStep,  // after the next fixed step
    EndOfFrame,
    ScaledSeconds,
    RealSeconds,
    Routine,    // another routine's end
    Condition,  // a WaitCondition, asked once a frame
    Ready,      // what it waited for has ended: the next update point, this frame's included
};

struct RoutineState;

struct Wait {
    WaitKind kind = WaitKind::None;
    int64_t after = 0;  // frame or fixed step count at the wait: it resumes at a later one
    double until = 0;   // scaled or real seconds
    std::weak_ptr<RoutineState> target;
    WaitCondition* condition = nullptr;
    std::shared_ptr<WaitCondition> held;  // keeps a shared condition alive while it is awaited
};

struct RoutinePromise;
struct NestedAwaiter;

// What the scheduler keeps of a routine; handles hold it weakly.
struct RoutineState {
    std::coroutine_handle<RoutinePromise> frame;
    SceneBehaviour* owner = nullptr;
    std::string name;
    std::weak_ptr<RoutineState> parent;  // the routine that awaits this one as a nested routine
    Wait wait;
    bool running = false;  // a step is on the stack
    bool stopped = false;
    bool ended = false;  // finished or stopped; its frame goes at the next sweep
};

}  // namespace detail

// Waits: `co_await NextFrame()` and the others. A routine may also await a RoutineHandle (resumes when that
// routine ends), a Routine (started as a nested routine of the same behaviour and stopped with this one), or
// a WaitCondition.
struct NextFrame {};
struct NextFixedStep {};
struct EndOfFrame {};
struct WaitSeconds {
    float seconds = 0;  // scaled time: stands still while the time scale is 0
};
struct WaitRealSeconds {
    float seconds = 0;
};

// A started routine, held weakly: it reads as not running once the routine ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool isRunning() const;
    void Reset() { _state.reset(); }
    explicit operator bool() const { return isRunning(); }
    bool operator==(const RoutineHandle& other) const {
        return !_state.owner_before(other._state) && !other._state.owner_before(_state);
    }

private:
    friend class RoutineScheduler;
    friend struct detail::RoutinePromise;
    friend struct detail::NestedAwaiter;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : _state(std::move(state)) {}
    std::weak_ptr<detail::RoutineState> _state;
};

namespace detail {

struct WaitAwaiter {
    RoutinePromise& promise;
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() const noexcept {}
};

// Starts the nested routine once the awaiting one has suspended, so that it may end in its first step.
struct NestedAwaiter {
    RoutinePromise& promise;
    std::coroutine_handle<RoutinePromise> nested;
    NestedAwaiter(RoutinePromise& promise, std::coroutine_handle<RoutinePromise> nested)
        : promise(promise), nested(nested) {}
    NestedAwaiter(NestedAwaiter&& other) noexcept : promise(other.promise), nested(std::exchange(other.nested, {})) {}
    ~NestedAwaiter();
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const noexcept {}
};

struct RoutinePromise {
    std::shared_ptr<RoutineState> state;  // set when the routine is started

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    WaitAwaiter await_transform(NextFrame) { return {*this, {WaitKind::Frame}}; }
    WaitAwaiter await_transform(NextFixedStep) { return {*this, {WaitKind::FixedStep}}; }
    WaitAwaiter await_transform(EndOfFrame) { return {*this, {WaitKind::EndOfFrame}}; }
    WaitAwaiter await_transform(WaitSeconds wait);
    WaitAwaiter await_transform(WaitRealSeconds wait);
    WaitAwaiter await_transform(const RoutineHandle& routine);
    NestedAwaiter await_transform(Routine&& nested);
    template <class C>
    requires std::is_base_of_v<WaitCondition, std::remove_cvref_t<C>> WaitAwaiter await_transform(C&& condition) {
        Wait wait{WaitKind::Condition};
        wait.condition = &static_cast<WaitCondition&>(condition);
        return {*this, wait};
    }
    template <class C>
    requires std::is_base_of_v<WaitCondition, C> WaitAwaiter await_transform(std::shared_ptr<C> condition) {
        Wait wait{WaitKind::Condition};
        wait.condition = condition.get();
        wait.held = std::move(condition);
        return {*this, wait};
    }
};

}  // namespace detail

// A routine: a coroutine that a behaviour runs step by step. Write it as `Routine C_Name(args)` with its
// parameters by value, and start it with SceneBehaviour::StartRoutine; its first step runs inside that call.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_frame) _frame.destroy();
            _frame = std::exchange(other._frame, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend struct detail::RoutinePromise;
    friend struct detail::NestedAwaiter;
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}
    std::coroutine_handle<promise_type> Release() { return std::exchange(_frame, {}); }

    std::coroutine_handle<promise_type> _frame;
};

}  // namespace mv8k::engine
