#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/activities/activity_base.h"

namespace mv8k::app {

// The running activities of a manager, in the order they were added.
class ActivitiesHolder {
public:
    using Activity = std::shared_ptr<ActivityBase>;

    // Appends it; it is not constructed here.
    void AddActivity(Activity activity);
    // Removes its first occurrence and, when found and asked, deconstructs it. Whether it was found.
    bool Remove(const ActivityBase& activity, bool destroy);
    // Removes every activity that matches, in list order, each deconstructed right after its removal when asked.
    int32_t RemoveAll(const std::function<bool(const ActivityBase&)>& predicate, bool destroy);
    // Deconstructs every activity from the last to the first, then empties the list.
    void Destroy();

    const std::vector<Activity>& activities() const { return _activities; }

private:
    std::vector<Activity> _activities;
};

}  // namespace mv8k::app
