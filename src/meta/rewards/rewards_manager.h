#pragma once

#include <memory>
#include <typeindex>

#include "app/components/app_component.h"
#include "app/proxy_map/proxy_controller_map.h"
#include "engine/core/fault.h"
#include "meta/rewards/reward_data.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// The reward controllers by the exact class of a reward.
class RewardsManager : public app::AppComponent {
public:
    template <class T>
    class ProxyRewardController final : public IRewardController<server::IRewardData> {
    public:
        explicit ProxyRewardController(std::shared_ptr<IRewardController<T>> original)
            : original(std::move(original)) {}
        void MergeReward(const std::shared_ptr<server::IRewardData>& rewardData, RewardList& result) override {
            auto typed = std::dynamic_pointer_cast<T>(rewardData);
            engine::Check(typed != nullptr, "Specified cast is not valid");
            original->MergeReward(typed, result);
        }
        std::shared_ptr<IRewardController<T>> original;
    };

    template <class T>
    void SetController(std::shared_ptr<IRewardController<T>> controller) {
        SetController(typeid(T), std::make_shared<ProxyRewardController<T>>(std::move(controller)));
    }
    void SetController(std::type_index type, std::shared_ptr<IRewardController<server::IRewardData>> controller) {
        _controllerMap.Set(type, std::move(controller));
    }
    // Null (and an error log) when the reward's class has none.
    std::shared_ptr<IRewardController<server::IRewardData>> FindController(const server::IRewardData& reward) const {
        return _controllerMap.GetFor(reward);
    }
    // Appends each reward to `result` (not cleared first), merged by its controller; a reward without one is
    // appended as it is.
    void MergeRewards(const RewardList& rewards, RewardList& result) const;

    static void Describe(engine::TypeBuilder<RewardsManager>& type);

private:
    app::ProxyControllerMap<IRewardController<server::IRewardData>, server::IRewardData> _controllerMap;
};

}  // namespace mv8k::meta
