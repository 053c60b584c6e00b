/*
 * Turns typed C++ members into untyped rows of a reflected type, so that callers can read, write,
 * invoke and subscribe using only Value and void pointers. Templates work out the value types and
 * pick a small access function at compile time; Bind stores the member pointer beside that
 * function, and the function later takes it back out by the same C++ type. Incoming values pass
 * through FromValue and results through ToValue. Registration finds or creates the type, sets its
 * factories, and runs its Describe only the first time. The void pointer handed to an instance
 * access must point to the declaring type T itself, because it is cast straight back to T.
 */
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/type.h"
#include "engine/core/value_traits.h"

namespace mv8k::engine {

namespace reflection {

// Finds the type behind a wrapper, for looking up its reflection. One layer of pointer or handle
// is removed, while vectors recurse: a vector of shared_ptr<X> gives X, and a shared_ptr to a
// vector gives the vector.
template <class T>
struct ElementOf {
    using type = T;
};
template <class T>
struct ElementOf<std::shared_ptr<T>> {
    using type = T;
};
template <class T>
struct ElementOf<Handle<T>> {
    using type = T;
};
template <class T>
struct ElementOf<T*> {
    using type = T;
};
template <class T>
struct ElementOf<std::vector<T>> {
    using type = typename ElementOf<T>::type;
};

// Picks the Value kind by the first test that matches, so the order matters: bool is also an
// integral type and must come before Int, and Value must be caught before the general cases.
// Object is what remains, which includes plain object pointers.
template <class T>
constexpr Value::Kind KindFor() {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>)
        return Value::Kind::Bool;
    else if constexpr (std::is_integral_v<D>)
        return Value::Kind::Int;
    else if constexpr (std::is_floating_point_v<D>)
        return Value::Kind::Float;
    else if constexpr (std::is_enum_v<D>)
        return Value::Kind::Enum;
    else if constexpr (std::is_same_v<D, std::string>)
        return Value::Kind::Text;
    else if constexpr (std::is_same_v<D, TimeSpan>)
        return Value::Kind::TimeSpan;
    else if constexpr (std::is_same_v<D, DateTime>)
        return Value::Kind::Date;
    else if constexpr (std::is_same_v<D, Color>)
        return Value::Kind::Color;
    else if constexpr (std::is_same_v<D, glm::vec2>)
        return Value::Kind::Vector2;
    else if constexpr (std::is_same_v<D, glm::vec3>)
        return Value::Kind::Vector3;
    else if constexpr (std::is_same_v<D, glm::vec4>)
        return Value::Kind::Vector4;
    else if constexpr (std::is_same_v<D, Rect>)
        return Value::Kind::Rect;
    else if constexpr (std::is_same_v<D, Value>)
        return Value::Kind::None;
    else if constexpr (
        requires { typename D::value_type; } && !std::is_same_v<D, std::string> && requires(D d) { d.begin(); })
        return Value::Kind::List;
    else if constexpr (requires(D d) { d.operator(); } || std::is_function_v<std::remove_pointer_t<D>>)
        return Value::Kind::Callback;
    else
        return Value::Kind::Object;
}

// References and const are dropped first, so const std::string& is described as std::string. For a
// vector of shared_ptr<X> the parts are the vector type, List and X. A void result keeps the
// defaults, typeid(void) and None.
template <class T>
ValueType ValueTypeOf() {
    using D = std::decay_t<T>;
    if constexpr (std::is_void_v<D>)
        return {};
    else
        return {typeid(D), KindFor<D>(), typeid(typename ElementOf<D>::type)};
}

// Splits a function pointer type into result and arguments. The primary template has no body, so a
// callable of another shape, such as a lambda object, does not compile. The const and noexcept
// forms inherit from the plain one.
template <class F>
struct Signature;
template <class R, class C, class... A>
struct Signature<R (C::*)(A...)> {
    using Result = R;
    using Arguments = std::tuple<std::decay_t<A>...>;
    static constexpr bool isMember = true;
};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const> : Signature<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) noexcept> : Signature<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const noexcept> : Signature<R (C::*)(A...)> {};
template <class R, class... A>
struct Signature<R (*)(A...)> {
    using Result = R;
    using Arguments = std::tuple<std::decay_t<A>...>;
    static constexpr bool isMember = false;
};
template <class R, class... A>
struct Signature<R (*)(A...) noexcept> : Signature<R (*)(A...)> {};

template <class Tuple, std::size_t... I>
std::vector<ValueType> ParameterTypes(std::index_sequence<I...>) {
    return {ValueTypeOf<std::tuple_element_t<I, Tuple>>()...};
}

