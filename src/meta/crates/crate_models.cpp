/*
 * Puts one crate opening and one crate description behind models that a screen can bind to. Reads
 * and commands go straight to the held item, so the models keep no copy of its state and answer
 * with defaults while they hold nothing. The opening model also moves its event subscriptions
 * whenever its item changes.
 */
#include "meta/crates/crate_models.h"

#include "engine/core/type_builder.h"

namespace mv8k::meta {
namespace {

// Runs the reader on the activity, or returns a value-initialized R when there is none: false, 0,
// an empty list or a null pointer. R is named by the caller, so an accessor that returns a
// reference is copied into a value here.
template <class R, class F>
R Read(const std::shared_ptr<CrateOpenActivity>& activity, F read) {
    return activity ? read(*activity) : R{};
}

}  // namespace

std::shared_ptr<CrateDescriptionData> CrateOpenActivityModel::descriptionData() const {
    return Read<std::shared_ptr<CrateDescriptionData>>(activity(), [](auto& a) { return a.descriptionData(); });
}
bool CrateOpenActivityModel::isCrateOpenBegin() const {
    return Read<bool>(activity(), [](auto& a) { return a.isCrateOpenBegin(); });
}
bool CrateOpenActivityModel::isCrateOpenEnd() const {
    return Read<bool>(activity(), [](auto& a) { return a.isCrateOpenEnd(); });
}
RewardList CrateOpenActivityModel::rewards() const {
    return Read<RewardList>(activity(), [](auto& a) { return a.rewards(); });
}
int32_t CrateOpenActivityModel::closedRewardsCount() const {
    return Read<int32_t>(activity(), [](auto& a) { return a.closedRewardsCount(); });
}
// False without an activity, while an activity with an empty reward list answers true.
bool CrateOpenActivityModel::areAllRewardsOpened() const {
    return Read<bool>(activity(), [](auto& a) { return a.areAllRewardsOpened(); });
}
bool CrateOpenActivityModel::hasCurrentReward() const {
    return Read<bool>(activity(), [](auto& a) { return a.hasCurrentReward(); });
}
std::shared_ptr<server::IRewardData> CrateOpenActivityModel::nextReward() const {
    return Read<std::shared_ptr<server::IRewardData>>(activity(), [](auto& a) { return a.nextReward(); });
}
std::shared_ptr<server::IRewardData> CrateOpenActivityModel::currentReward() const {
    return Read<std::shared_ptr<server::IRewardData>>(activity(), [](auto& a) { return a.currentReward(); });
}
bool CrateOpenActivityModel::isResultOpen() const {
    return Read<bool>(activity(), [](auto& a) { return a.isResultOpen(); });
}
bool CrateOpenActivityModel::isFinished() const {
    return Read<bool>(activity(), [](auto& a) { return a.isFinished(); });
}

// The four commands do nothing without an activity. The local shared pointer keeps the activity
// alive through the call, even if a listener makes the model drop it.
void CrateOpenActivityModel::OpenCrate() {
    if (auto a = activity()) a->OpenCrate();
}
void CrateOpenActivityModel::SetAsOpen() {
    if (auto a = activity()) a->SetAsOpen();
}
void CrateOpenActivityModel::OpenNextReward() {
    if (auto a = activity()) a->OpenNextReward();
}
void CrateOpenActivityModel::OpenResult() {
    if (auto a = activity()) a->OpenResult();
}

// Clears the old subscriptions before looking at the new item. Without that, a replaced activity
// would go on raising events through this model, and an update with the same activity would raise
// each event twice.
void CrateOpenActivityModel::OnUpdateItem() {
    ItemModelIChangeable::OnUpdateItem();
    _activityEvents.Clear();
    auto a = activity();
    if (!a) return;
    _activityEvents += a->crateOpenBegin.Subscribe(*this, [this] { crateOpenBegin(); });
    _activityEvents += a->crateOpenEnd.Subscribe(*this, [this] { crateOpenEnd(); });
    // Drops the reward that the activity passes along. Listeners can read currentReward instead,
    // since the activity advances its index before it raises the event.
    _activityEvents += a->rewardOpening.Subscribe(*this, [this](const auto&) { rewardOpening(); });
    _activityEvents += a->resultOpening.Subscribe(*this, [this] { resultOpening(); });
}

// The strings are the names under which bindings find these members, so they must stay in step
// with the content that uses them.
void CrateOpenActivityModel::Describe(engine::TypeBuilder<CrateOpenActivityModel>& type) {
    using T = CrateOpenActivityModel;
    type.Base<forms::ItemModelIChangeable>()
        .Property("activity", &T::activity)
        .Property("descriptionData", &T::descriptionData)
        .Property("isCrateOpenBegin", &T::isCrateOpenBegin)
        .Property("isCrateOpenEnd", &T::isCrateOpenEnd)
        .Property("rewards", &T::rewards)
        .Property("closedRewardsCount", &T::closedRewardsCount)
        .Property("areAllRewardsOpened", &T::areAllRewardsOpened)
        .Property("hasCurrentReward", &T::hasCurrentReward)
        .Property("nextReward", &T::nextReward)
        .Property("currentReward", &T::currentReward)
        .Property("isResultOpen", &T::isResultOpen)
        .Property("isFinished", &T::isFinished)
        .Method("OpenCrate", &T::OpenCrate)
        .Method("SetAsOpen", &T::SetAsOpen)
        .Method("OpenNextReward", &T::OpenNextReward)
        .Method("OpenResult", &T::OpenResult)
        .Event("crateOpenBegin", &T::crateOpenBegin)
        .Event("crateOpenEnd", &T::crateOpenEnd)
        .Event("rewardOpening", &T::rewardOpening)
        .Event("resultOpening", &T::resultOpening);
}

// The three getters below fall back to null or an empty string when no description is held. A null
// crateInfo can therefore mean no description, or a description whose record is unknown.
std::shared_ptr<CrateInfo> CrateDescriptionDataModel::crateInfo() const {
    auto data = descriptionData();
    return data ? data->crateInfo : nullptr;
}
std::string CrateDescriptionDataModel::title() const {
    auto data = descriptionData();
    return data ? data->title : std::string();
}
std::string CrateDescriptionDataModel::description() const {
    auto data = descriptionData();
    return data ? data->description : std::string();
}

// All four properties are given a getter and no setter, so the description is changed by giving
// the model another item.
void CrateDescriptionDataModel::Describe(engine::TypeBuilder<CrateDescriptionDataModel>& type) {
    type.Base<binding::ItemModel>()
        .Property("descriptionData", &CrateDescriptionDataModel::descriptionData)
        .Property("crateInfo", &CrateDescriptionDataModel::crateInfo)
        .Property("title", &CrateDescriptionDataModel::title)
        .Property("description", &CrateDescriptionDataModel::description);
}

}  // namespace mv8k::meta
