/*
 * Gives the engine the entry module's C++ types, each under a fixed text name, and clears state
 * that outlives single objects. RegisterTypes runs the grouped helpers one after another and ends
 * with AddEntryContentCheck; the helpers go through one Add template that puts the module's prefix
 * before the name. ResetState is a separate entry point: it empties the process-wide built-in
 * host, resets the desktop ads, Dive, attribution and notifications classes, and adds no types.
 */
#include "entry/register_types.h"

#include "engine/core/type_builder.h"
#include "entry/ads/desktop_ads.h"
#include "entry/ads/iron_source_feature.h"
#include "entry/ads/iron_source_providers.h"
#include "entry/analytics/desktop_dive.h"
#include "entry/analytics/dive_feature.h"
#include "entry/analytics/dive_handlers.h"
#include "entry/analytics/dive_server_middleware.h"
#include "entry/attribution/apps_flyer_feature.h"
#include "entry/attribution/desktop_attribution.h"
#include "entry/contact/contact_us.h"
#include "entry/device/device_identifier.h"
#include "entry/device/velmora_common.h"
#include "entry/entry_content_check.h"
#include "entry/loader/app_loader_manager.h"
#include "entry/loader/loader_screen_view.h"
#include "entry/login/login_api.h"
#include "entry/login/login_feature.h"
#include "entry/login/login_manager.h"
#include "entry/login/login_supplements.h"
#include "entry/login/simulator_login_api.h"
#include "entry/menu/key_point.h"
#include "entry/menu/menu_loader.h"
#include "entry/menu/menu_views.h"
#include "entry/notifications/desktop_notifications.h"
#include "entry/notifications/game_notifications.h"
#include "entry/push/firebase_manager.h"
#include "entry/settings/app_external_settings_manager.h"
#include "entry/social/social_platforms.h"

