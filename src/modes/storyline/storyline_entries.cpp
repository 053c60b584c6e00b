/*
 * Recounts tasks and stars for a map point, resets the milestone, and describes the finish
 * screen's fields by name. The counts are derived from the tasks' isCompleted flags, so Refresh
 * must follow a change to them.
 */
#include "modes/storyline/storyline_entries.h"

#include "engine/core/type_builder.h"

namespace mv8k::modes {

void MapPointEntry::Refresh() {
    totalTaskCount = 0;
    completedTaskCount = 0;
    for (MapLevelEntry* level : {storylineLevel.get(), sideLevel.get()}) {
        if (!level) continue;
        // Starting from zero makes repeated calls harmless. Two of 3 done on the main level and 1
        // of 3 on the side level give 2 and 1, and 3 of 6 for the point.
        level->completedTaskCount = 0;
        for (const auto& task : level->tasks) {
            ++totalTaskCount;
            if (!task->isCompleted) continue;
            ++level->completedTaskCount;
            ++completedTaskCount;
        }
    }
}

void StorylineMilestoneEntry::Clear() {
    requiredTaskCount = 0;
    completedTaskCount = 0;
    rewards.clear();
}

void StorylineRaceFinishData::Describe(engine::TypeBuilder<StorylineRaceFinishData>& type) {
    using T = StorylineRaceFinishData;
    type.Field("raceTime", &T::raceTime)
        .Field("bestRaceTime", &T::bestRaceTime)
        .Field("tasks", &T::tasks)
        .Field("rewards", &T::rewards);
    DescribeCoins(type);
}

}  // namespace mv8k::modes
