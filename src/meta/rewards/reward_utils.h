#pragma once

#include <functional>
#include <memory>

#include "meta/rewards/reward_data.h"

namespace mv8k::meta {

namespace RewardUtils {
// Empties `result`, then appends the reward of every reward item of the command, in item order.
void GetRewardsFromCommand(const server::DataCommand* command, RewardList& result);
// The reward of the first reward item; null when there is none.
std::shared_ptr<server::IRewardData> GetSingleRewardFromCommand(const server::DataCommand* command);
}  // namespace RewardUtils

// The two reward screens of the rewards UI map; a repeated open refreshes the open screen.
namespace RewardQueueUtils {
void ShowRewardListScreen(const RewardList& rewardList, std::function<void()> callback);
void HideRewardListScreen();
void ShowRewardScreen(const std::shared_ptr<server::IRewardData>& rewardData, std::function<void()> callback);
void HideRewardScreen();
}  // namespace RewardQueueUtils

}  // namespace mv8k::meta
