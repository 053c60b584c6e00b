/*
 * Resolves a method by name and parameter count and calls it with plain values converted to the
 * parameter types. Initialize stores the method and its target, and Invoke uses both without a new
 * lookup. The MessageDelegateUtils functions initialise on the first call and don't retry after a
 * failure.
 */
#include "binding/delegates/message_delegate.h"

#include <array>

#include "binding/delegates/value_converter.h"
#include "engine/core/log.h"

namespace mv8k::binding {

using engine::Member;
using engine::Value;

const Member* MessageDelegate::FindMethod(const engine::Type& type, std::string_view name, int count) const {
    for (const Lookup& lookup : _methodsCache)
        if (lookup.type == &type && lookup.count == count && lookup.name == name) return lookup.method;
    const Member* found = nullptr;
    for (const Member* method : type.FindMethods(name)) {
        // Overloads are told apart by count alone. With two methods Buy of one parameter each, the
        // first one listed by the type is taken.
        if (static_cast<int>(method->parameters.size()) != count) continue;
        found = method;
        break;
    }
    // A miss is stored as nullptr, so repeated failed lookups don't search the type's methods
    // again.
    _methodsCache.push_back({&type, std::string(name), count, found});
    return found;
}

const Member* MessageDelegate::GetMemberInfo(const engine::Type& type, std::string_view name) const {
    return FindMethod(type, name, GetActualArgCount());
}

void MessageDelegate::Clear() {
    _method = nullptr;
    _bound.Reset();
    _initArgCount.reset();
    _initialized = false;
    _error = false;
}

bool MessageDelegate::Initialize(bool log, int argsCount) {
    Clear();
    // Must be set before the lookup: TryGetMemberInfo calls GetMemberInfo, which reads this count
    // through GetActualArgCount.
    _initArgCount = argsCount;
    _method = TryGetMemberInfo(_bound, log);
    _error = !_method;
    _initialized = _method != nullptr;
    return _initialized;
}

Value MessageDelegate::Invoke(std::span<const Value> arguments) const {
    if (!_initialized || !_method->invoke) return {};
    if (arguments.size() != _method->parameters.size()) {
        // Logged once per delegate, as a wrong count would otherwise repeat on each call. Clear
        // does not rearm it.
        if (!_countLogged)
            engine::Log::Error(engine::LogContext{_bound.TryGet()}, "{0} takes {1} arguments, not {2}", _method->name,
                               _method->parameters.size(), arguments.size());
        _countLogged = true;
        return {};
    }
    void* self = SelfFor(*_method, _bound);
    if (!self && !_method->isStatic) return {};
    constexpr std::size_t prepared = 4;  // converted in place; longer lists go as they are
    if (arguments.size() > prepared) return _method->invoke(self, arguments);
    // Up to four converted values live on the stack, so ordinary calls need no array from the
    // heap. The span below covers just the filled part: two arguments pass two values, not four.
    std::array<Value, prepared> converted;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        converted[i] = ConvertValue(arguments[i], _method->parameters[i]);
    return _method->invoke(self, std::span<const Value>(converted.data(), arguments.size()));
}

namespace MessageDelegateUtils {

void Invoke(MessageDelegate& message) {
    if (!message.isInitialized() && !message.error()) message.Initialize(true, 0);
    message.Invoke();
}

void Invoke(MessageDelegate& message, const Value& value) {
    // The count is fixed by the first successful initialisation. A delegate already initialised
    // for no argument is not resolved again here, and Invoke then rejects the value by its count.
    if (!message.isInitialized() && !message.error()) message.Initialize(true, 1);
    message.Invoke(value);
}

void Invoke(std::span<MessageDelegate> messages) {
    for (auto& message : messages) Invoke(message);
}

void Invoke(std::span<MessageDelegate> messages, const Value& value) {
    for (auto& message : messages) Invoke(message, value);
}

}  // namespace MessageDelegateUtils

}  // namespace mv8k::binding
