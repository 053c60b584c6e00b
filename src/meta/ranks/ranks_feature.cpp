/*
 * Wires the ranks feature together and shows a change of division to the player. Server items and
 * the relegation action are declared once in RanksItems, which feeds both the data and the action
 * queue setup. For an action, the controller prepares a job that opens the promotion or demotion
 * screen and finishes only when the screen calls back, passing on the data to consume the action.
 * The models give bindings a view of manager, league, rank and reward, with empty values while
 * nothing is bound.
 */
#include "meta/ranks/ranks_feature.h"

#include "app/db/db_list.h"
#include "app/db/db_text.h"
#include "engine/core/type_builder.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "foundation/jobs/async_job_pool.h"
#include "meta/ranks/ranks_manager.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_utils.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::meta {

bool DivisionRelegationActionController::DivisionPromotionJob::StartJob() {
    auto action = relegationActionData;
    // Only a negative index is a demotion: -1 opens the demotion screen, 0 and 1 the promotion
    // screen.
    _screenInfo = UIMapUtils::Screen(action->relegationIndex < 0 ? &UserRankUIMap::_demotionDivisionScreenReference
                                                                 : &UserRankUIMap::_promotionDivisionScreenReference);
    // At the first login the ladder arrives in the same reply as the action, after the action was read.
    if (action->userRankData->division == 0 && !action->divisionId.empty())
        RankUtils::FillRankDataFromDivisionId(*action->userRankData, action->divisionId);
    // The arguments are built after the refill above, and the screen gets the action's own rank
    // object, not a copy.
    auto args = std::make_shared<forms::GUIFormArgArray>();
    args->Add("item", engine::Value(action->userRankData));
    // This callback is the job's way to finish. The done() check makes a second call from the
    // screen do nothing, so the action is not completed twice.
    args->Add("callback", std::function<void()>(Guard([this] {
                  if (done()) return;
                  CloseScreen();
                  // The local copy keeps the action alive through OnCompleted even if the job is
                  // disposed on the way, since OnDispose drops the member.
                  auto data = relegationActionData;
                  OnCompleted(server::ActionConsumeData{data, server::DEFAULT_CONSUME_COMMAND, data->skipConsume()});
              })));
    forms::GUIFormManagerUtils::SimpleOpen(_screenInfo, false, args);
    // The job has started but is not complete; completion is left to the callback.
    return true;
}

void DivisionRelegationActionController::DivisionPromotionJob::CloseScreen() {
    // The info is taken out of the member before closing, so a later CloseScreen finds nothing
    // left to close.
    if (auto info = std::move(_screenInfo)) forms::GUIFormManagerUtils::SimpleClose(info, false);
    _screenInfo = nullptr;
}

// Jobs come from a pool, so the references are dropped here and not carried into the next use. The
// screen is not closed by this; that is up to CloseScreen.
void DivisionRelegationActionController::DivisionPromotionJob::OnDispose() {
    relegationActionData = nullptr;
    _screenInfo = nullptr;
}

std::shared_ptr<server::ActionJob> DivisionRelegationActionController::Start(
    const std::shared_ptr<DivisionRelegationActionDataItem>& action) {
    auto job = foundation::AsyncJobPool::Get<DivisionPromotionJob>();
    // Must be set before the job starts, because StartJob reads the action without a null check.
    job->relegationActionData = action;
    return job;
}

void RanksFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
    AddComponent(std::make_shared<ServerRanksApi>());
    // RankUtils asks the component registry for this type when it looks up a division, and resets
    // the rank while there is none.
    AddComponent(std::make_shared<RanksManager>());
}

namespace {

// The single list of item names with their serializers, and for the action its controller. Both
// setup methods build it anew, so a type added here reaches both and the two cannot drift apart.
server::FeatureItems RanksItems() {
    return server::FeatureItems()
        .Item<RanksFeatureDataItemSerializer>("LeaguesFeature")
        .Item<LeagueDataItemSerializer>("League")
        .Item<DivisionDataItemSerializer>("Division")
        .Action<DivisionRelegationActionDataItemSerializer, DivisionRelegationActionController>(
            "DivisionRelegationAction");
}

}  // namespace

void RanksFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    RanksItems().SetupRuntimeMeta(settings);
}

void RanksFeature::SetupActionQueue(server::ActionControllerList& list) {
    RanksItems().SetupActionQueue(list);
}

void RanksFeature::Describe(engine::TypeBuilder<RanksFeature>& type) {
    type.Base<app::AssetFeature>();
}

