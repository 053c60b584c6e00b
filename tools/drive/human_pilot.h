#pragma once

#include <deque>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "drive/race_run.h"

namespace mv8k::drive {

// The autopilot with a person's limits: it knows the track only as far as the camera showed it one reaction
// time ago, and it changes the keys it holds at most four times a second.
class HumanPilot {
public:
    static constexpr float reactionTime = 0.25f;  // s from a thing coming into view to acting on it
    static constexpr float keyInterval = 0.25f;   // s at least between two changes of the keys held

    // Where the keys stand in this frame; call once a frame while riding.
    RaceKeys Keys(float cruise);

private:
    // The main camera as it stood at `time` (unscaled s).
    struct View {
        float time = 0;
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        float tanHalfWidth = 1;  // tangent of half the horizontal field of view
    };
    // Metres along the track ahead of `bike` that the view showed, at the bike's height; 0 when it showed none.
    static float Reach(const View& view, glm::vec3 bike);
    void Remember();

    std::deque<View> _views;  // the last reaction time of views, oldest first
    int _run = -1;            // the crash count of the run the views belong to
    RaceKeys _keys;
    float _lastChange = -std::numeric_limits<float>::infinity();
};

}  // namespace mv8k::drive
