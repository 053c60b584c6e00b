#pragma once

#include <string>

#include "engine/core/type_builder.h"

namespace mv8k::entry {

// What the feature files below share to name their types.
namespace registration {
inline constexpr const char* module = "MV8K.Entry";
template <class T>
void Add(const char* name) {
    engine::Types().Add<T>(std::string("MV8K.Entry.") + name, module);
}
}  // namespace registration

// The types of each feature, which RegisterTypes adds in this order.
void RegisterLoaderTypes();
void RegisterLoginTypes();
void RegisterSettingsTypes();
void RegisterDeviceTypes();
void RegisterMenuTypes();
void RegisterContactTypes();
void RegisterAdsTypes();
void RegisterAnalyticsTypes();
void RegisterAttributionTypes();
void RegisterSocialTypes();
void RegisterPushTypes();
void RegisterNotificationsTypes();

}  // namespace mv8k::entry
