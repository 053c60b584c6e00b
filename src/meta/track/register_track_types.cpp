/*
 * Registers the daily track's entry, manager, feature and two models under "Subscription." names.
 * Each name is a literal apart from the C++ class name, so renaming a class does not change it.
 */
#include "meta/register_feature_types.h"
#include "meta/track/daily_reward_manager.h"
#include "meta/track/daily_track_feature.h"

namespace mv8k::meta {

void RegisterTrackTypes() {
    using namespace registration;
    Add<SubscriptionDailyRewardEntry>("Subscription.SubscriptionDailyRewardEntry");
    Add<SubscriptionDailyRewardManager>("Subscription.SubscriptionDailyRewardManager");
    Add<SubscriptionFeature>("Subscription.SubscriptionFeature");
    Add<SubscriptionDailyRewardManagerModel>("Subscription.SubscriptionDailyRewardManagerModel");
    Add<SubscriptionDailyRewardEntryModel>("Subscription.SubscriptionDailyRewardEntryModel");
}

}  // namespace mv8k::meta
