#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/engine_object.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/core/time/date_time.h"

namespace mv8k::engine {

class Type;
class Value;

using ValueList = std::vector<Value>;
using Callback = std::function<Value(std::span<const Value>)>;

// The reflected type of T, or nullptr when T was never registered.
const Type* FindTypeOf(std::type_index type);
template <class T>
const Type* TypeOf() {
    return FindTypeOf(typeid(T));
}
bool TypeMatches(const Type& type, std::type_index cppType);
// The double nearest to a float's shortest decimal text (0.1f gives 0.1), so that a float prints with the digits
// it was written with, not those of its binary value.
double FloatAsDouble(float value);
// Moves `object`, an instance of `from`, to its base or interface `to`; nullptr when `to` is no base of it.
void* CastObject(void* object, const Type& from, const Type& to);

// An enumeration value with its type.
struct EnumValue {
    const Type* type = nullptr;
    int64_t value = 0;
};

// One dynamic value: what bindings read and write, what forms take as arguments, what reflection calls with.
class Value {
public:
    enum class Kind : uint8_t {
        None,
        Bool,
        Int,
        Float,
        Text,
        Enum,
        TimeSpan,
        Date,
        Color,
        Vector2,
        Vector3,
        Vector4,
        Rect,
        Object,
        List,
        Callback
    };

    Value();
    Value(std::nullptr_t);
    Value(bool value);
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) Value(T value)
        : Value(std::in_place_type<int64_t>, static_cast<int64_t>(value)) {}
    // A float keeps its shortest decimal text: 45.6f is 45.6, not 45.599998474121094.
    Value(float value);
    Value(double value);
    Value(std::string value);
    Value(std::string_view value);
    Value(const char* value);
    Value(EnumValue value);
    Value(TimeSpan value);
    Value(DateTime value);
    Value(engine::Color value);
    Value(glm::vec2 value);
    Value(glm::vec3 value);
    Value(glm::vec4 value);
    Value(engine::Rect value);
    Value(ValueList list);
    Value(engine::Callback callback);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    // A data object shared with the caller. Its most derived registered type is kept, so casts to any of
    // its registered bases and interfaces work.
    template <class T>
    Value(std::shared_ptr<T> object) {
        if (!object) return;
        ObjectRef ref;
        ref.type = TypeOf<T>();
        ref.pointer = const_cast<void*>(static_cast<const void*>(object.get()));
        if constexpr (std::is_polymorphic_v<T>) {
            if (const Type* dynamic = FindTypeOf(typeid(*object))) {
                ref.type = dynamic;
                ref.pointer = const_cast<void*>(dynamic_cast<const void*>(object.get()));
            }
        }
        ref.owner = std::move(object);
        SetObject(std::move(ref));
    }
    // An engine object, held weakly.
    template <class T>
    requires std::derived_from<T, EngineObject> Value(Handle<T> object) {
        if (!object.isAssigned()) return;
        ObjectRef ref;
        ref.engine = object;
        if (auto* live = object.TryGet()) ref.type = FindTypeOf(typeid(*live));
        SetObject(std::move(ref));
    }
    template <class T>
    requires std::derived_from<T, EngineObject> Value(T* object) : Value(Handle<T>(object)) {}

    Kind kind() const { return static_cast<Kind>(_data.index()); }
    bool isNone() const { return kind() == Kind::None; }
    bool isNumber() const { return kind() == Kind::Int || kind() == Kind::Float; }
    // An object value whose engine object was destroyed reads as none too.
    bool isNull() const;

    // Typed reads: a Fault when the value is of another kind. Int and Float read as each other.
    bool AsBool() const;
    int64_t AsInt() const;
    double AsFloat() const;
    const std::string& AsText() const;
    EnumValue AsEnum() const;
    TimeSpan AsTimeSpan() const { return Read<TimeSpan>(); }
    DateTime AsDate() const { return Read<DateTime>(); }
    engine::Color AsColor() const { return Read<engine::Color>(); }
    glm::vec2 AsVector2() const { return Read<glm::vec2>(); }
    glm::vec3 AsVector3() const { return Read<glm::vec3>(); }
    glm::vec4 AsVector4() const { return Read<glm::vec4>(); }
    engine::Rect AsRect() const { return Read<engine::Rect>(); }
    const ValueList& AsList() const;
    ValueList& MutableList();
    Value Call(std::span<const Value> arguments = {}) const;

    // The type of an object or enum value; nullptr for other kinds or an unregistered object.
    const Type* type() const;
    // The object as a T*: engine objects by dynamic cast, data objects through the registry's base links.
    template <class T>
    T* AsObject() const {
        const auto* ref = std::get_if<ObjectRef>(&_data);
        if (!ref) return nullptr;
        if (ref->engine.isAssigned()) {
            if constexpr (std::is_polymorphic_v<T>)
                return dynamic_cast<T*>(ref->engine.TryGet());
            else
                return nullptr;
        }
        if (ref->type && TypeMatches(*ref->type, typeid(T))) return static_cast<T*>(ref->pointer);
        const Type* target = TypeOf<T>();
        if (!ref->type || !target) return nullptr;
        return static_cast<T*>(CastObject(ref->pointer, *ref->type, *target));
    }
    template <class T>
    std::shared_ptr<T> AsShared() const {
        const auto* ref = std::get_if<ObjectRef>(&_data);
        T* object = AsObject<T>();
        if (!ref || !object || !ref->owner) return nullptr;
        return std::shared_ptr<T>(ref->owner, object);
    }
    // The object viewed as its own type: what reflection members take as their target.
    void* objectPointer() const;
    Handle<EngineObject> engineObject() const;

    // Same kind and content; numbers compare by value; objects, lists and callbacks by identity.
    friend bool operator==(const Value& a, const Value& b);
    // None first; numbers by value, texts by ordinal, other kinds by their kind's order.
    friend std::partial_ordering operator<=>(const Value& a, const Value& b);

    // Plain invariant text: "True"/"False", integers, round-trip floats, enum names.
    std::string ToString() const;

private:
    struct ObjectRef {
        std::shared_ptr<void> owner;  // data objects
        Handle<EngineObject> engine;  // engine objects
        void* pointer = nullptr;      // the data object, viewed as `type`
        const Type* type = nullptr;
    };
    friend class Type;

    // The variant's constructors, copies and visits are compiled once, in value.cpp, not in every file.
    Value(std::in_place_type_t<int64_t>, int64_t value);
    void SetObject(ObjectRef ref);

    template <class T>
    const T& Read() const {
        if (const auto* value = std::get_if<T>(&_data)) return *value;
        WrongKind(KindOf<T>());
    }
    // T's place among the alternatives, found without making a Data.
    template <class T, class... Alternatives>
    static constexpr Kind KindIn(const std::variant<Alternatives...>*) {
        uint8_t index = 0;
        ((std::is_same_v<T, Alternatives> ? false : (++index, true)) && ...);
        return static_cast<Kind>(index);
    }
    template <class T>
    static constexpr Kind KindOf() {
        return KindIn<T>(static_cast<const Data*>(nullptr));
    }
    [[noreturn]] void WrongKind(Kind wanted) const;

    using Data = std::variant<std::monostate, bool, int64_t, double, std::string, EnumValue, TimeSpan, DateTime,
                              engine::Color, glm::vec2, glm::vec3, glm::vec4, engine::Rect, ObjectRef,
                              std::shared_ptr<ValueList>, std::shared_ptr<engine::Callback>>;
    Data _data;
};

std::string_view KindName(Value::Kind kind);

}  // namespace mv8k::engine
