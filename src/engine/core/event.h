#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine_object.h"

namespace mv8k::engine {

namespace detail {
struct EventSlots {
    virtual ~EventSlots() = default;
    virtual void Remove(uint64_t id) = 0;
};

// The handlers of one event, whatever its arguments: each held as the std::function of its event's type.
// The list is copied on change, never on delivery: a delivery holds the list it started with.
class EventHandlers final : public EventSlots {
public:
    struct Entry {
        uint64_t id;
        std::shared_ptr<void> handler;
    };
    using List = std::vector<Entry>;

    EventHandlers();
    ~EventHandlers() override;

    uint64_t Add(std::shared_ptr<void> handler);
    void Remove(uint64_t id) override;
    bool Contains(uint64_t id) const;
    void Clear();
    const std::shared_ptr<const List>& entries() const { return _entries; }

private:
    std::shared_ptr<const List> _entries;
    uint64_t _nextId = 0;
};
}  // namespace detail

// Ends its subscription when it goes. Keep it in the subscriber, and the subscription ends with its owner.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventSlots> slots, uint64_t id) : _slots(std::move(slots)), _id(id) {}
    Subscription(Subscription&& other) noexcept : _slots(std::move(other._slots)), _id(std::exchange(other._id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            End();
            _slots = std::move(other._slots);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    ~Subscription() { End(); }

    void End() {
        if (auto slots = _slots.lock()) slots->Remove(_id);
        _slots.reset();
        _id = 0;
    }
    bool isActive() const { return _id != 0 && !_slots.expired(); }

private:
    std::weak_ptr<detail::EventSlots> _slots;
    uint64_t _id = 0;
};

// Subscriptions that end together, as an owner's member.
class Subscriptions {
public:
    void Add(Subscription subscription) { _list.push_back(std::move(subscription)); }
    Subscriptions& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }
    void Clear() { _list.clear(); }
    bool empty() const { return _list.empty(); }

private:
    std::vector<Subscription> _list;
};

// Handlers are called in subscription order over a snapshot: a handler may subscribe, unsubscribe or raise
// the event again. One that was removed during a delivery is not called after its removal. Delivery
// allocates nothing.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) {
        auto& slots = State();
        const uint64_t id = slots.Add(std::make_shared<Handler>(std::move(handler)));
        return Subscription(_slots, id);
    }

    // A subscription that also ends when `owner` is destroyed.
    Subscription Subscribe(const EngineObject& owner, Handler handler);

    void Invoke(Args... args) const {
        if (!_slots || _slots->entries()->empty()) return;
        auto keep = _slots;  // the event's owner may go during the delivery
        const auto snapshot = keep->entries();
        for (const auto& entry : *snapshot) {
            if (snapshot != keep->entries() && !keep->Contains(entry.id)) continue;
            const auto handler = entry.handler;  // a local copy: the handler may end its own subscription
            (*static_cast<const Handler*>(handler.get()))(args...);
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    // The handlers subscribed now, for a delivery later that goes to them even if they unsubscribe meanwhile.
    std::vector<std::shared_ptr<Handler>> Snapshot() const {
        std::vector<std::shared_ptr<Handler>> handlers;
        if (_slots)
            for (const auto& entry : *_slots->entries())
                handlers.push_back(std::static_pointer_cast<Handler>(entry.handler));
        return handlers;
    }

    bool empty() const { return !_slots || _slots->entries()->empty(); }
    std::size_t size() const { return _slots ? _slots->entries()->size() : 0; }
    void Clear() {
        if (_slots) _slots->Clear();
    }

private:
    detail::EventHandlers& State() {
        if (!_slots) _slots = std::make_shared<detail::EventHandlers>();
        return *_slots;
    }

    std::shared_ptr<detail::EventHandlers> _slots;
};

template <class... Args>
Subscription Event<Args...>::Subscribe(const EngineObject& owner, Handler handler) {
    return Subscribe([anchor = owner.weakAnchor(), handler = std::move(handler)](Args... args) {
        const auto held = anchor.lock();
        if (held && held->object) handler(args...);
    });
}

}  // namespace mv8k::engine
