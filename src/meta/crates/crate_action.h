#pragma once

#include <memory>

#include "meta/crates/crate_records.h"
#include "meta/rewards/reward_data.h"
#include "server/actions/action_controller.h"
#include "server/data/serializers/data_item_serializer.h"

namespace mv8k::meta {

class CrateOpenActivity;

// "CrateRewardAction": a crate that the server granted, with the rewards it drew for it.
class CrateActionDataItem : public server::ActionDataItemBase {
public:
    std::shared_ptr<CrateDescriptionData> crateDescriptionData;
    RewardList rewardList;
    std::shared_ptr<server::DataCommand> consumeCommand;
};

// The common action keys, "info" (the crate record), "title", and the rewards of the child command "consume".
class CrateActionDataItemSerializer final : public server::ActionDataItemBaseSerializer<CrateActionDataItem> {
public:
    void Deserialize(CrateActionDataItem& item, const server::DataItemSerializationContext& context) override;
};

// Shows the crate-opening screen until the player leaves it.
class CrateActionJob final : public server::ActionJobBase<CrateActionDataItem> {
public:
    void Cancel() override;

protected:
    bool StartJob() override;
};

class CrateActionController final : public server::ActionControllerBase<CrateActionDataItem, CrateActionJob> {};

}  // namespace mv8k::meta
