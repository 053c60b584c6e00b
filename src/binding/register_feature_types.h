#pragma once

#include <string>

#include "engine/core/type_builder.h"

namespace mv8k::binding {

// What the feature files below share to name their types.
namespace registration {
inline constexpr const char* module = "Velmora.Binding";
inline constexpr const char* db = "Velmora.DB.Binding";
inline constexpr const char* input = "Libs.Velmora.InputFiled.Runtime";
inline constexpr const char* extended = "Velmora.Extended.Binding";
}  // namespace registration

// The types of each feature, which RegisterTypes adds in this order.
void RegisterCoreTypes();
void RegisterReceiverTypes();
void RegisterTableTypes();
void RegisterValueTranslatorTypes();
void RegisterLibraryTypes();
void RegisterTextSourceTypes();
void RegisterInputFieldTypes();
void RegisterSmallSourceTypes();
void RegisterColorTypes();

}  // namespace mv8k::binding
