/*
 * Brings the player's level and experience from the server's data to the UI, and shows a screen
 * when a level is reached. PlayerLevelFeature binds three server type names to their serializers
 * and puts the API and the manager on its node. A reload goes from the manager to the API, which
 * keeps its own copy of the bucket item and writes four numbers into the manager, where the model
 * reads them. A level-up action takes another path: its serializer collects the level and rewards,
 * and the controller's job hands them to the screen as LevelUpData.
 */
#include "meta/level/player_level.h"

#include <algorithm>

#include "app/db/db_list.h"
#include "app/db/db_reference_fields.h"
#include "app/features/app_node.h"
#include "engine/core/type_builder.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/json/json_values_utils.h"
#include "meta/core/app_data_bucket_map.h"
#include "meta/rewards/reward_utils.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_utils.h"
#include "server/actions/feature_items.h"
#include "server/data/buckets/data_bucket.h"
#include "server/data/commands/data_command_utils.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::meta {
namespace Json = foundation::JsonValuesUtils;

std::shared_ptr<server::IRewardData> PlayerExpRewardDataCommandItem::GetReward() const {
    // A new object on each call, so a reward already handed out does not follow later changes to
    // the command item.
    auto reward = std::make_shared<PlayerExpRewardData>();
    reward->value = value;
    return reward;
}

void PlayerLevelFeatureDataItemSerializer::Deserialize(PlayerLevelFeatureDataItem& item,
                                                       const server::DataItemSerializationContext& context) {
    // The JSON keys differ from the field names: {"currentLevel": 7, "levelsCount": 60, "value":
    // 150, "nextValue": 600} reads as level 7 of 60 with 150 of 600 experience.
    item.currentLevel = Json::GetInt32(context.json, "currentLevel");
    item.maxLevel = Json::GetInt32(context.json, "levelsCount");
    item.currentExp = Json::GetInt32(context.json, "value");
    item.nextLevelExp = Json::GetInt32(context.json, "nextValue");
}

void LevelUpActionDataItemSerializer::Deserialize(LevelUpActionDataItem& item,
                                                  const server::DataItemSerializationContext& context) {
    // The level sits one object deeper than usual, under the same key twice: {"level": {"level":
    // 8}} gives 8.
    item.level = Json::GetInt32(Json::GetChild(context.json, "level"), "level");
    // The context may come without a bucket; the rewards command is then created with a null
    // owner.
    auto owner = context.bucket ? context.bucket->GetItem(item.id()) : nullptr;
    auto command = server::DataCommandUtils::CreateDataCommandFromJson(owner, context, "rewards");
    RewardUtils::GetRewardsFromCommand(command.get(), item.rewards);
}

void PlayerExpRewardDataCommandItemSerializer::Deserialize(PlayerExpRewardDataCommandItem& item,
                                                           const server::DataCommandItemSerializationContext& context) {
    item.value = Json::GetInt32(context.json, "value");
}

void ServerPlayerLevelApi::ReloadFromBucket(PlayerLevelManager& manager) {
    auto bucket = AppDataBucketMap::metaBucket();
    // Without a bucket the manager keeps the numbers of the last reload.
    if (!bucket) return;
    // Taken before the fill, which replaces the content the hash is computed from; afterwards
    // there would be nothing to compare with.
    const int32_t before = _playerLevelStorage.itemsStateHash();
    _playerLevelStorage.FillFromBucket(*bucket);
    if (_playerLevelStorage.itemsStateHash() == before) return;
    const auto& items = _playerLevelStorage.items();
    // Only the first item counts. If the item has left the bucket, the hash has changed and the
    // list is empty, so all four numbers drop to 0 instead of showing the old level.
    const auto item = items.empty() ? nullptr : items.front();
    manager.currentLevel = item ? item->currentLevel : 0;
    manager.maxLevel = item ? item->maxLevel : 0;
    manager.currentExp = item ? item->currentExp : 0;
    manager.nextLevelExp = item ? item->nextLevelExp : 0;
}

void PlayerLevelManager::OnConstruct() {
    _playerLevelApi = node()->GetComponent<IPlayerLevelApi>();
}

void PlayerLevelManager::Clear() {
    currentLevel = maxLevel = currentExp = nextLevelExp = 0;
    // The API's storage has to be emptied together with the numbers. If it kept its item, a reload
    // of the same data would find an equal hash, return early and leave the manager at 0. The
    // check lets Clear run while no API is held.
    if (_playerLevelApi) _playerLevelApi->Clear();
}

std::shared_ptr<foundation::IAsyncJob<bool>> PlayerLevelManager::Reload(const server::DataObserverInput& input) {
    // Has no null check, unlike Clear: call it only between OnConstruct and OnDeconstruct.
    return _playerLevelApi->Reload(input, *this);
}

std::shared_ptr<forms::IGUIFormInfo> LevelUpActionController::LevelUpJob::GetScreenInfo() {
    // The screen is named by a member pointer into PlayerLevelUIMap, so the form is set by that
    // record's data and not in code.
    return UIMapUtils::Screen(&PlayerLevelUIMap::_levelUpScreenReference);
}

void LevelUpActionController::LevelUpJob::FillArgs(forms::GUIFormArgArray& args) {
    // Repacked because LevelUpDataModel asks for a LevelUpData, not for the action item. The
    // screen receives it under the argument name "item".
    auto data = std::make_shared<LevelUpData>();
    data->level = actionData->level;
    data->rewards = actionData->rewards;
    args.Add("item", engine::Value(data));
}

