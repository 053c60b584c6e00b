#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/type.h"
#include "engine/core/value.h"
#include "engine/core/value_traits.h"

namespace mv8k::binding {

// Where content wrote a delegate, for the content check's messages. Empty for delegates made in code.
struct ContentPlace {
    std::string file;
    int line = 0;
};

// The reference that the property, event and message delegates share: one member of a target object, or a
// static member of a named type. Content writes it as one short text (see delegate_text.h); nothing at run
// time changes it.
class MemberDelegateBase {
public:
    MemberDelegateBase() = default;
    MemberDelegateBase(engine::Handle<engine::EngineObject> target, std::string memberName)
        : _target(std::move(target)), _memberName(std::move(memberName)) {}
    virtual ~MemberDelegateBase() = default;
    MemberDelegateBase(const MemberDelegateBase&) = default;
    MemberDelegateBase& operator=(const MemberDelegateBase&) = default;

    // A static member of the type named `typeFullName` (a type of the delegates module may go without module).
    void SetStatic(std::string typeFullName, std::string memberName);
    void SetTarget(engine::Handle<engine::EngineObject> target, std::string memberName);

    bool targetCanBeNull() const { return _staticMember; }
    // The object whose member is meant; unset for a static member.
    engine::Handle<engine::EngineObject> GetTarget() const;
    // The type searched: the static member's type, or the run-time type of a live target; nullptr otherwise.
    const engine::Type* GetTargetType() const;
    const std::string& GetMemberName() const { return _memberName; }
    // Names nothing at all: no type name, no member name and no target ever assigned.
    bool IsEmpty() const;

    bool isStatic() const { return _staticMember; }
    const std::string& typeFullName() const { return _typeFullName; }
    const ContentPlace& place() const { return _place; }
    void SetPlace(ContentPlace place) { _place = std::move(place); }

    // The kind's own lookup on a type; nullptr when it has no such member.
    virtual const engine::Member* GetMemberInfo(const engine::Type& type, std::string_view name) const = 0;

    // Resolves the record to its member and hands back the target (on every path). On failure `error` gets
    // the reason, which is logged when `log` is set.
    const engine::Member* TryGetMemberInfo(engine::Handle<engine::EngineObject>& target, bool log,
                                           std::string* error = nullptr) const;

    // The delegates module: a static type name without module part is looked up in it first.
    static constexpr std::string_view delegatesModule = "Velmora.Delegates";
    static const engine::Type* ResolveStaticType(std::string_view name);

    // The record as a list of plain values and back, so that copies of a scene tree remap its target.
    engine::Value ToList(int extra) const;
    bool FromList(const engine::Value& value, int* extra);

protected:
    // `target` viewed as the member's declaring type; nullptr for a static member or a dead target.
    static void* SelfFor(const engine::Member& member, const engine::Handle<engine::EngineObject>& target);

    bool _staticMember = false;
    std::string _typeFullName;
    engine::Handle<engine::EngineObject> _target;
    std::string _memberName;
    ContentPlace _place;
};

}  // namespace mv8k::binding