// Being noreturn, it lets callers use the converted value right after their check.
[[noreturn]] void ThrowArgumentFault(std::string_view member, std::size_t index);

// Converts the leading arguments to the parameter types and ignores extra ones. Nothing is called
// until all conversions have succeeded, so a Fault here means the method has not run.
template <class Tuple, std::size_t... I>
Tuple ReadArguments(std::string_view member, std::span<const Value> arguments, std::index_sequence<I...>) {
    // The reported index is that of the first missing argument: two values for three parameters
    // report argument 2, counted from zero.
    if (arguments.size() < sizeof...(I)) ThrowArgumentFault(member, arguments.size());
    [[maybe_unused]] auto read = [&]<std::size_t N>(std::integral_constant<std::size_t, N>) {
        using A = std::tuple_element_t<N, Tuple>;
        auto converted = FromValue<A>(arguments[N]);
        if (!converted) ThrowArgumentFault(member, N);
        return std::move(*converted);
    };
    // The braces matter: a braced list is evaluated left to right, so with several bad arguments
    // the lowest index is reported. Parentheses would leave the order open.
    return Tuple{read(std::integral_constant<std::size_t, I>())...};
}

// A void result needs its own branch because there is nothing to hand to ToValue; it comes back as
// an empty Value.
template <class F, class Tuple>
Value CallWith(F&& function, Tuple&& arguments) {
    using R = decltype(std::apply(function, std::forward<Tuple>(arguments)));
    if constexpr (std::is_void_v<R>) {
        std::apply(function, std::forward<Tuple>(arguments));
        return {};
    } else {
        return ToValue<std::decay_t<R>>(std::apply(function, std::forward<Tuple>(arguments)));
    }
}

using GetAccess = decltype(Member::get);
using SetAccess = decltype(Member::set);
using InvokeAccess = decltype(Member::invoke);
using SubscribeAccess = decltype(Member::subscribe);

// An access through `target`: in place when it is small and plain, else on the heap.
template <class Access, class P>
Access Bind(typename Access::Function function, const P& target) {
    if constexpr (std::is_trivially_copyable_v<P> && sizeof(P) <= Access::inlineSize)
        return Access(function, &target, sizeof(P));
    else
        return Access(function, std::make_shared<const P>(target));
}

// The functions that members call through. Each depends only on the class and the member's C++ type, so the
// members of a class that share a type share one.
template <class T, class F>
Value ReadField(const GetAccess& access, void* self) {
    return ToValue<F>(static_cast<T*>(self)->*access.template target<F T::*>());
}
// Conversion comes before the assignment, so a value that does not fit returns false and leaves
// the field as it was.
template <class T, class F>
bool WriteField(const SetAccess& access, void* self, const Value& value) {
    auto converted = FromValue<F>(value);
    if (!converted) return false;
    static_cast<T*>(self)->*access.template target<F T::*>() = std::move(*converted);
    return true;
}
template <class T, class G, class R>
Value ReadProperty(const GetAccess& access, void* self) {
    return ToValue<R>(std::invoke(access.template target<G>(), *static_cast<T*>(self)));
}
// R is the getter's decayed type, so a value is converted to what the property reads as, and then
// passed to the setter, which may take it in another form such as a const reference.
template <class T, class S, class R>
bool WriteProperty(const SetAccess& access, void* self, const Value& value) {
    auto converted = FromValue<R>(value);
    if (!converted) return false;
    const S& setter = access.template target<S>();
    // A pointer to a field cannot be invoked with a value to store, so it is assigned through
    // instead.
    if constexpr (std::is_member_object_pointer_v<S>)
        static_cast<T*>(self)->*setter = std::move(*converted);
    else
        std::invoke(setter, *static_cast<T*>(self), std::move(*converted));
    return true;
}
template <class T>
Value ReadDerived(const GetAccess& access, void* self) {
    return access.template target<std::function<Value(const T&)>>()(*static_cast<T*>(self));
}
template <class R>
Value ReadStatic(const GetAccess& access, void*) {
    return ToValue<std::decay_t<R>>(access.template target<R (*)()>()());
}
// The label is the method's name, kept for argument Faults. Arguments are moved out of the tuple
// into the call, so a parameter that is a non-const lvalue reference does not compile.
template <class T, class M>
Value InvokeMember(const InvokeAccess& access, void* self, std::span<const Value> arguments) {
    using Args = typename Signature<M>::Arguments;
    auto values = ReadArguments<Args>(access.label(), arguments, std::make_index_sequence<std::tuple_size_v<Args>>());
    const M method = access.template target<M>();
    return CallWith([&](auto&&... a) { return std::invoke(method, *static_cast<T*>(self), std::move(a)...); },
                    std::move(values));
}
template <class M>
Value InvokeStatic(const InvokeAccess& access, void*, std::span<const Value> arguments) {
    using Args = typename Signature<M>::Arguments;
    auto values = ReadArguments<Args>(access.label(), arguments, std::make_index_sequence<std::tuple_size_v<Args>>());
    return CallWith(access.template target<M>(), std::move(values));
}
// Adapts an untyped handler to a typed event by boxing the arguments at each raise. The span
// points into a local array, so a handler that wants the values later must copy them.
template <class... Args>
Subscription SubscribeBoxed(engine::Event<Args...>& event, Callback handler) {
    return event.Subscribe([handler = std::move(handler)](Args... args) {
        // The empty leading Value keeps the array from having zero length when the event has no
        // arguments; subspan then skips it. Two arguments make an array of three and a span of
        // two.
        const Value arguments[] = {Value(), ToValue<std::decay_t<Args>>(args)...};
        handler(std::span<const Value>(arguments).subspan(1));
    });
}
template <class T, class... Args>
Subscription SubscribeMember(const SubscribeAccess& access, void* self, Callback handler) {
    using E = engine::Event<Args...> T::*;
    return SubscribeBoxed<Args...>(static_cast<T*>(self)->*access.template target<E>(), std::move(handler));
}

