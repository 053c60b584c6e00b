/*
 * Resolves type names to registered types, finds members along a type's bases and checks whether a
 * method can be bound to a callback. LoadType falls back from the registry's lookup to a scan of
 * GetAppTypes, whose order comes from GetAssemblies. Both member lookups share one walk over
 * TypesHierarchy. The detail functions serve DelegateMaker, when it binds and when the callback
 * runs.
 */
#include "foundation/reflection/reflection_utils.h"

#include <algorithm>

#include <fmt/format.h>

namespace mv8k::foundation::ReflectionUtils {

using engine::Member;
using engine::MemberKind;
using engine::Type;

// Follows the first base only. For C, base B, base A with root A it yields C, then B. The root is
// compared with bases alone, so a walk that starts at the root still yields it.
TypesHierarchy::iterator& TypesHierarchy::iterator::operator++() {
    const auto bases = _current->bases();
    _current = bases.empty() || bases.front() == _root ? nullptr : bases.front();
    return *this;
}

std::string SerializeTypeName(const Type* type) {
    return type ? fmt::format("{},{}", type->fullName(), type->module()) : std::string();
}

std::vector<std::string> GetAssemblies() {
    std::vector<std::string> modules;
    for (const auto& type : engine::Types().all())
        if (std::ranges::find(modules, type->module()) == modules.end()) modules.push_back(type->module());
    return modules;
}

// Types registered as X in M, Y in N, Z in M come out as X, Z, Y.
std::vector<const Type*> GetAppTypes() {
    std::vector<const Type*> types;
    types.reserve(engine::Types().all().size());
    for (const auto& module : GetAssemblies())
        for (const auto& type : engine::Types().all())
            if (type->module() == module) types.push_back(type.get());
    return types;
}

const Type* LoadType(std::string_view name) {
    if (name.empty()) return nullptr;
    // The registry resolves "Full.Name,Module" and full names; it would also take a short name, but that
    // search belongs to the last step, in the order of the application types.
    if (const Type* type = engine::Types().Find(name)) {
        // Without a comma only an exact full name passes; a short-name match is dropped here and
        // searched for again below.
        if (name.find(',') != std::string_view::npos || type->fullName() == name) return type;
    }
    for (const Type* type : GetAppTypes())
        if (type->name() == name) return type;
    return nullptr;
}

namespace {
// A property lookup also accepts fields, and the first fitting member in the type's own order
// wins.
const Member* FindOwn(const Type& type, std::string_view name, bool property) {
    for (const Member& member : type.ownMembers()) {
        const bool kindFits = property ? member.kind == MemberKind::Property || member.kind == MemberKind::Field
                                       : member.kind == MemberKind::Event;
        if (kindFits && member.name == name) return &member;
    }
    return nullptr;
}

// The walk starts at the type itself, so its own member hides one of the same name in a base.
const Member* FindInHierarchy(const Type& type, std::string_view name, bool property) {
    for (const Type* current : GetTypesHierarchy(type))
        if (const Member* member = FindOwn(*current, name, property)) return member;
    return nullptr;
}
}  // namespace

const Member* FindPropertyInfo(const Type& type, std::string_view name) {
    return FindInHierarchy(type, name, true);
}

const Member* FindEventInfo(const Type& type, std::string_view name) {
    return FindInHierarchy(type, name, false);
}

bool CanConvert(const Type* type, const Type& target) {
    return type && type->IsA(target);
}

namespace detail {
void ThrowBindingFault(const Member& method) {
    engine::ThrowFault(
        fmt::format("Cannot bind to the target method {} because its signature is not compatible "
                    "with that of the delegate type",
                    method.name));
}

// Types must match exactly, with no numeric conversion, unless the declared kind is None or the
// callback uses engine::Value. A void callback accepts any return type: void(int32_t) fits a
// method that takes int32_t and returns bool.
bool ParametersFit(const Member& method, std::span<const std::type_index> parameters, std::type_index result) {
    if (method.kind != MemberKind::Method || !method.invoke || method.parameters.size() != parameters.size())
        return false;
    const auto fits = [](const engine::ValueType& declared, std::type_index wanted) {
        return declared.cpp == wanted || declared.kind == engine::Value::Kind::None || wanted == typeid(engine::Value);
    };
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (!fits(method.parameters[i], parameters[i])) return false;
    return result == typeid(void) || fits(method.valueType, result);
}

// For instance methods this runs at binding and again at every call, where nullptr becomes a
// Fault. The cast gives the pointer as the declaring type, which may be a base of the target's
// type.
void* TargetFor(const Member& method, const engine::Value& target) {
    void* self = target.objectPointer();
    const Type* type = target.type();
    if (!self || !type || !method.declaringType) return nullptr;
    return type->CastTo(self, *method.declaringType);
}
}  // namespace detail

}  // namespace mv8k::foundation::ReflectionUtils
