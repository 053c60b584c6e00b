#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/fault.h"

namespace mv8k::foundation {

namespace detail {
void LogRepeatedRelease();
}  // namespace detail

// A stack of released objects, handed out again most recent first. It never trims: every object released to
// it stays until the pool goes. Main thread only.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : _actionOnGet(std::move(actionOnGet)), _actionOnRelease(std::move(actionOnRelease)) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The top released object, or a new one when none is left; then the get action runs on it.
    std::shared_ptr<T> Get() {
        std::shared_ptr<T> object;
        if (_stack.empty()) {
            object = std::make_shared<T>();
            ++_countAll;
        } else {
            object = std::move(_stack.back());
            _stack.pop_back();
        }
        if (_actionOnGet) _actionOnGet(*object);
        return object;
    }

    // Gives an object back. Releasing the object that is already on top again is logged and ignored, so
    // that it is not handed out to two owners; a repeat lying deeper in the stack is not noticed.
    void Release(std::shared_ptr<T> object);

    // Objects this pool has created.
    int32_t countAll() const { return _countAll; }

private:
    std::vector<std::shared_ptr<T>> _stack;
    Action _actionOnGet;
    Action _actionOnRelease;
    int32_t _countAll = 0;
};

template <class T>
void ObjectPool<T>::Release(std::shared_ptr<T> object) {
    engine::Check(object != nullptr, "Released an empty object to a pool");
    if (!_stack.empty() && _stack.back() == object) {
        detail::LogRepeatedRelease();
        return;
    }
    if (_actionOnRelease) _actionOnRelease(*object);
    _stack.push_back(std::move(object));
}

}  // namespace mv8k::foundation
