/*
 * Each frame, Keys stores the current camera view, works out how far along the track a view one
 * reaction time old reached, and lets the autopilot choose keys with that distance as its limit. A
 * new choice is taken over once the last change is long enough ago. A changed crash count empties
 * the stored views.
 */
#include "drive/human_pilot.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mv8k::drive {

namespace {
bool SameKeys(const RaceKeys& a, const RaceKeys& b) {
    return a.throttle == b.throttle && a.brake == b.brake && a.tiltLeft == b.tiltLeft && a.tiltRight == b.tiltRight &&
           a.jump == b.jump;
}
}  // namespace

void HumanPilot::Remember() {
    const float now = engine::Time::unscaledTime();
    // A new run (after a crash) starts with what its own camera shows.
    if (RaceRun::Crashes() != _run) _views.clear(), _run = RaceRun::Crashes();
    if (engine::Camera* camera = engine::Camera::main()) {
        const float tanHalfHeight = std::tan(glm::radians(camera->fieldOfView) / 2);
        _views.push_back(
            {now, camera->transform().position(), camera->transform().rotation(), tanHalfHeight * camera->aspect()});
    }
    while (_views.size() > 1 && _views[1].time <= now - reactionTime) _views.pop_front();
}

float HumanPilot::Reach(const View& view, glm::vec3 bike) {
    const glm::quat toCamera = glm::inverse(view.rotation);
    const auto inView = [&](float ahead) {
        const glm::vec3 local = toCamera * (glm::vec3(0, bike.y, bike.z + ahead) - view.position);
        return local.z > 0.3f && std::abs(local.x) <= local.z * view.tanHalfWidth;
    };
    constexpr float farthest = 200;  // m; the camera never shows more of the track
    if (!inView(0)) return 0;
    if (inView(farthest)) return farthest;
    // Bisection: `seen` stays in view and `unseen` out of it, so 200 m narrows to under 0.05 m in
    // 12 halvings.
    float seen = 0, unseen = farthest;
    while (unseen - seen > 0.05f) {
        const float middle = (seen + unseen) / 2;
        (inView(middle) ? seen : unseen) = middle;
    }
    return seen;
}

RaceKeys HumanPilot::Keys(float cruise) {
    Remember();
    const auto bike = RaceRun::BikePosition();
    const float now = engine::Time::unscaledTime();
    const bool seenLongEnough = !_views.empty() && _views.front().time <= now - reactionTime;
    const float reach = bike && seenLongEnough ? Reach(_views.front(), *bike) : 0;
    const RaceKeys wanted = RaceRun::Autopilot(cruise, reach);
    // A change that comes too early is not queued; the next frame decides afresh.
    if (!SameKeys(wanted, _keys) && now - _lastChange >= keyInterval) {
        _keys = wanted;
        _lastChange = now;
    }
    return _keys;
}

}  // namespace mv8k::drive
