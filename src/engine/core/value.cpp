/*
 * Implements a value whose variant holds one alternative at a time and whose kind is the index of
 * that alternative. Typed reads go through Read, which ends in WrongKind and a Fault when another
 * alternative is held; AsInt and AsFloat first try the conversions they allow. Lists, callbacks
 * and data objects sit behind shared pointers, so copies of a value share them, while an engine
 * object is held by handle and can be destroyed while the value lives. Equality and ordering treat
 * Int and Float as one numeric group.
 */
#include "engine/core/value.h"

#include <charconv>
#include <cmath>

#include "engine/core/text/text_format.h"
#include "engine/core/type.h"

namespace mv8k::engine {

// Goes through text: 0.1f is written as "0.1" and parsed back as the double 0.1, where a plain
// cast would give 0.10000000149011612. Infinities and NaN skip the text and are simply widened.
double FloatAsDouble(float value) {
    if (!std::isfinite(value)) return value;
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = 0;
    std::from_chars(buffer, written.ptr, widened);
    return widened;
}

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool value) : _data(value) {}
Value::Value(std::in_place_type_t<int64_t>, int64_t value) : _data(value) {}
Value::Value(float value) : _data(FloatAsDouble(value)) {}
Value::Value(double value) : _data(value) {}
Value::Value(std::string value) : _data(std::move(value)) {}
Value::Value(std::string_view value) : _data(std::string(value)) {}
// Without this overload a string literal would pick the bool constructor, since pointer to bool is
// a built-in conversion and beats one to a string class. The pointer must not be null.
Value::Value(const char* value) : _data(std::string(value)) {}
Value::Value(EnumValue value) : _data(value) {}
Value::Value(TimeSpan value) : _data(value) {}
Value::Value(DateTime value) : _data(value) {}
Value::Value(engine::Color value) : _data(value) {}
Value::Value(glm::vec2 value) : _data(value) {}
Value::Value(glm::vec3 value) : _data(value) {}
Value::Value(glm::vec4 value) : _data(value) {}
Value::Value(engine::Rect value) : _data(value) {}
// The list is moved into shared storage, so copying the Value later copies a pointer and not the
// items.
Value::Value(ValueList list) : _data(std::make_shared<ValueList>(std::move(list))) {}
Value::Value(engine::Callback callback) : _data(std::make_shared<engine::Callback>(std::move(callback))) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

void Value::SetObject(ObjectRef ref) {
    _data = std::move(ref);
}

bool Value::isNull() const {
    if (isNone()) return true;
    const auto* ref = std::get_if<ObjectRef>(&_data);
    // An assigned handle that is no longer alive means a destroyed object. A data object has no
    // assigned handle and so is never null here.
    return ref && ref->engine.isAssigned() && !ref->engine.isAlive();
}

bool Value::AsBool() const {
    return Read<bool>();
}

int64_t Value::AsInt() const {
    if (const auto* number = std::get_if<double>(&_data)) {
        // The bounds lie just inside the int64_t limits of about 9.22e18, which keeps the cast
        // below defined. The negated test also catches NaN, for which both comparisons are false.
        // In range, the fraction is dropped: -2.7 gives -2.
        if (!(*number >= -9.2e18 && *number <= 9.2e18)) ThrowFault("A number out of the integer range");
        return static_cast<int64_t>(*number);
    }
    if (const auto* entry = std::get_if<EnumValue>(&_data)) return entry->value;
    return Read<int64_t>();
}

double Value::AsFloat() const {
    // Integers beyond 2^53 may round: 9007199254740993 reads as 9007199254740992.
    if (const auto* number = std::get_if<int64_t>(&_data)) return static_cast<double>(*number);
    return Read<double>();
}

const std::string& Value::AsText() const {
    return Read<std::string>();
}
EnumValue Value::AsEnum() const {
    return Read<EnumValue>();
}

const ValueList& Value::AsList() const {
    return *Read<std::shared_ptr<ValueList>>();
}
// Changes made through this reference show in every copy of the value, as they share one list.
ValueList& Value::MutableList() {
    return *Read<std::shared_ptr<ValueList>>();
}

Value Value::Call(std::span<const Value> arguments) const {
    const auto callback = Read<std::shared_ptr<engine::Callback>>();  // a copy: the call may replace us
    return (*callback)(arguments);
}

const Type* Value::type() const {
    if (const auto* entry = std::get_if<EnumValue>(&_data)) return entry->type;
    if (const auto* ref = std::get_if<ObjectRef>(&_data)) {
        if (ref->engine.isAssigned()) {
            // A live object is asked for its dynamic type on each call; once it is gone, the type
            // noted when the value was made is the answer.
            auto* live = ref->engine.TryGet();
            return live ? FindTypeOf(typeid(*live)) : ref->type;
        }
        return ref->type;
    }
    return nullptr;
}

