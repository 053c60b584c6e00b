#include "meta/register_types.h"

#include "meta/actions/common_screens.h"
#include "meta/core/quick_race_data_check.h"
#include "meta/core/server_data_check.h"
#include "meta/crates/crate_data_check.h"
#include "meta/inventory/garage_data_check.h"
#include "meta/previews/preview_content_check.h"
#include "meta/register_feature_types.h"
#include "meta/tutorial/tutorial_data_check.h"

namespace mv8k::meta {

void RegisterTypes() {
    RegisterRewardsTypes();
    RegisterRanksTypes();
    RegisterProfileTypes();
    RegisterCoreTypes();
    RegisterTimerTypes();
    RegisterActionsTypes();
    RegisterNoticesTypes();
    RegisterRemarksTypes();
    RegisterRestrictionsTypes();
    RegisterTutorialTypes();
    RegisterPricesTypes();
    RegisterCurrenciesTypes();
    RegisterCountersTypes();
    RegisterMailTypes();
    RegisterTrackTypes();
    RegisterCratesTypes();
    RegisterNotificationsTypes();
    RegisterAdsTypes();
    RegisterLevelTypes();
    RegisterVehiclesTypes();
    RegisterInventoryTypes();
    RegisterCostumesTypes();
    RegisterPreviewsTypes();
    RegisterBuildTypes();
    RegisterShopTypes();
    RegisterSocialTypes();
    AddServerDataCheck();
    AddGarageDataCheck();
    AddTutorialDataCheck();
    AddQuickRaceDataCheck();
    AddCrateDataCheck();
    AddPreviewContentCheck();
}

void ResetState() {
    CommonScreens::Reset();
}

}  // namespace mv8k::meta
