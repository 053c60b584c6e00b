/*
 * Keeps a list of shared activities and takes them out singly, by predicate or all at once. Each
 * path takes the entry out of the list before Deconstruct runs, so teardown code that looks at
 * this holder no longer finds that activity.
 */
#include "app/activities/activities_holder.h"

#include <algorithm>
#include <utility>

#include "engine/core/fault.h"

namespace mv8k::app {

void ActivitiesHolder::AddActivity(Activity activity) {
    engine::Check(activity != nullptr, "AddActivity needs an activity");
    _activities.push_back(std::move(activity));
}

bool ActivitiesHolder::Remove(const ActivityBase& activity, bool destroy) {
    const auto it = std::ranges::find_if(_activities, [&](const Activity& entry) { return entry.get() == &activity; });
    if (it == _activities.end()) return false;
    // This copy keeps the activity alive through the erase and the Deconstruct.
    const Activity removed = *it;
    _activities.erase(it);
    if (destroy) removed->Deconstruct();
    return true;
}

int32_t ActivitiesHolder::RemoveAll(const std::function<bool(const ActivityBase&)>& predicate, bool destroy) {
    int32_t count = 0;
    for (std::size_t i = 0; i < _activities.size();) {
        if (!predicate(*_activities[i])) {
            ++i;
            continue;
        }
        const Activity removed = _activities[i];
        // The next entry slides into index i, so i does not advance here.
        _activities.erase(_activities.begin() + static_cast<std::ptrdiff_t>(i));
        if (destroy) removed->Deconstruct();
        ++count;
    }
    return count;
}

void ActivitiesHolder::Destroy() {
    // Activities added during a Deconstruct land in the emptied member list and are not part of
    // this pass.
    const auto activities = std::exchange(_activities, {});
    for (auto it = activities.rbegin(); it != activities.rend(); ++it) (*it)->Deconstruct();
}

}  // namespace mv8k::app
