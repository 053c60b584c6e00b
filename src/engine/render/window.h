#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/geometry.h"

namespace mv8k::engine {

struct WindowSettings {
    std::string title = "MV8K";
    glm::ivec2 size{1280, 720};  // points; {0, 0}: the largest 16:9 that fits the usable display
    // On the desktop, in points; none, or off every display: centred on the usable display. A size larger than
    // that display's usable area is cut to it.
    std::optional<glm::ivec2> position;
    bool fullscreen = false;
    bool vsync = true;
    // Off screen: no window on the desktop, the same drawing (the driver and tests).
    bool offscreen = false;
};

// The game's one window with its OpenGL ES 3 context, and the platform's event pump that feeds Input.
class Window {
public:
    // nullptr and a one-line reason when there is no display or no OpenGL ES 3.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The window that is open, if any.
    static Window* current();

    glm::ivec2 size() const;          // points
    glm::ivec2 drawableSize() const;  // pixels
    float dpiScale() const;
    // The part of the drawable area that no notch or rounded corner covers, in pixels, origin bottom left.
    Rect safeArea() const;
    // Asks for a new size in points, which the platform makes in its own time.
    void SetSize(glm::ivec2 size);
    // The top left corner on the desktop, in points.
    glm::ivec2 position() const;
    // Filling the display that the window is on.
    bool fullscreen() const;
    void SetFullscreen(bool fullscreen);

    // The largest size of the aspect `ratio` within `area`.
    static glm::ivec2 LargestFit(glm::ivec2 area, glm::ivec2 ratio);

    // Takes the platform's events: input, minimising (application pause) and closing (quit); sizes are read
    // when asked.
    void PumpEvents();
    // Shows the frame; without vertical sync it waits for the next 1/60 s itself.
    void Present();

    bool quitRequested() const { return _quitRequested; }
    Event<bool> paused;  // minimised or restored

private:
    Window() = default;
    void KeepOneFrameInFlight();

    struct Platform;
    std::unique_ptr<Platform> _platform;
    bool _vsync = false;
    bool _offscreen = false;
    bool _quitRequested = false;
    bool _minimised = false;
    double _nextFrame = 0;
};

}  // namespace mv8k::engine
