/*
 * Moves a crate opening forward. Each step first returns if it is already done, then stores the
 * new state, raises its event and marks the activity as changed, so listeners see the new state.
 */
#include "meta/crates/crate_open_activity.h"

namespace mv8k::meta {

void CrateOpenActivity::Initialize(std::shared_ptr<CrateDescriptionData> description, RewardList rewards) {
    _descriptionData = std::move(description);
    _rewards = std::move(rewards);
}

void CrateOpenActivity::OpenCrate() {
    if (_isCrateOpenBegin) return;
    _isCrateOpenBegin = true;
    crateOpenBegin();
    MarkAsChanged();
}

// Also sets the begin flag, without raising crateOpenBegin, so a crate opened directly can't begin
// again afterwards.
void CrateOpenActivity::SetAsOpen() {
    if (_isCrateOpenEnd) return;
    _isCrateOpenBegin = true;
    _isCrateOpenEnd = true;
    crateOpenEnd();
    MarkAsChanged();
}

void CrateOpenActivity::OpenNextReward() {
    if (areAllRewardsOpened()) return;
    ++_nextRewardIndex;
    rewardOpening(currentReward());
    MarkAsChanged();
}

void CrateOpenActivity::OpenResult() {
    if (_isResultOpen) return;
    _isResultOpen = true;
    resultOpening();
    MarkAsChanged();
}

}  // namespace mv8k::meta
