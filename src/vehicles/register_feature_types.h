#pragma once

#include <string>

#include "engine/core/type_builder.h"

namespace mv8k::vehicles {

// What the feature files below share to name their types.
namespace registration {
inline constexpr const char* module = "MV8K.Vehicles";
template <class T>
void Add(const char* name) {
    engine::Types().Add<T>(std::string("MV8K.Vehicles.") + name, module);
}
}  // namespace registration

// The types of each feature, which RegisterTypes adds in this order.
void RegisterConstructorTypes();
void RegisterBonesTypes();
void RegisterDataTypes();
void RegisterFittersTypes();
void RegisterSpawnTypes();
void RegisterPhysicsTypes();
void RegisterBodyTypes();
void RegisterViewTypes();

}  // namespace mv8k::vehicles