namespace mv8k::entry {

namespace {
// Passed along with each type as its module. The same text, with a dot after it, is written out
// again inside Add, so a change to one needs a change to the other.
constexpr const char* module = "MV8K.Entry";

// Callers leave the module prefix out of the name: "Menu.KeyPoint" is registered as
// "MV8K.Entry.Menu.KeyPoint".
template <class T>
void Add(const char* name) {
    // The prefix is made a std::string first because + cannot join two C strings.
    engine::Types().Add<T>(std::string("MV8K.Entry.") + name, module);
}

// Types named under Loader, Login, Settings and Device. The text is written by hand beside the
// class and the compiler does not compare the two, so renaming a class leaves its registered name
// as it was until the text is changed too.
void AddStartTypes() {
    Add<ILoaderProgressProvider>("Loader.ILoaderProgressProvider");
    Add<AppLoaderManager>("Loader.AppLoaderManager");
    Add<AppLoaderFeature>("Loader.AppLoaderFeature");
    Add<LoaderProgressProviderModel>("Loader.LoaderProgressProviderModel");
    Add<LoaderScreenView>("Loader.LoaderScreenView");
    Add<ServerLoginApi>("Login.ServerLoginApi");
    Add<SimulatorLoginApi>("Login.SimulatorLoginApi");
    Add<LoginBaseSupplement>("Login.LoginBaseSupplement");
    Add<DeviceIdentifierLoginHandler>("Login.DeviceIdentifierLoginHandler");
    Add<LoginManager>("Login.LoginManager");
    Add<ReloginHandler>("Login.ReloginHandler");
    Add<LoginAppInitializer>("Login.LoginAppInitializer");
    Add<LoginWaitingAppInitializer>("Login.LoginWaitingAppInitializer");
    Add<LoginFeature>("Login.LoginFeature");
    Add<EntranceInitializerFeature>("Login.EntranceInitializerFeature");
    Add<AppExternalSettingsManager>("Settings.AppExternalSettingsManager");
    Add<CommonDeviceIdentifierProvider>("Device.CommonDeviceIdentifierProvider");
    Add<DeviceIdentifierFeature>("Device.DeviceIdentifierFeature");
    Add<VelmoraCommonEvents>("Device.VelmoraCommonEvents");
    Add<VelmoraCommonFeature>("Device.VelmoraCommonFeature");
}

// The "Menu." part belongs to the text and is not derived from any C++ namespace.
void AddMenuTypes() {
    Add<ServerMenuLoaderApi>("Menu.ServerMenuLoaderApi");
    Add<MenuLoaderAppComponent>("Menu.MenuLoaderAppComponent");
    Add<MenuHelper>("Menu.MenuHelper");
    Add<MenuLoadingAppInitProvider>("Menu.MenuLoadingAppInitProvider");
    Add<MenuLoaderFeature>("Menu.MenuLoaderFeature");
    Add<KeyPoint>("Menu.KeyPoint");
    Add<MenuViewBase>("Menu.MenuViewBase");
    Add<MenuCameraView>("Menu.MenuCameraView");
    Add<MenuCharacterView>("Menu.MenuCharacterView");
    Add<MenuVehicleView>("Menu.MenuVehicleView");
    Add<MenuMusic>("Menu.MenuMusic");
}
// The desktop ad types and the IronSource types go in together, with no check of the platform the
// program runs on.
void AddAdsTypes() {
    Add<DesktopAd>("Ads.DesktopAd");
    Add<DesktopAdModel>("Ads.DesktopAdModel");
    Add<DesktopAdView>("Ads.DesktopAdView");
    Add<DesktopAdsUIMap>("Ads.DesktopAdsUIMap");
    Add<IronSourceRewardedAdsProvider>("Ads.IronSourceRewardedAdsProvider");
    Add<IronSourceInterstitialAdsProvider>("Ads.IronSourceInterstitialAdsProvider");
    Add<IronSourceManager>("Ads.IronSourceManager");
    Add<IronSourceFeature>("Ads.IronSourceFeature");
}

void AddContactTypes() {
    Add<ContactUsManager>("Contact.ContactUsManager");
    Add<ContactUsButton>("Contact.ContactUsButton");
    Add<ContactUsFeature>("Contact.ContactUsFeature");
}
// Gathers five name groups: Analytics, Attribution, Social, Push and Notifications. Nothing here
// finds types by itself, so a new type in one of these groups needs its own Add line.
void AddServiceTypes() {
    Add<DiveGameEventsHandler>("Analytics.DiveGameEventsHandler");
    Add<DiveAdsGameEventsHandler>("Analytics.DiveAdsGameEventsHandler");
    Add<DiveCustomParamsHandler>("Analytics.DiveCustomParamsHandler");
    Add<DiveScreenEventHandler>("Analytics.DiveScreenEventHandler");
    Add<DiveTutorialGameEventsHandler>("Analytics.DiveTutorialGameEventsHandler");
    Add<DiveServerMiddlewareProviderInfo>("Analytics.DiveServerMiddlewareProviderInfo");
    Add<DiveFeature>("Analytics.DiveFeature");
    Add<AppsFlyerLoginHandler>("Attribution.AppsFlyerLoginHandler");
    Add<AppsFlyerAdHandler>("Attribution.AppsFlyerAdHandler");
    Add<AppsFlyerFeature>("Attribution.AppsFlyerFeature");
    Add<FacebookManager>("Social.FacebookManager");
    Add<FacebookFeature>("Social.FacebookFeature");
    Add<GooglePlayGamesManager>("Social.GooglePlayGamesManager");
    Add<GooglePlayGamesFeature>("Social.GooglePlayGamesFeature");
    Add<FirebaseManager>("Push.FirebaseManager");
    Add<FirebaseFeature>("Push.FirebaseFeature");
    Add<GameNotificationsManager>("Notifications.GameNotificationsManager");
    Add<NotificationInitializer>("Notifications.NotificationInitializer");
    Add<NotificationsFeature>("Notifications.NotificationsFeature");
}
}  // namespace

// The content check goes last, after the types of the groups above it have been added.
void RegisterTypes() {
    AddStartTypes();
    AddMenuTypes();
    AddContactTypes();
    AddAdsTypes();
    AddServiceTypes();
    AddEntryContentCheck();
}

// Keeps process-wide state from carrying over into a later start in the same process. Clearing the
// built-in host affects settings managers constructed afterwards: if their file names no host
// either, they leave the server settings' host as it is. A host already applied is not rolled back
// by the clearing.
void ResetState() {
    AppExternalSettingsManager::builtInHost().clear();
    DesktopAdNetwork::Reset();
    DesktopDive::Reset();
    DesktopAttribution::Reset();
    DesktopNotifications::Reset();
}

}  // namespace mv8k::entry
