#pragma once

#include <string>

#include "engine/core/type_builder.h"

namespace mv8k::meta {

// What the feature files below share to name their types.
namespace registration {
inline constexpr const char* module = "MV8K.Meta";
template <class T>
auto Add(const char* name) {
    return engine::Types().Add<T>(std::string("MV8K.Meta.") + name, module);
}
}  // namespace registration

// The types of each feature, which RegisterTypes adds in this order.
void RegisterRewardsTypes();
void RegisterRanksTypes();
void RegisterProfileTypes();
void RegisterCoreTypes();
void RegisterTimerTypes();
void RegisterActionsTypes();
void RegisterNoticesTypes();
void RegisterRemarksTypes();
void RegisterRestrictionsTypes();
void RegisterTutorialTypes();
void RegisterPricesTypes();
void RegisterCurrenciesTypes();
void RegisterCountersTypes();
void RegisterMailTypes();
void RegisterTrackTypes();
void RegisterCratesTypes();
void RegisterNotificationsTypes();
void RegisterAdsTypes();
void RegisterLevelTypes();
void RegisterVehiclesTypes();
void RegisterInventoryTypes();
void RegisterCostumesTypes();
void RegisterPreviewsTypes();
void RegisterBuildTypes();
void RegisterShopTypes();
void RegisterSocialTypes();

}  // namespace mv8k::meta
