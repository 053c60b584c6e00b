#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "binding/delegates/member_delegate.h"

namespace mv8k::binding {

// A method of a target object (or a static method of a named type) with a given number of parameters,
// resolved by name once and then called with plain values, each converted to its parameter's type.
class MessageDelegate : public MemberDelegateBase {
public:
    using MemberDelegateBase::MemberDelegateBase;
    MessageDelegate(engine::Handle<engine::EngineObject> target, std::string methodName, int argsCount)
        : MemberDelegateBase(std::move(target), std::move(methodName)), _argsCount(argsCount) {}

    int GetArgsCount() const { return _argsCount; }
    void SetArgsCount(int count) { _argsCount = count; }
    int GetActualArgCount() const { return _initArgCount.value_or(_argsCount); }

    bool Initialize(bool log = true) { return Initialize(log, _argsCount); }
    bool Initialize(bool log, int argsCount);
    // Forgets the method and the initialised state; the lookups it made stay cached.
    void Clear();

    bool isInitialized() const { return _initialized; }
    // The last initialisation failed; MessageDelegateUtils then stops retrying, so it is logged once.
    bool error() const { return _error; }
    const engine::Member* method() const { return _method; }

    // Calls the method with as many arguments as it takes, each converted to its parameter's type; the
    // result, or none. Unresolved, with its target gone or with another count, it does nothing.
    engine::Value Invoke(std::span<const engine::Value> arguments = {}) const;
    engine::Value Invoke(const engine::Value& argument) const { return Invoke(std::span(&argument, 1)); }
    engine::Value InvokeWithArgs(std::span<const engine::Value> arguments) const { return Invoke(arguments); }

    const engine::Member* GetMemberInfo(const engine::Type& type, std::string_view name) const override;

private:
    struct Lookup {
        const engine::Type* type;
        std::string name;
        int count;
        const engine::Member* method;
    };
    const engine::Member* FindMethod(const engine::Type& type, std::string_view name, int count) const;

    mutable std::vector<Lookup> _methodsCache;  // this delegate's lookups, misses too; never cleared
    int _argsCount = 0;
    const engine::Member* _method = nullptr;
    engine::Handle<engine::EngineObject> _bound;
    std::optional<int> _initArgCount;
    bool _initialized = false;
    bool _error = false;
    mutable bool _countLogged = false;
};

namespace MessageDelegateUtils {
// Initialises a delegate on first use for no argument (or one), then calls it.
void Invoke(MessageDelegate& message);
void Invoke(MessageDelegate& message, const engine::Value& value);
void Invoke(std::span<MessageDelegate> messages);
void Invoke(std::span<MessageDelegate> messages, const engine::Value& value);
}  // namespace MessageDelegateUtils

}  // namespace mv8k::binding

namespace mv8k::engine {
template <>
struct ValueTraits<binding::MessageDelegate> {
    static Value ToValue(const binding::MessageDelegate& value) { return value.ToList(value.GetArgsCount()); }
    static std::optional<binding::MessageDelegate> FromValue(const Value& value) {
        binding::MessageDelegate delegate;
        int count = 0;
        if (value.isNone()) return delegate;
        if (!delegate.FromList(value, &count)) return std::nullopt;
        delegate.SetArgsCount(count);
        return delegate;
    }
};
}  // namespace mv8k::engine
