#include "modes/storyline/storyline_entries.h"

namespace mv8k::modes {

void MapPointEntry::Refresh() {
    totalTaskCount = 0;
    completedTaskCount = 0;
    for (MapLevelEntry* level : {storylineLevel.get(), sideLevel.get()}) {
        if (!level) continue;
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

}  // namespace mv8k::modes
