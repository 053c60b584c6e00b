#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"

namespace mv8k::engine {
class SceneObject;
}

namespace mv8k::drive {

// What a player sees of the interface: one label or one control, with its place on screen.
struct ScreenItem {
    std::string name;   // the scene object's name
    std::string text;   // a label's text; a control's label (the first visible text on or under it)
    engine::Rect rect;  // pixels, origin bottom left
    bool interactable = true;
    engine::Handle<engine::SceneObject> object;  // a control's own object
};

// The labels and controls that are visible now: active, enabled, not faded out and at least partly on screen,
// in the order that the scene holds them.
namespace InterfaceView {

std::vector<ScreenItem> Labels();
std::vector<ScreenItem> Controls();
// The first visible control whose label or object name is `text`; of several, the first that a tap on its
// middle reaches rather than something in front of it.
const ScreenItem* FindControl(const std::vector<ScreenItem>& controls, const std::string& text);
// The screen rectangle of the first active interface object named `name` (a list, a panel), if any.
std::optional<engine::Rect> ObjectRect(const std::string& name);
// Whether the front-most interface object under the control's middle is the control or lies inside it.
bool Reaches(const ScreenItem& control);
// The screen rectangle of the tutorial overlay's highlight while the overlay is up, if any.
std::optional<engine::Rect> TutorialHighlight();
// Whether a visible label holds `text`.
bool AnyLabelHolds(const std::string& text);

}  // namespace InterfaceView

}  // namespace mv8k::drive
