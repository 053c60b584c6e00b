/*
 * Gathers the clip events that a step of playback time passes over, then sends each one to the
 * target object as a message.
 */
#include "engine/anim/internal/clip_events.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine::internal {

void FireClipEvents(const AnimationClip& clip, WrapMode mode, float from, float to, SceneObject& target) {
    // The negated test also turns away NaN times.
    if (clip.events().empty() || !(to > from)) return;
    float length = clip.length();
    std::vector<AnimationEvent> due;
    if (length <= 0 || mode == WrapMode::Once || mode == WrapMode::ClampForever) {
        // Time stands at the end once it gets there.
        float start = std::min(from, length), end = std::min(to, length);
        // The second test catches an event at the very end, which the half-open range leaves out;
        // from < length keeps it from firing again on later steps.
        for (const auto& event : clip.events())
            if ((event.time >= start && event.time < end) || (event.time == length && to >= length && from < length))
                due.push_back(event);
    } else {
        double first = std::floor(from / length), last = std::floor(to / length);
        // With length 2, a step from 1.5 to 4.5 covers [1.5, 2), [0, 2) and [0, 0.5). The cap
        // bounds the work of a huge step.
        for (double pass = first; pass <= last && pass - first < 1000; ++pass) {
            double start = std::max<double>(from, pass * length) - pass * length;
            double end = std::min<double>(to, (pass + 1) * length) - pass * length;
            for (const auto& event : clip.events())
                if (event.time >= start && event.time < end) due.push_back(event);
        }
    }
    // Copies: a handler may change or destroy the clip.
    for (const auto& event : due) target.SendMessage(event.functionName, event.parameter);
}

}  // namespace mv8k::engine::internal
