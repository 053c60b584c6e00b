/*
 * Turns a method with its target, or a plain function, into a subscriber the bus can call. A
 * method listener keeps a raw pointer to the target beside a weak token taken from it, and locks
 * the token around each call, so an event that arrives after the target is gone is skipped. A
 * plain function has no target and counts as alive for as long as it is subscribed.
 */
#pragma once

#include <memory>
#include <type_traits>

#include "app/events/game_event_subscriber.h"
#include "engine/core/engine_object.h"
#include "engine/core/fault.h"

namespace mv8k::app::detail {

// Tells whether a listener's target still exists: an engine object until it is destroyed, a shared object
// while it is owned.
class TargetLifetime {
public:
    template <class T>
    static TargetLifetime Of(T& target) {
        if constexpr (std::is_base_of_v<engine::EngineObject, T>) {
            return TargetLifetime(target.weakAnchor(), true);
        } else {
            static_assert(
                requires { target.weak_from_this(); },
                "A listener's target is an engine object or derives from enable_shared_from_this; other "
                "objects implement IGameEventHandler");
            // An object that no shared_ptr owns yet, such as one still in its constructor, gives
            // an empty weak pointer here. Without the check its listener would count as dead from
            // the start and be dropped silently.
            std::weak_ptr<const void> owner = target.weak_from_this();
            engine::Check(!owner.expired(), "A listener's target must be owned by a shared_ptr");
            return TargetLifetime(std::move(owner), false);
        }
    }

    // Holds the target while it is called; empty once the target is gone.
    std::shared_ptr<const void> Lock() const {
        auto held = _token.lock();
        // The anchor can be locked even after its engine object is gone, so the object pointer
        // inside it decides.
        if (held && _isEngineObject && !static_cast<const engine::detail::Anchor*>(held.get())->object) return {};
        return held;
    }
    bool alive() const { return Lock() != nullptr; }

private:
    TargetLifetime(std::weak_ptr<const void> token, bool isEngineObject)
        : _token(std::move(token)), _isEngineObject(isEngineObject) {}

    std::weak_ptr<const void> _token;
    bool _isEngineObject;
};

// A method on its target.
template <class TEvent, class C, class Arg>
class MethodListener final : public TypedSubscriber<TEvent> {
public:
    using Method = void (C::*)(Arg);

    MethodListener(C& target, Method method, TargetLifetime lifetime)
        : _target(&target), _method(method), _lifetime(std::move(lifetime)) {}

    bool alive() const override { return _lifetime.alive(); }
    void Handle(const TEvent& eventData) override {
        // Held until the call returns: a shared target that loses its last other owner inside its
        // own method is destroyed only afterwards.
        const auto held = _lifetime.Lock();
        if (held) (_target->*_method)(eventData);
    }

private:
    C* _target;
    Method _method;
    TargetLifetime _lifetime;
};

// A plain function or static method.
template <class TEvent, class Arg>
class FunctionListener final : public TypedSubscriber<TEvent> {
public:
    using Function = void (*)(Arg);

    explicit FunctionListener(Function function) : _function(function) {}

    bool alive() const override { return true; }
    void Handle(const TEvent& eventData) override { _function(eventData); }

private:
    Function _function;
};

}  // namespace mv8k::app::detail
