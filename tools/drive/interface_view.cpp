#include "drive/interface_view.h"

namespace mv8k::drive::InterfaceView {

// The interface canvas has no labels or controls yet: nothing is visible.
std::vector<ScreenItem> Labels() {
    return {};
}

std::vector<ScreenItem> Controls() {
    return {};
}

const ScreenItem* FindControl(const std::vector<ScreenItem>& controls, const std::string& text) {
    for (const auto& control : controls)
        if (control.text == text) return &control;
    for (const auto& control : controls)
        if (control.name == text) return &control;
    return nullptr;
}

bool AnyLabelHolds(const std::string& text) {
    for (const auto& label : Labels())
        if (label.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace mv8k::drive::InterfaceView
