/*
 * Declares the bindable faces of a crate opening and of a crate's description. Both fetch their
 * typed item from the base class on each read, and the opening model adds events of its own, so
 * listeners can stay subscribed to the model while the activity behind it changes.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "forms/binding/item_model_subscriber.h"
#include "meta/crates/crate_open_activity.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// The opening of a crate for its screen; re-raises the activity's events while it holds it.
class CrateOpenActivityModel : public forms::ItemModelIChangeable {
public:
    // Raised from inside the activity's own events, after its state has changed and before it
    // marks itself as changed.
    engine::Event<> crateOpenBegin;
    engine::Event<> crateOpenEnd;
    engine::Event<> rewardOpening;
    engine::Event<> resultOpening;

    // Null when no activity is held, which the other getters turn into default values.
    std::shared_ptr<CrateOpenActivity> activity() const { return GetItem<CrateOpenActivity>(); }
    std::shared_ptr<CrateDescriptionData> descriptionData() const;
    bool isCrateOpenBegin() const;
    bool isCrateOpenEnd() const;
    RewardList rewards() const;
    int32_t closedRewardsCount() const;
    bool areAllRewardsOpened() const;
    bool hasCurrentReward() const;
    std::shared_ptr<server::IRewardData> nextReward() const;
    std::shared_ptr<server::IRewardData> currentReward() const;
    bool isResultOpen() const;
    bool isFinished() const;

    void OpenCrate();
    void SetAsOpen();
    void OpenNextReward();
    void OpenResult();

    static void Describe(engine::TypeBuilder<CrateOpenActivityModel>& type);

protected:
    void OnUpdateItem() override;
    // Ends the forwarding when the model is cleared, so an activity that lives on no longer
    // reaches this model's listeners.
    void OnClear() override { _activityEvents.Clear(); }

private:
    engine::Subscriptions _activityEvents;
};

class CrateDescriptionDataModel : public binding::ItemModel {
public:
    std::shared_ptr<CrateDescriptionData> descriptionData() const { return GetItem<CrateDescriptionData>(); }
    std::shared_ptr<CrateInfo> crateInfo() const;
    std::string title() const;
    std::string description() const;

    static void Describe(engine::TypeBuilder<CrateDescriptionDataModel>& type);
};

}  // namespace mv8k::meta
