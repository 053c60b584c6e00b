#pragma once

#include <type_traits>
#include <utility>

#include "foundation/change/subscriber.h"

namespace mv8k::engine {
class Value;
}  // namespace mv8k::engine

namespace mv8k::foundation {

namespace detail {
template <class T>
bool IsEmptySource(const T& source) {
    if constexpr (std::is_same_v<T, engine::Value>)
        return source.isNull();
    else
        return source == nullptr;
}
}  // namespace detail

// Keeps one subscriber attached to a source that changes over time, and only while enabled: the subscriber is
// attached exactly while the subscription is enabled and holds a source. The owner passes the same subscriber,
// usually itself, to every call.
template <class T>
class DynamicSourceSubscription {
public:
    // Makes `source` current (by identity), moving the subscriber when enabled: detach, then attach.
    void UpdateSource(T source, ISubscriber<T>& subscriber) {
        if (source == _source) return;
        if (_enabled) {
            if (!detail::IsEmptySource(_source)) subscriber.Unsubscribe(_source);
            if (!detail::IsEmptySource(source)) subscriber.Subscribe(source);
        }
        _source = std::move(source);
    }
    void ClearSource(ISubscriber<T>& subscriber) { UpdateSource(T{}, subscriber); }

    void Enable(ISubscriber<T>& subscriber) {
        if (_enabled) return;
        _enabled = true;
        if (!detail::IsEmptySource(_source)) subscriber.Subscribe(_source);
    }
    void Disable(ISubscriber<T>& subscriber) {
        if (!_enabled) return;
        _enabled = false;
        if (!detail::IsEmptySource(_source)) subscriber.Unsubscribe(_source);
    }

    const T& source() const { return _source; }
    bool enabled() const { return _enabled; }

private:
    T _source{};
    bool _enabled = false;
};

}  // namespace mv8k::foundation
