#pragma once

#include <string_view>
#include <typeinfo>

#include <gtest/gtest.h>

#include "engine/core/engine_object.h"
#include "engine/core/type.h"
#include "engine/core/value_traits.h"

namespace mv8k::test {

// Writes a registered field or property of an engine object, found on its run-time type, as content does.
template <class T>
void SetField(engine::EngineObject& object, std::string_view field, const T& value) {
    const engine::Type* type = engine::FindTypeOf(typeid(object));
    ASSERT_NE(type, nullptr) << typeid(object).name();
    const engine::Member* member = type->FindMember(field);
    ASSERT_NE(member, nullptr) << field;
    void* self = type->CastTo(dynamic_cast<void*>(&object), *member->declaringType);
    ASSERT_TRUE(member->set(self, engine::ToValue(value))) << field;
}

}  // namespace mv8k::test