std::vector<std::shared_ptr<LeagueDataItem>> RanksManagerModel::leagues() const {
    auto manager = GetItem<RanksManager>();
    // Without a manager the list is empty, not an error, and divisions() below does the same.
    return manager ? manager->leagues() : std::vector<std::shared_ptr<LeagueDataItem>>();
}

std::vector<std::shared_ptr<DivisionDataItem>> RanksManagerModel::divisions() const {
    auto manager = GetItem<RanksManager>();
    return manager ? manager->divisions() : std::vector<std::shared_ptr<DivisionDataItem>>();
}

std::shared_ptr<LeagueInfo> LeagueDataItemModel::leagueInfo() const {
    auto item = GetItem<LeagueDataItem>();
    return item ? item->leagueInfo : nullptr;
}

std::shared_ptr<UserRankData> LeagueDataItemModel::userMaxRank() const {
    auto item = GetItem<LeagueDataItem>();
    // Null can mean that no league is bound, that it has no divisions, or that its top division
    // has no rank yet.
    return item ? item->maxRank() : nullptr;
}

std::shared_ptr<LeagueInfo> UserRankDataModel::leagueInfo() const {
    auto rank = GetItem<UserRankData>();
    return rank ? rank->leagueInfo : nullptr;
}

int32_t UserRankDataModel::division() const {
    auto rank = GetItem<UserRankData>();
    // An unbound model gives 0, the same number as a rank that is not on the ladder.
    return rank ? rank->division : 0;
}

std::string UserRankDataModel::fullTitle() const {
    auto rank = GetItem<UserRankData>();
    // No rank gives an empty title, whereas a reset rank still gives " 0 Stars".
    return rank ? RankUtils::GetRankFullTitle(*rank) : std::string();
}

void UserRankDataModel::OnEnabled() {
    ItemModelIChangeable::OnEnabled();
    // The title is made from database text, which can change while the rank stays the same.
    // Marking the model as changed lets bindings read fullTitle again.
    _textSubscription = app::DBText::textChanged().Subscribe([this] { MarkAsChanged(); });
}

void UserRankDataModel::OnDisabled() {
    // The callback holds this, so it is ended before the base is disabled, in the reverse order of
    // OnEnabled.
    _textSubscription.End();
    ItemModelIChangeable::OnDisabled();
}

std::shared_ptr<UserRankData> RankRelegationRewardDataModel::rankData() const {
    auto reward = rewardData();
    return reward ? reward->rankData : nullptr;
}

bool RankRelegationRewardDataModel::isUp() const {
    auto reward = rewardData();
    // Index 0 is neither up nor down here, although the relegation job shows the promotion screen
    // for it.
    return reward && reward->relegationIndex > 0;
}

bool RankRelegationRewardDataModel::isDown() const {
    auto reward = rewardData();
    return reward && reward->relegationIndex < 0;
}

void RanksManagerModel::Describe(engine::TypeBuilder<RanksManagerModel>& type) {
    type.Base<forms::ItemModelIChangeable>()
        .Property("manager", &RanksManagerModel::manager)
        .Property("leagues", &RanksManagerModel::leagues)
        .Property("divisions", &RanksManagerModel::divisions);
}

void LeagueDataItemModel::Describe(engine::TypeBuilder<LeagueDataItemModel>& type) {
    type.Base<forms::ItemModelIChangeable>()
        .Property("leagueDataItem", &LeagueDataItemModel::leagueDataItem)
        .Property("leagueInfo", &LeagueDataItemModel::leagueInfo)
        .Property("userMaxRank", &LeagueDataItemModel::userMaxRank);
}

void UserRankDataModel::Describe(engine::TypeBuilder<UserRankDataModel>& type) {
    type.Base<forms::ItemModelIChangeable>()
        .Property("rankData", &UserRankDataModel::rankData)
        .Property("leagueInfo", &UserRankDataModel::leagueInfo)
        .Property("division", &UserRankDataModel::division)
        .Property("fullTitle", &UserRankDataModel::fullTitle);
}

void RankRelegationRewardDataModel::Describe(engine::TypeBuilder<RankRelegationRewardDataModel>& type) {
    // The base is the plain ItemModel, unlike the ItemModelIChangeable of the three models above.
    type.Base<binding::ItemModel>()
        .Property("rewardData", &RankRelegationRewardDataModel::rewardData)
        .Property("rankData", &RankRelegationRewardDataModel::rankData)
        .Property("isUp", &RankRelegationRewardDataModel::isUp)
        .Property("isDown", &RankRelegationRewardDataModel::isDown);
}

}  // namespace mv8k::meta
