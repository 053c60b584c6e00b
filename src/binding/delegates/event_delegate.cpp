/*
 * Binds a delegate to an event found by name and attaches handlers without parameters to it.
 * Initialize must succeed first: it validates through CheckInitialization, then keeps the event
 * and its target for AddReceiver. Until then, and after Clear, AddReceiver hands back an unset
 * subscription.
 */
#include "binding/delegates/event_delegate.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/reflection/reflection_utils.h"

namespace mv8k::binding {

using engine::Member;

const Member* EventDelegate::GetMemberInfo(const engine::Type& type, std::string_view name) const {
    return foundation::ReflectionUtils::FindEventInfo(type, name);
}

void EventDelegate::Clear() {
    _event = nullptr;
    _bound.Reset();
    _argType = {};
    _hasArg = false;
    _initialized = false;
}

bool EventDelegate::CheckInitialization(bool log, std::string* error) const {
    engine::Handle<engine::EngineObject> target;
    const Member* event = TryGetMemberInfo(target, log, error);
    if (!event) return false;
    const auto arguments = foundation::ReflectionUtils::GetEventMethodInfo(*event);
    // Zero or one argument passes. An event with two is refused here, so Initialize can take
    // hasArg and argType from the same list.
    if (arguments.size() < 2) return true;
    const std::string message =
        fmt::format("Event {} in {} has too many arguments ({})", event->name,
                    event->declaringType ? event->declaringType->name() : std::string("?"), arguments.size());
    if (log) engine::Log::Error(engine::LogContext{target.TryGet()}, "{0}", message);
    if (error) *error = message;
    return false;
}

bool EventDelegate::Initialize(bool log) {
    Clear();
    if (!CheckInitialization(log)) return false;
    _bound = GetTarget();
    // The reason for a failure was already logged by the check above, so this lookup stays silent.
    _event = TryGetMemberInfo(_bound, false);
    const auto arguments = foundation::ReflectionUtils::GetEventMethodInfo(*_event);
    _hasArg = arguments.size() == 1;
    if (_hasArg) _argType = arguments.front();
    _initialized = true;
    return true;
}

engine::Subscription EventDelegate::AddReceiver(std::function<void()> handler) const {
    if (!_initialized || !_event->subscribe) return {};
    void* self = SelfFor(*_event, _bound);
    if (!self && !_event->isStatic) return {};
    // The event's arguments are dropped, which lets one kind of handler serve events with and
    // without an argument.
    return _event->subscribe(self, [handler = std::move(handler)](std::span<const engine::Value>) {
        handler();
        return engine::Value();
    });
}

}  // namespace mv8k::binding
