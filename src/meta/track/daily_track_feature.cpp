/*
 * Sets up the daily reward track and gives the UI a view of it. The feature registers the item's
 * serializer and adds the API and the manager as components. The two models hold no state of their
 * own: each getter fetches the bound manager or entry anew and passes the question on. A model
 * with nothing bound answers with an empty list, null, zero or false, so a view can be read before
 * its item is set.
 */
#include "meta/track/daily_track_feature.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::meta {

// The API is added ahead of the manager, which keeps a pointer to an ISubscriptionDailyRewardApi.
void SubscriptionFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    AddComponent(std::make_shared<ServerSubscriptionDailyRewardApi>());
    AddComponent(std::make_shared<SubscriptionDailyRewardManager>());
}

// The item's name comes from the API class's constant, so there is no second literal to keep in
// step.
void SubscriptionFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    server::FeatureItems()
        .Item<SubscriptionFeatureDataItemSerializer>(ServerSubscriptionDailyRewardApi::SUBSCRIPTION_FEATURE_NAME)
        .SetupRuntimeMeta(settings);
}

void SubscriptionFeature::Describe(engine::TypeBuilder<SubscriptionFeature>& type) {
    type.Base<app::AssetFeature>();
}

// Returns a copy of the list, but the entries in it are shared with the manager.
std::vector<std::shared_ptr<SubscriptionDailyRewardEntry>> SubscriptionDailyRewardManagerModel::dailyRewards() const {
    auto manager = GetItem<SubscriptionDailyRewardManager>();
    return manager ? manager->dailyRewards() : std::vector<std::shared_ptr<SubscriptionDailyRewardEntry>>();
}

// The same test as the entry's isEarned(): a current day that is still waiting gives no hint.
bool SubscriptionDailyRewardManagerModel::hasRewardHint() const {
    const auto entries = dailyRewards();
    return std::any_of(entries.begin(), entries.end(),
                       [](const auto& entry) { return entry->isCurrentDay() && !entry->hasCooldown(); });
}

int32_t SubscriptionDailyRewardEntryModel::day() const {
    auto item = entry();
    return item ? item->day : 0;
}

std::shared_ptr<server::IRewardData> SubscriptionDailyRewardEntryModel::rewardData() const {
    auto item = entry();
    return item ? item->rewardData() : nullptr;
}

bool SubscriptionDailyRewardEntryModel::isCurrentDay() const {
    auto item = entry();
    return item && item->isCurrentDay();
}

bool SubscriptionDailyRewardEntryModel::isClaimed() const {
    auto item = entry();
    return item && item->isClaimed();
}

// Null when no entry is bound; both time getters below rely on that to fall back to 0.
std::shared_ptr<EventDateEntry> SubscriptionDailyRewardEntryModel::rewardCooldownEvent() const {
    auto item = entry();
    return item ? item->rewardCooldownEvent() : nullptr;
}

bool SubscriptionDailyRewardEntryModel::hasCooldown() const {
    auto item = entry();
    return item && item->hasCooldown();
}

// A current day without a date has hasCooldown() true and yet 0 seconds here, so zero time left
// does not by itself mean that the day can be claimed.
float SubscriptionDailyRewardEntryModel::rewardCooldownTimeLeft() const {
    auto wait = rewardCooldownEvent();
    return wait ? wait->timeLeft() : 0;
}

// Turns the share of the wait that is left into the share that has passed: with 45 of 60 seconds
// left, 1 - 0.75 gives 0.25. The hasDate() test keeps an entry without a date at 0.
float SubscriptionDailyRewardEntryModel::rewardCooldownTimeLeftProgress() const {
    auto wait = rewardCooldownEvent();
    return wait && wait->hasDate() ? 1 - wait->timeLeftProgress() : 0;
}

void SubscriptionDailyRewardManagerModel::Describe(engine::TypeBuilder<SubscriptionDailyRewardManagerModel>& type) {
    type.Base<forms::ItemModelIChangeable>()
        .Property("dailyRewards", &SubscriptionDailyRewardManagerModel::dailyRewards)
        .Property("hasRewardHint", &SubscriptionDailyRewardManagerModel::hasRewardHint);
}

void SubscriptionDailyRewardEntryModel::Describe(engine::TypeBuilder<SubscriptionDailyRewardEntryModel>& type) {
    type.Base<forms::ItemModelIChangeable>()
        .Property("entry", &SubscriptionDailyRewardEntryModel::entry)
        .Property("day", &SubscriptionDailyRewardEntryModel::day)
        .Property("rewardData", &SubscriptionDailyRewardEntryModel::rewardData)
        .Property("isCurrentDay", &SubscriptionDailyRewardEntryModel::isCurrentDay)
        .Property("isClaimed", &SubscriptionDailyRewardEntryModel::isClaimed)
        .Property("rewardCooldownEvent", &SubscriptionDailyRewardEntryModel::rewardCooldownEvent)
        .Property("hasCooldown", &SubscriptionDailyRewardEntryModel::hasCooldown)
        .Property("rewardCooldownTimeLeft", &SubscriptionDailyRewardEntryModel::rewardCooldownTimeLeft)
        .Property("rewardCooldownTimeLeftProgress", &SubscriptionDailyRewardEntryModel::rewardCooldownTimeLeftProgress);
}

}  // namespace mv8k::meta
