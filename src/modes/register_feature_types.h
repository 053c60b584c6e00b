#pragma once

#include <string>

#include "engine/core/type_builder.h"

namespace mv8k::modes {

// What the feature files below share to name their types.
namespace registration {
inline constexpr const char* module = "MV8K.Modes";
template <class T>
auto Add(const char* name) {
    return engine::Types().Add<T>(std::string("MV8K.Modes.") + name, module);
}
}  // namespace registration

// The types of each feature, which RegisterTypes adds in this order.
void RegisterCoreTypes();
void RegisterRewardsTypes();
void RegisterQuickTypes();
void RegisterDuelsTypes();
void RegisterDailyTypes();
void RegisterStorylineTypes();
void RegisterTournamentsTypes();

}  // namespace mv8k::modes
