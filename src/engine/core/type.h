#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/process_wide.h"
#include "engine/core/value.h"

namespace mv8k::engine {

// The C++ type of a field, property, parameter or result, with the kind of Value it travels as.
// Kind::None stands for Value itself: any value.
struct ValueType {
    std::type_index cpp = typeid(void);
    Value::Kind kind = Value::Kind::None;
    // The reflected type behind it (an object's class, an enum, a list's element): nullptr when unregistered.
    std::type_index element = typeid(void);

    const Type* type() const { return FindTypeOf(element); }
};

enum class MemberKind : uint8_t { Field, Property, Method, Event };

// How a member reaches its object: one plain function, shared by every member of the same class and C++ type,
// and the pointer that it goes through (a member or function pointer, or a lambda without state, kept in place;
// anything else kept on the heap). Describing a member so compiles one small function, not a callable class.
template <class Signature>
class MemberAccess;
template <class R, class... A>
class MemberAccess<R(void*, A...)> {
public:
    using Function = R (*)(const MemberAccess& access, void* self, A... arguments);
    static constexpr std::size_t inlineSize = 16;

    MemberAccess() = default;
    MemberAccess(Function function, const void* target, std::size_t size, std::shared_ptr<const void> owned = {})
        : _function(function), _owned(std::move(owned)) {
        std::memcpy(_inline, target, size);
    }
    MemberAccess(Function function, std::shared_ptr<const void> owned)
        : _function(function), _owned(std::move(owned)) {}

    R operator()(void* self, A... arguments) const { return _function(*this, self, std::forward<A>(arguments)...); }
    explicit operator bool() const { return _function != nullptr; }

    // What the function goes through, as it was given.
    template <class P>
    const P& target() const {
        if constexpr (std::is_trivially_copyable_v<P> && sizeof(P) <= inlineSize)
            return *std::launder(reinterpret_cast<const P*>(_inline));
        else
            return *static_cast<const P*>(_owned.get());
    }
    // The text kept beside an inline target (a method's name, for its faults).
    const std::string& label() const { return *static_cast<const std::string*>(_owned.get()); }

private:
    Function _function = nullptr;
    alignas(std::max_align_t) unsigned char _inline [inlineSize] {};
    std::shared_ptr<const void> _owned;
};

// A field, property, method or event. Instance members take the object viewed as their declaring type.
struct Member {
    std::string name;
    MemberKind kind = MemberKind::Field;
    bool isStatic = false;
    const Type* declaringType = nullptr;
    ValueType valueType;                // field or property type; a method's result; an event's first argument
    std::vector<ValueType> parameters;  // a method's parameters; an event's arguments

    MemberAccess<Value(void* self)> get;                                       // fields, properties
    MemberAccess<bool(void* self, const Value& value)> set;                    // false: not convertible
    MemberAccess<Value(void* self, std::span<const Value> arguments)> invoke;  // methods
    MemberAccess<Subscription(void* self, Callback handler)> subscribe;        // events

    bool canRead() const { return static_cast<bool>(get); }
    bool canWrite() const { return static_cast<bool>(set); }
};

struct EnumEntry {
    std::string name;
    int64_t value = 0;
};

namespace reflection {
class TypeBuilderCore;
}

// A registered type: its names, bases and interfaces, members and, for enums, their entries.
class Type {
public:
    const std::string& name() const { return _name; }          // "DataSource"
    const std::string& fullName() const { return _fullName; }  // "Velmora.Binding.DataSource"
    const std::string& module() const { return _module; }      // "Velmora.Binding"
    std::type_index cppType() const { return _cpp; }
    bool isEnum() const { return _isEnum; }

    // Base classes and interfaces, nearest first, as registered.
    std::vector<const Type*> bases() const;
    // This type, or one of its bases or interfaces at any depth, is `other`.
    bool IsA(const Type& other) const;

    // The first member of that name here or in a base (own members first, then bases in order).
    const Member* FindMember(std::string_view name) const;
    const Member* FindMember(std::string_view name, MemberKind kind) const;
    // Methods of that name, own ones first; overloads differ in their parameters.
    std::vector<const Member*> FindMethods(std::string_view name) const;
    std::span<const Member> ownMembers() const { return _members; }

    // Enumeration entries in declaration order.
    std::span<const EnumEntry> enumEntries() const { return _entries; }
    const EnumEntry* FindEnumEntry(std::string_view name) const;
    const EnumEntry* FindEnumEntry(int64_t value) const;
    // The entry's name, or the number as text when it has none.
    std::string EnumName(int64_t value) const;

    // A new data object of this type (shared), or none when the type cannot be made without arguments.
    bool canCreate() const { return static_cast<bool>(_createData); }
    Value Create() const;
    // A new engine object of this type, not yet adopted by the store; nullptr when it cannot be made.
    bool canCreateEngineObject() const { return static_cast<bool>(_createEngineObject); }
    std::unique_ptr<EngineObject> CreateEngineObject() const;

    // `object`, an instance of this type, viewed as `target`; nullptr when `target` is no base of it.
    void* CastTo(void* object, const Type& target) const;

private:
    template <class T>
    friend class TypeBuilder;
    friend class reflection::TypeBuilderCore;
    template <class E>
    friend class EnumBuilder;
    friend class TypeRegistry;

    struct BaseLink {
        std::type_index cpp;
        void* (*up)(void*);
    };

    std::string _name, _fullName, _module;
    std::type_index _cpp = typeid(void);
    bool _isEnum = false;
    std::vector<BaseLink> _bases;
    std::vector<Member> _members;
    std::vector<EnumEntry> _entries;
    Value (*_createData)() = nullptr;
    std::unique_ptr<EngineObject> (*_createEngineObject)() = nullptr;
};

template <class T>
class TypeBuilder;
template <class E>
class EnumBuilder;

// All reflected types of the process. Each layer adds its own in one explicit RegisterTypes call.
class TypeRegistry : public ProcessWide<TypeRegistry> {
public:
    // Adds T under its full name ("Velmora.Binding.DataSource") and module, and lets it describe itself
    // with a static Describe(TypeBuilder<T>&) when it has one. A second registration returns the first.
    template <class T>
    TypeBuilder<T> Add(std::string fullName, std::string module);
    template <class E>
    EnumBuilder<E> AddEnum(std::string fullName, std::string module);

    // By full name, by "Full.Name, Module", or by short name (the first registered of that name).
    const Type* Find(std::string_view name) const;
    const Type* Find(std::type_index cpp) const;
    std::span<const std::unique_ptr<Type>> all() const { return _types; }

private:
    Type& Emplace(std::type_index cpp, std::string fullName, std::string module, bool& added);

    std::vector<std::unique_ptr<Type>> _types;
    std::unordered_map<std::type_index, Type*> _byCpp;
    std::unordered_map<std::string, Type*> _byFullName;
    std::unordered_multimap<std::string, Type*> _byName;
};

TypeRegistry& Types();

}  // namespace mv8k::engine
