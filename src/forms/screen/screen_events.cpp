/*
 * Compares the screen size and safe area with the values of the previous update and announces
 * differences through two events shared by all instances. `OnStart` takes the baseline, `OnUpdate`
 * detects a change and starts a routine, and the routine calls the handlers once the frame ends.
 */
#include "forms/screen/screen_events.h"

#include <memory>
#include <vector>

#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"

namespace mv8k::forms {

namespace {

struct ScreenEventsState {
    engine::Event<const ScreenEvents::ResolutionChangeData&> resolutionChanged;
    engine::Event<const ScreenEvents::SafeAreaChangeData&> safeAreaChanged;
};

// Built on first use, so code can subscribe before any instance exists.
ScreenEventsState& ScreenEventsSlots() {
    static ScreenEventsState state;
    return state;
}

template <class T>
engine::Routine C_Send(T data, std::vector<std::shared_ptr<std::function<void(const T&)>>> handlers) {
    co_await engine::EndOfFrame();
    for (const auto& handler : handlers) (*handler)(data);
}

bool SameRect(const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

engine::Event<const ScreenEvents::ResolutionChangeData&>& ScreenEvents::resolutionChanged() {
    return ScreenEventsSlots().resolutionChanged;
}

engine::Event<const ScreenEvents::SafeAreaChangeData&>& ScreenEvents::safeAreaChanged() {
    return ScreenEventsSlots().safeAreaChanged;
}

void ScreenEvents::Reset() {
    ScreenEventsSlots().resolutionChanged.Clear();
    ScreenEventsSlots().safeAreaChanged.Clear();
}

ScreenEvents::Resolution ScreenEvents::CurrentResolution() {
    const glm::ivec2 size = engine::Camera::screenSize();
    return {size.x, size.y, 0};
}

// Without a window the whole screen counts as safe, starting at 0, 0.
engine::Rect ScreenEvents::CurrentSafeArea() {
    if (const auto* window = engine::Window::current()) return window->safeArea();
    const glm::ivec2 size = engine::Camera::screenSize();
    return {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
}

void ScreenEvents::OnStart() {
    // Without this baseline the first update would report a change from 0 × 0.
    _oldResolution = CurrentResolution();
    _oldSafeArea = CurrentSafeArea();
}

void ScreenEvents::OnUpdate() {
    const Resolution resolution = CurrentResolution();
    if (resolution.width != _oldResolution.width || resolution.height != _oldResolution.height) {
        const ResolutionChangeData change{_oldResolution, resolution};
        // Stored at once, so the next update does not announce the same change again. Going from
        // 1080 × 1920 to 1920 × 1080 sends one message with those two sizes as old and new.
        _oldResolution = resolution;
        StartRoutine(C_Send(change, resolutionChanged().Snapshot()));
    }
    const engine::Rect safeArea = CurrentSafeArea();
    if (!SameRect(safeArea, _oldSafeArea)) {
        const SafeAreaChangeData change{_oldSafeArea, safeArea};
        _oldSafeArea = safeArea;
        StartRoutine(C_Send(change, safeAreaChanged().Snapshot()));
    }
}

void ScreenEvents::Describe(engine::TypeBuilder<ScreenEvents>& type) {
    type.Base<engine::SceneBehaviour>();
}

}  // namespace mv8k::forms