// The untyped part of every builder, compiled once: the type's bases and member table.
class TypeBuilderCore {
public:
    // Holds a reference only, so builders are cheap to copy and all copies describe the same type.
    explicit TypeBuilderCore(Type& type) : _type(type) {}
    Type& type() const { return _type; }

protected:
    void AddBase(std::type_index cpp, void* (*up)(void*));
    Member& AddMember(std::string name, MemberKind kind, ValueType valueType);
    // Valid only once a member has been added.
    Member& LastMember();
    // A method's access: its pointer in place, its name beside it for the faults of its arguments.
    static InvokeAccess MethodAccess(InvokeAccess::Function function, const void* method, std::size_t size,
                                     std::string name);

    Type& _type;
};

}  // namespace reflection

// Describes T to the registry: its bases and interfaces, fields, properties, methods and events. A thin typed
// layer: each member adds a row through the untyped core and names the small function that it is reached by.
template <class T>
class TypeBuilder : public reflection::TypeBuilderCore {
public:
    explicit TypeBuilder(Type& type) : TypeBuilderCore(type) {}

    // A base class or interface of T. It may be registered later; lookups resolve it by its C++ type.
    template <class B>
    requires std::derived_from<T, B> TypeBuilder& Base() {
        // The pointer must become a T* before it becomes a B*: only that second cast knows where B
        // lies within T. Casting the void pointer straight to B* would give a wrong address for a
        // base that is not at the start.
        AddBase(typeid(B), [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); });
        return *this;
    }

    template <class F>
    TypeBuilder& Field(std::string name, F T::*field) {
        Member& member = AddMember(std::move(name), MemberKind::Field, reflection::ValueTypeOf<F>());
        member.get = reflection::Bind<reflection::GetAccess>(&reflection::ReadField<T, F>, field);
        member.set = reflection::Bind<reflection::SetAccess>(&reflection::WriteField<T, F>, field);
        return *this;
    }

    // A read-only property from a const member function, or a field read through one.
    template <class G>
    TypeBuilder& Property(std::string name, G getter) {
        using R = std::decay_t<std::invoke_result_t<G, T&>>;
        Member& member = AddMember(std::move(name), MemberKind::Property, reflection::ValueTypeOf<R>());
        member.get = reflection::Bind<reflection::GetAccess>(&reflection::ReadProperty<T, G, R>, getter);
        return *this;
    }
    // A property with a getter and a setter (member functions, or a field for either).
    template <class G, class S>
    TypeBuilder& Property(std::string name, G getter, S setter) {
        // The getter overload adds the row, and the setter is then attached to it through
        // LastMember, so no other member may be added in between.
        Property(std::move(name), getter);
        using R = std::decay_t<std::invoke_result_t<G, T&>>;
        LastMember().set = reflection::Bind<reflection::SetAccess>(&reflection::WriteProperty<T, S, R>, setter);
        return *this;
    }

    // A read-only property whose type is known only at run time: one derived from another type's member.
    TypeBuilder& DerivedProperty(std::string name, ValueType valueType, std::function<Value(const T&)> getter) {
        Member& member = AddMember(std::move(name), MemberKind::Property, valueType);
        // A std::function is not trivially copyable, so it goes to the heap slot.
        member.get = reflection::Bind<reflection::GetAccess>(&reflection::ReadDerived<T>, getter);
        return *this;
    }

    // A member function, or a static function of the type (no object needed).
    template <class M>
    TypeBuilder& Method(std::string name, M method) {
        using S = reflection::Signature<M>;
        using Args = typename S::Arguments;
        // A method pointer has to fit in place because the heap slot already holds the name. On
        // the Itanium C++ ABI with 64-bit pointers, a pointer to a member function takes exactly
        // 16 bytes.
        static_assert(sizeof(M) <= reflection::InvokeAccess::inlineSize && std::is_trivially_copyable_v<M>);
        // The name is copied here, since it is moved into the access further down.
        Member& member = AddMember(name, MemberKind::Method, reflection::ValueTypeOf<typename S::Result>());
        member.isStatic = !S::isMember;
        member.parameters = reflection::ParameterTypes<Args>(std::make_index_sequence<std::tuple_size_v<Args>>());
        if constexpr (S::isMember)
            member.invoke = MethodAccess(&reflection::InvokeMember<T, M>, &method, sizeof(M), std::move(name));
        else
            member.invoke = MethodAccess(&reflection::InvokeStatic<M>, &method, sizeof(M), std::move(name));
        return *this;
    }

    template <class... Args>
    TypeBuilder& Event(std::string name, engine::Event<Args...> T::*event) {
        // The value type starts as void and becomes that of the first argument if there is one: an
        // event of (int, float) gets int, and one without arguments stays void.
        Member& member = AddMember(std::move(name), MemberKind::Event, {});
        member.parameters = {reflection::ValueTypeOf<Args>()...};
        if constexpr (sizeof...(Args) > 0) member.valueType = member.parameters.front();
        member.subscribe =
            reflection::Bind<reflection::SubscribeAccess>(&reflection::SubscribeMember<T, Args...>, event);
        return *this;
    }

    // A read-only property of the type itself (no object needed).
    template <class R>
    TypeBuilder& StaticProperty(std::string name, R (*getter)()) {
        Member& member = AddMember(std::move(name), MemberKind::Property, reflection::ValueTypeOf<R>());
        member.isStatic = true;
        // The access function ignores its object pointer, so reading with nullptr works.
        member.get = reflection::Bind<reflection::GetAccess>(&reflection::ReadStatic<R>, getter);
        return *this;
    }
};