void* Value::objectPointer() const {
    const auto* ref = std::get_if<ObjectRef>(&_data);
    if (!ref) return nullptr;
    if (ref->engine.isAssigned()) {
        EngineObject* live = ref->engine.TryGet();
        // The cast to void* yields the address of the most derived object, which matches the
        // dynamic type that type() reports. A plain EngineObject pointer could differ from it
        // under multiple inheritance.
        return live ? dynamic_cast<void*>(live) : nullptr;
    }
    return ref->pointer;
}

Handle<EngineObject> Value::engineObject() const {
    const auto* ref = std::get_if<ObjectRef>(&_data);
    return ref ? ref->engine : Handle<EngineObject>();
}

void Value::WrongKind(Kind wanted) const {
    // kind() casts the variant index straight to Kind, so both lists must keep the same order.
    // Callback is the last entry, so an alternative added before it on one side only fails this
    // check.
    static_assert(KindOf<TimeSpan>() == Kind::TimeSpan && KindOf<ObjectRef>() == Kind::Object &&
                  KindOf<std::shared_ptr<engine::Callback>>() == Kind::Callback);
    ThrowFault(fmt::format("A value of kind {} read as {}", KindName(kind()), KindName(wanted)));
}

bool operator==(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) {
        // Two integers are compared as integers, because large neighbours could become equal as
        // doubles. A mixed pair goes through double, so Int 1 equals Float 1.0.
        if (a.kind() == Value::Kind::Int && b.kind() == Value::Kind::Int) return a.AsInt() == b.AsInt();
        return a.AsFloat() == b.AsFloat();
    }
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case Value::Kind::None: return true;
        case Value::Kind::Bool: return a.AsBool() == b.AsBool();
        case Value::Kind::Text: return a.AsText() == b.AsText();
        case Value::Kind::Enum: return a.AsEnum().type == b.AsEnum().type && a.AsEnum().value == b.AsEnum().value;
        case Value::Kind::TimeSpan: return a.AsTimeSpan() == b.AsTimeSpan();
        case Value::Kind::Date: return a.AsDate() == b.AsDate();
        case Value::Kind::Color: return a.AsColor() == b.AsColor();
        case Value::Kind::Vector2: return a.AsVector2() == b.AsVector2();
        case Value::Kind::Vector3: return a.AsVector3() == b.AsVector3();
        case Value::Kind::Vector4: return a.AsVector4() == b.AsVector4();
        case Value::Kind::Rect: return a.AsRect() == b.AsRect();
        case Value::Kind::Object: {
            const auto& x = std::get<Value::ObjectRef>(a._data);
            const auto& y = std::get<Value::ObjectRef>(b._data);
            // One assigned handle is enough to compare by handle, so an engine object never equals
            // a data object.
            if (x.engine.isAssigned() || y.engine.isAssigned()) return x.engine == y.engine;
            return x.owner == y.owner;
        }
        case Value::Kind::List:
            // Compares the pointers: two lists built apart with the same items are unequal, a list
            // and its copy are equal.
            return std::get<std::shared_ptr<ValueList>>(a._data) == std::get<std::shared_ptr<ValueList>>(b._data);
        case Value::Kind::Callback:
            return std::get<std::shared_ptr<Callback>>(a._data) == std::get<std::shared_ptr<Callback>>(b._data);
        default: return false;
    }
}

std::partial_ordering operator<=>(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) {
        if (a.kind() == Value::Kind::Int && b.kind() == Value::Kind::Int) return a.AsInt() <=> b.AsInt();
        return a.AsFloat() <=> b.AsFloat();
    }
    // Int and Float are neighbours in Kind, so a number falls between Bool and Text whichever of
    // the two holds it.
    if (a.kind() != b.kind()) return a.kind() <=> b.kind();
    switch (a.kind()) {
        case Value::Kind::None: return std::partial_ordering::equivalent;
        case Value::Kind::Bool: return a.AsBool() <=> b.AsBool();
        case Value::Kind::Text: return a.AsText().compare(b.AsText()) <=> 0;
        case Value::Kind::Enum: return a.AsEnum().value <=> b.AsEnum().value;
        case Value::Kind::TimeSpan: return a.AsTimeSpan() <=> b.AsTimeSpan();
        case Value::Kind::Date: return a.AsDate() <=> b.AsDate();
        // These kinds have no order of their own: for two different colours neither a < b nor a >
        // b holds.
        default: return a == b ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
    }
}

std::string Value::ToString() const {
    return text::FormatValue(*this, {});
}

std::string_view KindName(Value::Kind kind) {
    // Indexed by Kind without a bounds check, so a new Kind needs its name at the same position.
    static constexpr std::string_view names[] = {"none",      "bool",   "int",    "float",   "text",    "enum",
                                                 "time span", "date",   "colour", "vector2", "vector3", "vector4",
                                                 "rect",      "object", "list",   "callback"};
    return names[static_cast<std::size_t>(kind)];
}

}  // namespace mv8k::engine
