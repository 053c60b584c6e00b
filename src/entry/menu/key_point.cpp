/*
 * Keeps a list of the enabled key points and finds one by its object's name. Points join the list
 * when enabled and leave it when disabled, so a search does not go through the scene.
 */
#include "entry/menu/key_point.h"

#include <algorithm>
#include <cctype>

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"

namespace mv8k::entry {
namespace {

std::vector<KeyPoint*>& Points() {
    // Created on first use, so it does not depend on the order in which static objects are set up.
    static std::vector<KeyPoint*> points;
    return points;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first, which keeps std::equal from reading past the end of b. The
    // casts are needed because std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

KeyPoint* KeyPoint::Find(std::string_view key) {
    if (key.empty()) return nullptr;
    for (KeyPoint* point : Points())
        if (EqualsIgnoringCase(point->sceneObject().name(), key)) return point;
    return nullptr;
}

// This is the live list: enabling or disabling a point during a loop over it can invalidate the
// iterators.
const std::vector<KeyPoint*>& KeyPoint::enabledPoints() {
    return Points();
}

void KeyPoint::OnEnabled() {
    auto& points = Points();
    if (std::find(points.begin(), points.end(), this) == points.end()) points.push_back(this);
}

void KeyPoint::OnDisabled() {
    std::erase(Points(), this);
}

void KeyPoint::Describe(engine::TypeBuilder<KeyPoint>& type) {
    type.Base<engine::SceneBehaviour>().Field("distance", &KeyPoint::distance);
}

KeyPoint* KeyPointUtils::GetPoint(std::string_view name, std::string_view key) {
    // The name "Shop" with the key "pos" gives "Shop@pos".
    std::string full(name);
    full += '@';
    full += key;
    return KeyPoint::Find(full);
}

}  // namespace mv8k::entry
