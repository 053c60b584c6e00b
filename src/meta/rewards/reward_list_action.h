#pragma once

#include <memory>

#include "meta/rewards/reward_data.h"
#include "server/actions/action_controller.h"

namespace mv8k::meta {

// "RewardAction": a list of rewards to show, then consumed.
class RewardListActionDataItem : public server::ActionDataItemBase {
public:
    RewardList rewards;
    std::shared_ptr<server::DataCommand> consumeCommand;
};

// The common action keys, then the rewards of the child command "consume".
class RewardListActionDataItemSerializer final : public server::ActionDataItemBaseSerializer<RewardListActionDataItem> {
public:
    void Deserialize(RewardListActionDataItem& item, const server::DataItemSerializationContext& context) override;
};

// Shows the reward list screen until the player leaves it.
class RewardListJob : public foundation::AsyncJob<>, public foundation::ICancelableJob {
public:
    RewardList rewardList;
    void Cancel() override;

protected:
    bool StartJob() override;
    void OnDispose() override { rewardList.clear(); }
};

// Shows the rewards one screen each, in order.
class RewardQueueJob : public foundation::AsyncJob<>, public foundation::ICancelableJob {
public:
    RewardList rewardList;
    void Cancel() override;

protected:
    bool StartJob() override;
    void OnDispose() override;

private:
    void ShowNext();
    std::size_t _next = 0;
};

class ActionRewardQueueJob : public foundation::AsyncJob<server::ActionConsumeData>, public foundation::ICancelableJob {
public:
    std::shared_ptr<server::IActionData> actionData;
    bool skipConsume = false;
    RewardList rewardList;
    void Cancel() override;

protected:
    bool StartJob() override;
    void OnDispose() override;

private:
    std::shared_ptr<RewardListJob> _rewardQueueJob;
};

class RewardListActionController final : public server::IActionController<RewardListActionDataItem> {
public:
    std::shared_ptr<server::ActionJob> Start(const std::shared_ptr<RewardListActionDataItem>& action) override;
};

}  // namespace mv8k::meta
