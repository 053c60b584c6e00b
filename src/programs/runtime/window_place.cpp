/*
 * Carries the window's state from run to run through the shared preferences. Restore reads the
 * stored values into the settings, while Keep compares the live window with what it last saw and
 * writes just the differences. Its settling time counts calls, so it expects one call per frame.
 */
#include "programs/runtime/window_place.h"

#include "engine/os/preferences.h"
#include "engine/render/window.h"

namespace mv8k::programs {

namespace {
constexpr const char* widthKey = "window.width";
constexpr const char* heightKey = "window.height";
constexpr const char* xKey = "window.x";
constexpr const char* yKey = "window.y";
constexpr const char* fullscreenKey = "window.fullscreen";
}  // namespace

void WindowPlace::Restore(engine::WindowSettings& settings) {
    const engine::Preferences& preferences = engine::Preferences::Instance();
    const glm::ivec2 size(preferences.GetInt(widthKey), preferences.GetInt(heightKey));
    if (size.x > 0 && size.y > 0) {
        settings.size = size;
        // The place is taken only along with a usable size, and only when both coordinates were
        // stored.
        if (preferences.HasKey(xKey) && preferences.HasKey(yKey))
            settings.position = glm::ivec2(preferences.GetInt(xKey), preferences.GetInt(yKey));
    }
    // A request for full screen stands even if the last run ended windowed.
    settings.fullscreen = settings.fullscreen || preferences.GetInt(fullscreenKey) != 0;
}

void WindowPlace::Keep(const engine::Window& window) {
    engine::Preferences& preferences = engine::Preferences::Instance();
    const int fullscreen = window.fullscreen() ? 1 : 0;
    // The initial -1 matches neither state, so the first call stores the flag and starts the
    // settling.
    if (fullscreen != _fullscreen) {
        preferences.SetInt(fullscreenKey, _fullscreen = fullscreen);
        _settling = settleFrames;
    }
    if (fullscreen) return;
    // Leaving full screen, the desktop gives the window its size and place back in its own time.
    if (_settling > 0) {
        --_settling;
        return;
    }
    if (const glm::ivec2 size = window.size(); size != _size && size.x > 0 && size.y > 0) {
        _size = size;
        preferences.SetInt(widthKey, size.x);
        preferences.SetInt(heightKey, size.y);
    }
    if (const glm::ivec2 position = window.position(); position != _position) {
        _position = position;
        preferences.SetInt(xKey, position.x);
        preferences.SetInt(yKey, position.y);
    }
}

}  // namespace mv8k::programs
