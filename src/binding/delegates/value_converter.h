#pragma once

#include "engine/core/fault.h"
#include "engine/core/type.h"
#include "engine/core/type_builder.h"
#include "engine/core/value.h"
#include "engine/core/value_traits.h"

namespace mv8k::binding {

// The one conversion rule of the delegates: a value of any kind to the kind of `to`.
//   none                  the default of `to` (false, 0, 0.0, zero components, none)
//   already a `to`        unchanged (an object of a derived type, anything for a Value)
//   bool, number, text    changed by the invariant rules: numbers to int round half to even with an
//   or enum               overflow fault; texts parse ("True", "12", "1,000.5"); anything to text is its text
// Everything else (time spans, colours, vectors, rectangles, objects, lists) changes into nothing: a Fault
// naming both types, as is a text that does not parse or a number out of range.
engine::Value ConvertValue(const engine::Value& value, const engine::ValueType& to);

// The name of a value type in messages: a registered type's full name, or the kind ("float").
std::string TypeName(const engine::ValueType& type);

// The value as a T by the rule above.
template <class T>
T ConvertTo(const engine::Value& value) {
    if constexpr (std::is_same_v<T, engine::Value>) {
        return value;
    } else {
        static const engine::ValueType type = engine::reflection::ValueTypeOf<T>();
        auto converted = engine::FromValue<T>(ConvertValue(value, type));
        if (!converted) engine::ThrowFault("Invalid cast to " + TypeName(type));
        return std::move(*converted);
    }
}

}  // namespace mv8k::binding
