/*
 * Resolves the reference shared by the delegate kinds, a target object or a type name plus a
 * member name, to a reflected member. TryGetMemberInfo finds the type to search and leaves the
 * lookup itself to the virtual GetMemberInfo of the kind. SelfFor then supplies the pointer with
 * which that member is called. ToList and FromList carry the same record through a plain value
 * list.
 */
#include "binding/delegates/member_delegate.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace mv8k::binding {

using engine::EngineObject;
using engine::Handle;
using engine::Type;
using engine::Value;

// Static and object references exclude each other: this drops the target and SetTarget drops the
// type name, so no stale half is left to influence IsEmpty or ToList.
void MemberDelegateBase::SetStatic(std::string typeFullName, std::string memberName) {
    _staticMember = true;
    _typeFullName = std::move(typeFullName);
    _target.Reset();
    _memberName = std::move(memberName);
}

void MemberDelegateBase::SetTarget(Handle<EngineObject> target, std::string memberName) {
    _staticMember = false;
    _typeFullName.clear();
    _target = std::move(target);
    _memberName = std::move(memberName);
}

Handle<EngineObject> MemberDelegateBase::GetTarget() const {
    return _staticMember ? Handle<EngineObject>() : _target;
}

const Type* MemberDelegateBase::ResolveStaticType(std::string_view name) {
    if (name.empty()) return nullptr;
    if (name.find(',') == std::string_view::npos)
        if (const Type* type = engine::Types().Find(fmt::format("{}, {}", name, delegatesModule))) return type;
    return engine::Types().Find(name);
}

const Type* MemberDelegateBase::GetTargetType() const {
    if (_staticMember) return ResolveStaticType(_typeFullName);
    const EngineObject* target = _target.TryGet();
    return target ? engine::FindTypeOf(typeid(*target)) : nullptr;
}

bool MemberDelegateBase::IsEmpty() const {
    return _typeFullName.empty() && _memberName.empty() && !_target.isAssigned();
}

const engine::Member* MemberDelegateBase::TryGetMemberInfo(Handle<EngineObject>& target, bool log,
                                                           std::string* error) const {
    target = GetTarget();
    const EngineObject* context = target.TryGet();
    const auto fail = [&](std::string message, bool withContext) -> const engine::Member* {
        if (log) {
            if (withContext)
                engine::Log::Error(engine::LogContext{context}, "{0}", message);
            else
                engine::Log::Error("{0}", message);
        }
        if (error) *error = std::move(message);
        return nullptr;
    };
    // A static member has no object, so a null context is an error only for object references. A
    // target that has died fails here just like one that was never set.
    if (!context && !targetCanBeNull()) return fail("No target", false);
    const Type* type = GetTargetType();
    if (!type) return fail("Unknown type", true);
    if (_memberName.empty()) return fail(fmt::format("Empty member name in {}", type->name()), true);
    const engine::Member* member = GetMemberInfo(*type, _memberName);
    if (!member) return fail(fmt::format("Can't find member with name {} in {}", _memberName, type->name()), true);
    return member;
}

void* MemberDelegateBase::SelfFor(const engine::Member& member, const Handle<EngineObject>& target) {
    if (member.isStatic) return nullptr;
    EngineObject* object = target.TryGet();
    const Type* type = object ? engine::FindTypeOf(typeid(*object)) : nullptr;
    if (!type || !member.declaringType) return nullptr;
    // The void cast gives the address of the complete object, which is what the run-time type
    // found above describes. CastTo starts from there; the EngineObject pointer itself may have
    // another address under multiple inheritance.
    return type->CastTo(dynamic_cast<void*>(object), *member.declaringType);
}

Value MemberDelegateBase::ToList(int extra) const {
    // FromList reads these seven entries by position, so a change of order or number must be made
    // in both.
    return Value(engine::ValueList{Value(_staticMember), Value(_typeFullName), Value(_target), Value(_memberName),
                                   Value(extra), Value(_place.file), Value(_place.line)});
}

bool MemberDelegateBase::FromList(const Value& value, int* extra) {
    if (value.kind() != Value::Kind::List || value.AsList().size() != 7) return false;
    const auto& list = value.AsList();
    _staticMember = list[0].kind() == Value::Kind::Bool && list[0].AsBool();
    _typeFullName = list[1].kind() == Value::Kind::Text ? list[1].AsText() : std::string();
    _target = engine::FromValue<Handle<EngineObject>>(list[2]).value_or(Handle<EngineObject>());
    _memberName = list[3].kind() == Value::Kind::Text ? list[3].AsText() : std::string();
    // Without an integer here the caller's variable keeps its value, so callers set their default
    // beforehand.
    if (extra && list[4].kind() == Value::Kind::Int) *extra = static_cast<int>(list[4].AsInt());
    _place.file = list[5].kind() == Value::Kind::Text ? list[5].AsText() : std::string();
    _place.line = list[6].kind() == Value::Kind::Int ? static_cast<int>(list[6].AsInt()) : 0;
    return true;
}

}  // namespace mv8k::binding
