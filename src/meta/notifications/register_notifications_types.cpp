/*
 * Registers the notification channel and the records under names with the "Notifications." prefix,
 * the abstract NotificationInfo included, with each base listed ahead of the records that derive
 * from it.
 */
#include "meta/notifications/notification_records.h"
#include "meta/register_feature_types.h"

namespace mv8k::meta {

void RegisterNotificationsTypes() {
    using namespace registration;
    Add<NotificationChannelInfo>("Notifications.NotificationChannelInfo");
    Add<NotificationInfo>("Notifications.NotificationInfo");
    Add<TestNotificationInfo>("Notifications.TestNotificationInfo");
    Add<EnergyNotificationInfo>("Notifications.EnergyNotificationInfo");
    Add<FreeCrateNotificationInfo>("Notifications.FreeCrateNotificationInfo");
    Add<ClaimFreeCrateNotificationInfo>("Notifications.ClaimFreeCrateNotificationInfo");
}

}  // namespace mv8k::meta
