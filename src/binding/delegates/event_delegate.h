#pragma once

#include <functional>

#include "binding/delegates/member_delegate.h"
#include "engine/core/event.h"

namespace mv8k::binding {

// An event of a target object (or a static event of a named type), resolved by name, to which handlers
// without arguments are attached. Events with one argument resolve and are validated; more are refused.
class EventDelegate : public MemberDelegateBase {
public:
    using MemberDelegateBase::MemberDelegateBase;

    bool Initialize(bool log = true);
    void Clear();

    bool isInitialized() const { return _initialized; }
    bool hasArg() const { return _hasArg; }
    const engine::ValueType& argType() const { return _argType; }
    const engine::Member* event() const { return _event; }

    // Attaches the handler to the real event; the subscription ends when it goes. Unset when the delegate is
    // not initialised or its target is gone.
    engine::Subscription AddReceiver(std::function<void()> handler) const;

    // Resolves without binding: the reason in `error` when it fails.
    bool CheckInitialization(bool log, std::string* error = nullptr) const;

    const engine::Member* GetMemberInfo(const engine::Type& type, std::string_view name) const override;

private:
    const engine::Member* _event = nullptr;
    engine::Handle<engine::EngineObject> _bound;
    engine::ValueType _argType;
    bool _hasArg = false;
    bool _initialized = false;
};

}  // namespace mv8k::binding

namespace mv8k::engine {
template <>
struct ValueTraits<binding::EventDelegate> {
    static Value ToValue(const binding::EventDelegate& value) { return value.ToList(0); }
    static std::optional<binding::EventDelegate> FromValue(const Value& value) {
        binding::EventDelegate delegate;
        if (value.isNone() || delegate.FromList(value, nullptr)) return delegate;
        return std::nullopt;
    }
};
}  // namespace mv8k::engine
