/*
 * Stores reflected types and answers lookups by C++ type, by name and through base links.
 * Registration creates and indexes a Type, and the builder core then fills in its bases and
 * members. A base link holds only a C++ type, resolved through the registry at lookup time, so a
 * base may be registered after its derived type, and an unregistered one is skipped. Members and
 * casts are searched depth first: the type itself, then its bases in the order they were added.
 */
#include "engine/core/type.h"

#include <fmt/format.h>

#include "engine/core/type_builder.h"

namespace mv8k::engine {

// Returns the type already stored for this C++ type, ignoring the new names, or makes one and
// indexes it. Types live behind unique_ptr, so references to them stay valid while _types grows.
Type& TypeRegistry::Emplace(std::type_index cpp, std::string fullName, std::string module, bool& added) {
    if (auto found = _byCpp.find(cpp); found != _byCpp.end()) {
        added = false;
        return *found->second;
    }
    added = true;
    auto type = std::make_unique<Type>();
    type->_cpp = cpp;
    // "Velmora.Binding.DataSource" gives the short name "DataSource"; a name without a dot serves
    // as both. This must come before fullName is moved away.
    const auto dot = fullName.rfind('.');
    type->_name = dot == std::string::npos ? fullName : fullName.substr(dot + 1);
    type->_fullName = std::move(fullName);
    type->_module = std::move(module);
    Type& stored = *type;
    _types.push_back(std::move(type));
    _byCpp.emplace(cpp, &stored);
    // emplace keeps an existing entry, so of two C++ types under one full name the first stays the
    // one found here.
    _byFullName.emplace(stored._fullName, &stored);
    _byName.emplace(stored._name, &stored);
    return stored;
}

const Type* TypeRegistry::Find(std::type_index cpp) const {
    const auto found = _byCpp.find(cpp);
    return found == _byCpp.end() ? nullptr : found->second;
}

const Type* TypeRegistry::Find(std::string_view name) const {
    std::string key(name);
    // The first comma splits the text and spaces around both halves are dropped: "A.B , M" looks
    // up "A.B" and requires module "M". This form never falls back to short names.
    if (const auto comma = key.find(','); comma != std::string::npos) {
        // "Full.Name, Module": the module must match too.
        std::string module = key.substr(comma + 1);
        key.resize(comma);
        const auto trim = [](std::string& text) {
            text.erase(0, text.find_first_not_of(' '));
            text.erase(text.find_last_not_of(' ') + 1);
        };
        trim(key);
        trim(module);
        const auto found = _byFullName.find(key);
        return found != _byFullName.end() && found->second->module() == module ? found->second : nullptr;
    }
    if (const auto found = _byFullName.find(key); found != _byFullName.end()) return found->second;
    // The first registered of a short name; equal_range gives no order, so search by registration.
    if (_byName.count(key) == 0) return nullptr;
    for (const auto& type : _types)
        if (type->name() == key) return type.get();
    return nullptr;
}

TypeRegistry& Types() {
    return TypeRegistry::Instance();
}

const Type* FindTypeOf(std::type_index type) {
    return TypeRegistry::Instance().Find(type);
}

bool TypeMatches(const Type& type, std::type_index cppType) {
    return type.cppType() == cppType;
}

void* CastObject(void* object, const Type& from, const Type& to) {
    return from.CastTo(object, to);
}

std::vector<const Type*> Type::bases() const {
    std::vector<const Type*> result;
    for (const auto& base : _bases)
        if (const Type* type = FindTypeOf(base.cpp)) result.push_back(type);
    return result;
}

bool Type::IsA(const Type& other) const {
    if (this == &other) return true;
    for (const Type* base : bases())
        if (base->IsA(other)) return true;
    return false;
}

// Climbs the base links, letting up adjust the pointer at each step, because a second base can sit
// at another address inside the object. The first path that reaches target wins.
void* Type::CastTo(void* object, const Type& target) const {
    if (!object) return nullptr;
    if (this == &target) return object;
    for (const auto& base : _bases) {
        const Type* type = FindTypeOf(base.cpp);
        if (!type) continue;
        if (void* cast = type->CastTo(base.up(object), target)) return cast;
    }
    return nullptr;
}

// The result points into a type's member vector, so adding members to that type later can
// invalidate it.
const Member* Type::FindMember(std::string_view name) const {
    for (const auto& member : _members)
        if (member.name == name) return &member;
    for (const Type* base : bases())
        if (const Member* member = base->FindMember(name)) return member;
    return nullptr;
}

const Member* Type::FindMember(std::string_view name, MemberKind kind) const {
    for (const auto& member : _members)
        if (member.name == name && member.kind == kind) return &member;
    for (const Type* base : bases())
        if (const Member* member = base->FindMember(name, kind)) return member;
    return nullptr;
}

// An overridden method is listed along with the base's own, and a base reached by two paths
// contributes its methods twice.
std::vector<const Member*> Type::FindMethods(std::string_view name) const {
    std::vector<const Member*> result;
    for (const auto& member : _members)
        if (member.name == name && member.kind == MemberKind::Method) result.push_back(&member);
    for (const Type* base : bases())
        for (const Member* member : base->FindMethods(name)) result.push_back(member);
    return result;
}

const EnumEntry* Type::FindEnumEntry(std::string_view name) const {
    for (const auto& entry : _entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

// When several entries share a value, the first one declared is returned.
const EnumEntry* Type::FindEnumEntry(int64_t value) const {
    for (const auto& entry : _entries)
        if (entry.value == value) return &entry;
    return nullptr;
}

std::string Type::EnumName(int64_t value) const {
    const EnumEntry* entry = FindEnumEntry(value);
    return entry ? entry->name : std::to_string(value);
}

Value Type::Create() const {
    return _createData ? _createData() : Value();
}

std::unique_ptr<EngineObject> Type::CreateEngineObject() const {
    return _createEngineObject ? _createEngineObject() : nullptr;
}

namespace reflection {
void TypeBuilderCore::AddBase(std::type_index cpp, void* (*up)(void*)) {
    _type._bases.push_back({cpp, up});
}

// The reference holds only until the next member is added, since the vector may then reallocate.
Member& TypeBuilderCore::AddMember(std::string name, MemberKind kind, ValueType valueType) {
    Member& member = _type._members.emplace_back();
    member.name = std::move(name);
    member.kind = kind;
    member.declaringType = &_type;
    member.valueType = valueType;
    return member;
}

Member& TypeBuilderCore::LastMember() {
    return _type._members.back();
}

InvokeAccess TypeBuilderCore::MethodAccess(InvokeAccess::Function function, const void* method, std::size_t size,
                                           std::string name) {
    return InvokeAccess(function, method, size, std::make_shared<const std::string>(std::move(name)));
}

// The index counts from zero.
void ThrowArgumentFault(std::string_view member, std::size_t index) {
    ThrowFault(fmt::format("Argument {} of {} is missing or of the wrong type", index, member));
}
}  // namespace reflection

}  // namespace mv8k::engine
