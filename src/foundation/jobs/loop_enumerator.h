#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/value.h"

namespace mv8k::foundation {

// Work cut into steps: a coroutine that does one step, then `co_yield nullptr`, and so on until it returns.
// Nothing runs before the first MoveNext. A fault inside a step comes out of the MoveNext that ran it.
class LoopEnumerator {
public:
    struct promise_type {
        engine::Value current;
        std::exception_ptr fault;

        LoopEnumerator get_return_object() {
            return LoopEnumerator(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(engine::Value value) {
            current = std::move(value);
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { fault = std::current_exception(); }
    };

    LoopEnumerator() = default;
    LoopEnumerator(LoopEnumerator&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    LoopEnumerator& operator=(LoopEnumerator&& other) noexcept {
        if (this != &other) {
            if (_frame) _frame.destroy();
            _frame = std::exchange(other._frame, {});
        }
        return *this;
    }
    LoopEnumerator(const LoopEnumerator&) = delete;
    ~LoopEnumerator() {
        if (_frame) _frame.destroy();
    }

    // Runs the next step; false once the work has ended.
    bool MoveNext() {
        if (!_frame || _frame.done()) return false;
        _frame.promise().current = {};
        _frame.resume();
        if (auto fault = std::exchange(_frame.promise().fault, nullptr)) std::rethrow_exception(fault);
        return !_frame.done();
    }
    // What the last step yielded.
    const engine::Value& current() const {
        static const engine::Value none;
        return _frame ? _frame.promise().current : none;
    }

private:
    explicit LoopEnumerator(std::coroutine_handle<promise_type> frame) : _frame(frame) {}
    std::coroutine_handle<promise_type> _frame;
};

}  // namespace mv8k::foundation
