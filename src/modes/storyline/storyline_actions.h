#pragma once

#include <memory>
#include <string>

#include "forms/model/gui_form_info.h"
#include "meta/restrictions/restriction_data.h"
#include "modes/road/race_finish_reward_job.h"
#include "modes/storyline/storyline_entries.h"
#include "modes/storyline/storyline_items.h"
#include "server/actions/action_controller.h"

namespace mv8k::modes {

class StorylineManager;

// The finish screen.
class StorylineRaceFinishJob final : public RaceFinishRewardJob<StorylineRaceFinishActionDataItem, StorylineManager> {
protected:
    engine::Value FinishData() override;
    std::shared_ptr<forms::IGUIFormInfo> GetScreenInfo() override;
    const char* BonusSource() const override;
};

class StorylineRaceFinishActionController final
    : public server::ActionControllerBase<StorylineRaceFinishActionDataItem, StorylineRaceFinishJob> {
public:
    static constexpr const char* BONUS_SOURCE = "RaceResultBonus";

    // The coins of "victoryCoins" in the soft currency as the only reward shown.
    static void FillFinishData(const StorylineRaceFinishActionDataItem& action, StorylineRaceFinishData& finishData);
};

// Opens the map.
class OpenStorylineMapJob final : public server::ActionJobBase<OpenStorylineMapActionDataItem> {
public:
    void Cancel() override {}

protected:
    bool StartJob() override;
};

class OpenStorylineMapActionController final
    : public server::ActionControllerBase<OpenStorylineMapActionDataItem, OpenStorylineMapJob> {};

// A storyline level completed: at least one of its tasks done.
class StorylineLevelCompleteRestrictionController final
    : public meta::IRestrictionController<StorylineLevelCompleteRestrictionData> {
public:
    // "Complete storyline level {0:00}" with the level's index; empty for a level not on the map.
    std::string GetTitle(const std::shared_ptr<StorylineLevelCompleteRestrictionData>& restriction) override;
    bool IsCompleted(const std::shared_ptr<StorylineLevelCompleteRestrictionData>& restriction) override;
};

}  // namespace mv8k::modes
