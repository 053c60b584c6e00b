#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/value.h"

namespace mv8k::engine {
class Type;
}  // namespace mv8k::engine

namespace mv8k::app {

// Change notification per component type: a subscriber of a class or interface hears every component whose
// class is it or derives from it mark itself changed. Types are reflected types; a null type is a fault.
// Main thread only.
namespace AppComponentChanges {

using Callback = std::function<void()>;

// The same pair may be subscribed twice and is then called twice. Ends with the subscription.
engine::Subscription Subscribe(const engine::Type* type, Callback callback);
// Calls, in subscription order, every subscriber whose type `type` is or derives from. A callback that throws
// is logged and the others still run; subscriptions made or ended by a callback count from the next pass.
void MarkAsChanged(const engine::Type* type);

template <class T>
engine::Subscription Subscribe(Callback callback) {
    return Subscribe(engine::TypeOf<T>(), std::move(callback));
}
template <class T>
void MarkAsChanged() {
    MarkAsChanged(engine::TypeOf<T>());
}

// Ends every subscription.
void Reset();

}  // namespace AppComponentChanges

}  // namespace mv8k::app
