/*
 * Carries the game's pause, resume and quit to the notification platform. NotificationInitializer
 * decides when to cancel or schedule, GameNotificationsManager passes the call to the platform it
 * owns, and AndroidNotificationsPlatform turns database records into DesktopNotifications entries.
 * The manager has to be constructed before the initializer uses it.
 */
#include "entry/notifications/game_notifications.h"

#include "app/db/db_list.h"
#include "app/db/db_text_utils.h"
#include "app/features/app_node.h"
#include "engine/core/fault.h"
#include "engine/core/time/clock.h"
#include "engine/core/type_builder.h"
#include "entry/notifications/desktop_notifications.h"
#include "meta/notifications/notification_records.h"
#include "server/data/types/common_meta_utils.h"

namespace mv8k::entry {

void AndroidNotificationsPlatform::Initialize() {
    for (const auto& channel : app::DBList::GetItems<meta::NotificationChannelInfo>())
        DesktopNotifications::RegisterChannel(
            {channel->name(), app::DBTextUtils::GetTitle(*channel), app::DBTextUtils::GetDescription(*channel)});
}

void AndroidNotificationsPlatform::CancelNotification(int32_t id) {
    DesktopNotifications::Cancel(id);
}

void AndroidNotificationsPlatform::DismissNotification(int32_t) {}

void AndroidNotificationsPlatform::CancelAllScheduledNotifications() {
    DesktopNotifications::CancelAll();
}

void AndroidNotificationsPlatform::DismissAllDisplayedNotifications() {}

void AndroidNotificationsPlatform::SetNotification() {
    for (const auto& record : app::DBList::GetItems<meta::NotificationInfo>()) {
        meta::NotificationData data;
        // A record that returns false has nothing to announce now and is skipped; the others are
        // still asked.
        if (!record->CreateNotification(data)) continue;
        // The text id becomes a number here, so two records whose ids hash alike would replace
        // each other. The clock is read per record: with 3600 seconds at 10:00 the notification
        // fires at 11:00.
        DesktopNotifications::Schedule({server::CommonMetaUtils::GetStringHashCode(data.id), data.channelId, data.title,
                                        data.text, smallIcon, engine::Clock::Current().now().AddSeconds(data.seconds)});
    }
}

void GameNotificationsManager::OnConstruct() {
    _isInitialized = true;
    _platform = std::make_shared<AndroidNotificationsPlatform>();
    _platform->Initialize();
}

void GameNotificationsManager::OnDeconstruct() {
    // From here on the manager's public calls fault in Platform() instead of quietly doing
    // nothing.
    _platform = nullptr;
    _isInitialized = false;
}

IGameNotificationsApi* GameNotificationsManager::Platform() const {
    engine::Check(_isInitialized, "Must call Construct() first.");
    return _platform.get();
}

void GameNotificationsManager::SetNotificationPlatform() {
    // Platform() can return null only while the flag is set without a platform; the calls below
    // guard against it in the same way.
    if (auto* platform = Platform()) platform->SetNotification();
}

void GameNotificationsManager::CancelNotification(int32_t id) {
    if (auto* platform = Platform()) platform->CancelNotification(id);
}

void GameNotificationsManager::CancelAllNotifications() {
    if (auto* platform = Platform()) platform->CancelAllScheduledNotifications();
}

void GameNotificationsManager::DismissNotification(int32_t id) {
    if (auto* platform = Platform()) platform->DismissNotification(id);
}

void GameNotificationsManager::DismissAllNotifications() {
    if (auto* platform = Platform()) platform->DismissAllDisplayedNotifications();
}

void GameNotificationsManager::Describe(engine::TypeBuilder<GameNotificationsManager>& type) {
    type.Base<app::AppComponent>();
}

void NotificationInitializer::OnConstruct() {
    _manager = node()->GetComponent<GameNotificationsManager>();
    engine::Check(_manager != nullptr, "The notifications need their manager");
    // The game is running again, so whatever an earlier run left scheduled is withdrawn before
    // anything new is planned.
    _manager->CancelAllNotifications();
    _manager->DismissAllNotifications();
}

void NotificationInitializer::OnApplicationPause(bool paused) {
    // Cancelled on both edges: on resume nothing may stay scheduled, and on pause the list is
    // rebuilt from nothing, so records that yield nothing this time leave no old entry behind.
    _manager->CancelAllNotifications();
    if (paused) _manager->SetNotificationPlatform();
}

void NotificationInitializer::OnApplicationQuit() {
    // No cancel is needed to avoid doubles: after a pause, scheduling the same id again replaces
    // the entry and gives it a later fire time.
    _manager->SetNotificationPlatform();
}

void NotificationInitializer::Describe(engine::TypeBuilder<NotificationInitializer>& type) {
    type.Base<app::AppComponent>();
}

void NotificationsFeature::OnConstruct() {
    // The manager comes first because the initializer looks it up on this node in its own
    // OnConstruct and faults without it.
    AddComponent(std::make_shared<GameNotificationsManager>());
    AddComponent(std::make_shared<NotificationInitializer>());
}

void NotificationsFeature::Describe(engine::TypeBuilder<NotificationsFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::entry
