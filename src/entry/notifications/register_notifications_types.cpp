/*
 * Registers the notification manager, its initializer and the feature that adds both, each under a
 * literal name starting with "Notifications.".
 */
#include "entry/notifications/game_notifications.h"
#include "entry/register_feature_types.h"

namespace mv8k::entry {

void RegisterNotificationsTypes() {
    using namespace registration;
    Add<GameNotificationsManager>("Notifications.GameNotificationsManager");
    Add<NotificationInitializer>("Notifications.NotificationInitializer");
    Add<NotificationsFeature>("Notifications.NotificationsFeature");
}

}  // namespace mv8k::entry