std::shared_ptr<server::ActionJob> LevelUpActionController::Start(
    const std::shared_ptr<LevelUpActionDataItem>& action) {
    auto job = foundation::AsyncJobPool::Get<LevelUpJob>();
    // Must be set before the job runs: FillArgs reads the level and rewards through it without a
    // check.
    job->actionData = action;
    return job;
}

void PlayerLevelFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
    // The API is added ahead of the manager, which looks it up on the node in its own OnConstruct.
    AddComponent(std::make_shared<ServerPlayerLevelApi>());
    AddComponent(std::make_shared<PlayerLevelManager>());
}

namespace {

// Both Setup methods below build from this one list, so a server type name is tied to its
// serializer, and for the action to its controller, in a single place.
server::FeatureItems PlayerLevelItems() {
    return server::FeatureItems()
        .Item<PlayerLevelFeatureDataItemSerializer>("ExpFeature")
        .Action<LevelUpActionDataItemSerializer, LevelUpActionController>("ExpLevelUpAction")
        .Command<PlayerExpRewardDataCommandItemSerializer>("expCurrencyValueReward");
}

}  // namespace

void PlayerLevelFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    PlayerLevelItems().SetupRuntimeMeta(settings);
}

void PlayerLevelFeature::SetupActionQueue(server::ActionControllerList& list) {
    PlayerLevelItems().SetupActionQueue(list);
}

// This getter and the three after it give 0 when the model has no manager, the same value a
// cleared manager shows; a view cannot tell the two apart by the number.
int32_t PlayerLevelManagerModel::currentLevel() const {
    auto manager = GetItem<PlayerLevelManager>();
    return manager ? manager->currentLevel : 0;
}
int32_t PlayerLevelManagerModel::maxLevel() const {
    auto manager = GetItem<PlayerLevelManager>();
    return manager ? manager->maxLevel : 0;
}
int32_t PlayerLevelManagerModel::currentExp() const {
    auto manager = GetItem<PlayerLevelManager>();
    return manager ? manager->currentExp : 0;
}
int32_t PlayerLevelManagerModel::nextLevelExp() const {
    auto manager = GetItem<PlayerLevelManager>();
    return manager ? manager->nextLevelExp : 0;
}
float PlayerLevelManagerModel::nextLevelProgress() const {
    const int32_t needed = nextLevelExp();
    // Keeps the division below from running with a zero divisor, as after Clear.
    if (needed == 0) return 0;
    // The casts matter: 150 of 600 gives 0.25, where integer division would give 0. The clamp
    // holds 700 of 600 at 1 and a negative amount at 0.
    return std::clamp(static_cast<float>(currentExp()) / static_cast<float>(needed), 0.0f, 1.0f);
}

int32_t LevelUpDataModel::level() const {
    auto data = levelUpData();
    return data ? data->level : 0;
}
RewardList LevelUpDataModel::rewards() const {
    auto data = levelUpData();
    return data ? data->rewards : RewardList();
}
int32_t PlayerExpRewardDataModel::value() const {
    auto data = rewardData();
    return data ? data->value : 0;
}

void PlayerLevelUIMap::Describe(engine::TypeBuilder<PlayerLevelUIMap>& type) {
    type.Base<app::DBItem>();
    // The same member that LevelUpJob::GetScreenInfo points to; describing it as a reference field
    // is what ties it to its name in the data.
    app::ReferenceField(type, "_levelUpScreenReference", &PlayerLevelUIMap::_levelUpScreenReference);
}

void PlayerLevelManager::Describe(engine::TypeBuilder<PlayerLevelManager>& type) {
    type.Base<app::AppComponent>()
        .Field("currentLevel", &PlayerLevelManager::currentLevel)
        .Field("maxLevel", &PlayerLevelManager::maxLevel)
        .Field("currentExp", &PlayerLevelManager::currentExp)
        .Field("nextLevelExp", &PlayerLevelManager::nextLevelExp);
}

void PlayerLevelFeature::Describe(engine::TypeBuilder<PlayerLevelFeature>& type) {
    type.Base<app::AssetFeature>();
}

void PlayerLevelManagerModel::Describe(engine::TypeBuilder<PlayerLevelManagerModel>& type) {
    using T = PlayerLevelManagerModel;
    type.Base<binding::ItemModel>()
        .Property("manager", &T::manager)
        .Property("currentLevel", &T::currentLevel)
        .Property("maxLevel", &T::maxLevel)
        .Property("currentExp", &T::currentExp)
        .Property("nextLevelExp", &T::nextLevelExp)
        .Property("nextLevelProgress", &T::nextLevelProgress);
}

void LevelUpDataModel::Describe(engine::TypeBuilder<LevelUpDataModel>& type) {
    // previousLevel is exposed as a property of its own although it is derived from level, so a
    // screen can show both ends of the step without arithmetic.
    type.Base<binding::ItemModel>()
        .Property("levelUpData", &LevelUpDataModel::levelUpData)
        .Property("level", &LevelUpDataModel::level)
        .Property("previousLevel", &LevelUpDataModel::previousLevel)
        .Property("rewards", &LevelUpDataModel::rewards);
}

void PlayerExpRewardDataModel::Describe(engine::TypeBuilder<PlayerExpRewardDataModel>& type) {
    type.Base<binding::ItemModel>()
        .Property("rewardData", &PlayerExpRewardDataModel::rewardData)
        .Property("value", &PlayerExpRewardDataModel::value);
}

}  // namespace mv8k::meta
