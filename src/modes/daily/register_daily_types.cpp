/*
 * Registers the daily task feature, its server API, manager, milestone entry and the two item
 * models under fixed strings, which stay as they are when a C++ class is renamed.
 */
#include "modes/daily/daily_task_feature.h"
#include "modes/daily/daily_task_manager.h"
#include "modes/daily/daily_task_models.h"
#include "modes/register_feature_types.h"

namespace mv8k::modes {

void RegisterDailyTypes() {
    using namespace registration;
    Add<DailyTaskFeature>("DailyTask.DailyTaskFeature");
    Add<ServerDailyTaskApi>("DailyTask.ServerDailyTaskApi");
    Add<DailyTaskManager>("DailyTask.DailyTaskManager");
    Add<DailyTaskManagerModel>("DailyTask.DailyTaskManagerModel");
    Add<DailyTaskMilestoneEntry>("DailyTask.DailyTaskMilestoneEntry");
    Add<DailyTaskMilestoneEntryModel>("DailyTask.DailyTaskMilestoneEntryModel");
}

}  // namespace mv8k::modes
