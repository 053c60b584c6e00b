/*
 * Takes the rewards out of a server command and opens or closes the screens that show them. A list
 * is wrapped in a new RewardListOpeningActivity, while a single reward is passed as it is; both go
 * to their screen through one helper, under the same argument names.
 */
#include "meta/rewards/reward_utils.h"

#include "app/db/db_list.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "meta/rewards/reward_list_activity.h"
#include "meta/rewards/rewards_ui_map.h"

namespace mv8k::meta {

void RewardUtils::GetRewardsFromCommand(const server::DataCommand* command, RewardList& result) {
    // Cleared before the null test, so a null command gives an empty list and not the caller's
    // earlier contents.
    result.clear();
    if (!command) return;
    for (const auto& item : command->items)
        if (auto reward = std::dynamic_pointer_cast<IRewardDataCommandItem>(item))
            result.push_back(reward->GetReward());
}

// Stops at the first item that carries a reward, even if GetReward returns null for it.
std::shared_ptr<server::IRewardData> RewardUtils::GetSingleRewardFromCommand(const server::DataCommand* command) {
    if (!command) return nullptr;
    for (const auto& item : command->items)
        if (auto reward = std::dynamic_pointer_cast<IRewardDataCommandItem>(item)) return reward->GetReward();
    return nullptr;
}

namespace {

// The callback is not called here but handed to the screen as an argument. The restart flags serve
// a repeated open: a screen already showing one reward starts its appearance and views again for
// the next.
void OpenWithRefresh(std::shared_ptr<forms::IGUIFormInfo> info, engine::Value item, std::function<void()> callback) {
    auto args = std::make_shared<forms::GUIFormArgArray>();
    args->Add("item", std::move(item));
    args->Add("callback", std::move(callback));
    forms::GUIFormManagerUtils::SimpleOpen({.formInfo = std::move(info),
                                            .immediate = false,
                                            .argArray = std::move(args),
                                            .restartAppearanceOnRefresh = true,
                                            .restartViews = true});
}

}  // namespace

void RewardQueueUtils::ShowRewardListScreen(const RewardList& rewardList, std::function<void()> callback) {
    // A new activity for each call, so its items start closed. It is owned by a shared_ptr before
    // Initialize, which hands weak pointers to it to the items.
    auto activity = std::make_shared<RewardListOpeningActivity>();
    activity->Initialize(rewardList);
    OpenWithRefresh(UIMapUtils::Screen(&RewardsUIMap::_rewardListScreenReference), engine::Value(activity),
                    std::move(callback));
}

void RewardQueueUtils::HideRewardListScreen() {
    forms::GUIFormManagerUtils::SimpleClose(UIMapUtils::Screen(&RewardsUIMap::_rewardListScreenReference), false);
}

void RewardQueueUtils::ShowRewardScreen(const std::shared_ptr<server::IRewardData>& rewardData,
                                        std::function<void()> callback) {
    OpenWithRefresh(UIMapUtils::Screen(&RewardsUIMap::_rewardScreenReference), engine::Value(rewardData),
                    std::move(callback));
}

void RewardQueueUtils::HideRewardScreen() {
    forms::GUIFormManagerUtils::SimpleClose(UIMapUtils::Screen(&RewardsUIMap::_rewardScreenReference), true);
}

}  // namespace mv8k::meta
