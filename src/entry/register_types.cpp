#include "entry/register_types.h"

#include "entry/ads/desktop_ads.h"
#include "entry/analytics/desktop_dive.h"
#include "entry/attribution/desktop_attribution.h"
#include "entry/entry_content_check.h"
#include "entry/notifications/desktop_notifications.h"
#include "entry/register_feature_types.h"
#include "entry/settings/app_external_settings_manager.h"

namespace mv8k::entry {

void RegisterTypes() {
    RegisterLoaderTypes();
    RegisterLoginTypes();
    RegisterSettingsTypes();
    RegisterDeviceTypes();
    RegisterMenuTypes();
    RegisterContactTypes();
    RegisterAdsTypes();
    RegisterAnalyticsTypes();
    RegisterAttributionTypes();
    RegisterSocialTypes();
    RegisterPushTypes();
    RegisterNotificationsTypes();
    AddEntryContentCheck();
}

void ResetState() {
    AppExternalSettingsManager::builtInHost().clear();
    DesktopAdNetwork::Reset();
    DesktopDive::Reset();
    DesktopAttribution::Reset();
    DesktopNotifications::Reset();
}

}  // namespace mv8k::entry