template <class E>
class EnumBuilder {
public:
    explicit EnumBuilder(Type& type) : _type(type) {}
    // Entries keep the order of these calls, which decides the match when two names share a value.
    // Values are stored as int64_t whatever the enum's underlying type.
    EnumBuilder& operator()(std::string name, E value) {
        _type._entries.push_back({std::move(name), static_cast<int64_t>(value)});
        return *this;
    }

private:
    Type& _type;
};

template <class T>
TypeBuilder<T> TypeRegistry::Add(std::string fullName, std::string module) {
    bool added = false;
    Type& type = Emplace(typeid(T), std::move(fullName), std::move(module), added);
    TypeBuilder<T> builder(type);
    // A type that is already known is not described again, which would duplicate its members.
    // Calls chained onto the returned builder still append to it in either case.
    if (!added) return builder;
    // Without a default constructor both factories stay null, and the type reports that it cannot
    // be created. Engine objects get a factory with a single owner, other classes one that wraps a
    // shared_ptr in a Value.
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        if constexpr (std::is_base_of_v<EngineObject, T>)
            type._createEngineObject = []() -> std::unique_ptr<EngineObject> { return std::make_unique<T>(); };
        else if constexpr (std::is_class_v<T>)
            type._createData = [] { return Value(std::make_shared<T>()); };
    }
    // Describe is optional; a type without it can be filled in through the returned builder.
    if constexpr (requires { T::Describe(builder); }) T::Describe(builder);
    return builder;
}

template <class E>
EnumBuilder<E> TypeRegistry::AddEnum(std::string fullName, std::string module) {
    bool added = false;
    Type& type = Emplace(typeid(E), std::move(fullName), std::move(module), added);
    type._isEnum = true;
    // Unlike Add, a repeated registration starts empty, because the caller lists the entries again
    // through the returned builder. Pointers to the old entries are invalid from here on.
    if (!added) type._entries.clear();  // described again from scratch
    return EnumBuilder<E>(type);
}

}  // namespace mv8k::engine
