/*
 * Lets trigger volumes bend the camera's position and distances while something is inside them.
 * Entering adds the area to one shared list and turns its weight up, leaving turns it down, and
 * the fixed step removes the area once the weight is back at 0. Check runs a position through the
 * listed areas in order; the distances come from the first live one.
 */
#include "race/objects/camera_area.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mv8k::race {

std::vector<engine::Handle<CameraArea>>& CameraArea::current() {
    static std::vector<engine::Handle<CameraArea>> areas;
    return areas;
}

// Each area works on the result of the one before, so order matters. Moving x from 2 towards 6 at
// a _time of 0.25 gives 2 + 4 * 0.25 = 3.
glm::vec3 CameraArea::Check(glm::vec3 pos) {
    glm::vec3 p = pos;
    for (const auto& area : current())
        if (const CameraArea* live = area.TryGet()) p += (live->check(p) - p) * live->_time;
    return p;
}

glm::vec3 CameraArea::check(glm::vec3 position) const {
    glm::vec3 local = transform().InverseTransformPoint(position);
    // y is pinned in the area's own space while x is a lower limit in world space, so each must
    // stay on its side of TransformPoint.
    if (useY) local.y = y;
    glm::vec3 world = transform().TransformPoint(local);
    if (useX) world.x = std::max(world.x, x);
    return world;
}

CameraArea* CameraArea::First() {
    for (const auto& area : current())
        if (CameraArea* live = area.TryGet()) return live;
    return nullptr;
}

float CameraArea::MinDistance() {
    const CameraArea* first = First();
    return first ? first->minDistance : 4;
}

float CameraArea::MaxDistance() {
    const CameraArea* first = First();
    return first ? first->maxDistance : 11;
}

float CameraArea::LagLimit() {
    const CameraArea* first = First();
    return first ? first->lagLimit : 0;
}

void CameraArea::OnCreated() {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetIsTrigger(true);
}

void CameraArea::OnTriggerEnter(engine::Collider&) {
    auto& areas = current();
    // Re-entry during the fade finds the area still listed; a second entry would apply it twice.
    if (std::find(areas.begin(), areas.end(), engine::Handle<CameraArea>(this)) == areas.end())
        areas.emplace_back(this);
    _mult = 1;
}

void CameraArea::OnTriggerExit(engine::Collider&) {
    _mult = -1;
}

void CameraArea::OnFixedStep() {
    // The weight moves by one per second: left at 0.4, the area fades out in 0.4 s.
    _time = std::clamp(_time + engine::Time::deltaTime() * _mult, 0.0f, 1.0f);
    if (_time == 0) Leave();
}

void CameraArea::OnDisabled() {
    Leave();
}

void CameraArea::Leave() {
    std::erase(current(), engine::Handle<CameraArea>(this));
}

void CameraArea::Describe(engine::TypeBuilder<CameraArea>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("y", &CameraArea::y)
        .Field("z", &CameraArea::z)
        .Field("x", &CameraArea::x)
        .Field("useX", &CameraArea::useX)
        .Field("useY", &CameraArea::useY)
        .Field("useZ", &CameraArea::useZ)
        .Field("minDistance", &CameraArea::minDistance)
        .Field("maxDistance", &CameraArea::maxDistance)
        .Field("lagLimit", &CameraArea::lagLimit);
}

}  // namespace mv8k::race
