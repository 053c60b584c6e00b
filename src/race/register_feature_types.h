#pragma once

#include <string>

#include "engine/core/type_builder.h"

namespace mv8k::race {

// What the feature files below share to name their types.
namespace registration {
inline constexpr const char* module = "MV8K.Race";
template <class T>
void Add(const char* name) {
    engine::Types().Add<T>(std::string("MV8K.Race.") + name, module);
}
}  // namespace registration

// The types of each feature, which RegisterTypes adds in this order.
void RegisterLinesTypes();
void RegisterBenchTypes();
void RegisterCoreTypes();
void RegisterGhostsTypes();
void RegisterObjectsTypes();

}  // namespace mv8k::race
