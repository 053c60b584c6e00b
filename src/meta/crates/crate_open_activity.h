/*
 * Holds the progress of one crate opening as three flags and a count of revealed rewards, from
 * which the other answers are worked out. The count is both the index of the next reward and one
 * more than the index of the current one. With three rewards and a count of 1, the current reward
 * is at index 0, the next at index 1, and two are still closed.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/activities/activity_base.h"
#include "engine/core/event.h"
#include "meta/crates/crate_records.h"
#include "meta/rewards/reward_data.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// The opening of one crate: the crate opens, its rewards show one at a time, then the result. Each step
// happens once; the screen decides their order.
class CrateOpenActivity : public app::ActivityBase {
public:
    engine::Event<> crateOpenBegin;
    engine::Event<> crateOpenEnd;
    engine::Event<std::shared_ptr<server::IRewardData>> rewardOpening;
    engine::Event<> resultOpening;

    // Call it before the first step: it sets the description and rewards but leaves the flags and
    // the count as they are.
    void Initialize(std::shared_ptr<CrateDescriptionData> description, RewardList rewards);

    const std::shared_ptr<CrateDescriptionData>& descriptionData() const { return _descriptionData; }
    const RewardList& rewards() const { return _rewards; }
    bool isCrateOpenBegin() const { return _isCrateOpenBegin; }
    bool isCrateOpenEnd() const { return _isCrateOpenEnd; }
    bool isResultOpen() const { return _isResultOpen; }
    // True from the start for an empty list, so such a crate needs no reward step to finish.
    bool areAllRewardsOpened() const { return _nextRewardIndex >= std::ssize(_rewards); }
    int32_t closedRewardsCount() const { return static_cast<int32_t>(std::ssize(_rewards) - _nextRewardIndex); }
    bool hasCurrentReward() const { return _nextRewardIndex > 0 && std::ssize(_rewards) >= _nextRewardIndex; }
    // Null once the last reward is revealed.
    std::shared_ptr<server::IRewardData> nextReward() const { return At(_nextRewardIndex); }
    // Null before the first reveal, when the index is -1.
    std::shared_ptr<server::IRewardData> currentReward() const { return At(_nextRewardIndex - 1); }
    bool isFinished() const { return _isCrateOpenEnd && areAllRewardsOpened() && _isResultOpen; }

    void OpenCrate();
    void SetAsOpen();
    void OpenNextReward();
    void OpenResult();

private:
    // Turns an index outside the list into null, so the getters above need no range checks.
    std::shared_ptr<server::IRewardData> At(int64_t index) const {
        return index >= 0 && index < std::ssize(_rewards) ? _rewards[static_cast<std::size_t>(index)] : nullptr;
    }

    std::shared_ptr<CrateDescriptionData> _descriptionData;
    RewardList _rewards;
    bool _isCrateOpenBegin = false;
    bool _isCrateOpenEnd = false;
    int64_t _nextRewardIndex = 0;  // the rewards revealed
    bool _isResultOpen = false;
};

}  // namespace mv8k::meta
