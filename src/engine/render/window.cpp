#include "engine/render/window.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/internal/sdl_keys.h"
#include "engine/render/internal/gl.h"

namespace mv8k::engine {

namespace {
Window*& CurrentWindow() {
    static Window* window = nullptr;
    return window;
}

// Whether the middle of the window's top edge, where the desktop lets it be dragged, is on the display.
bool OnDisplay(const SDL_Rect& display, glm::ivec2 position, glm::ivec2 size) {
    const glm::ivec2 grip(position.x + size.x / 2, position.y);
    return grip.x >= display.x && grip.y >= display.y && grip.x < display.x + display.w &&
           grip.y < display.y + display.h;
}

// Sizes and places the hidden window: at the settings' place where the window can be dragged there, else
// centred on the display that the window is on; the frame that the desktop draws around it counts as part
// of it.
void Place(SDL_Window* window, const WindowSettings& settings) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    const glm::ivec2 frame(left + right, top + bottom);
    int display = -1;
    SDL_Rect usable{};
    if (settings.position) {
        for (int i = 0; i < SDL_GetNumVideoDisplays() && display < 0; ++i)
            if (SDL_GetDisplayUsableBounds(i, &usable) == 0 &&
                OnDisplay(usable, *settings.position - glm::ivec2(left, top), settings.size + frame))
                display = i;
    }
    const bool placed = display >= 0;
    if (!placed) {
        display = std::max(SDL_GetWindowDisplayIndex(window), 0);
        if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    }
    const glm::ivec2 area = glm::max(glm::ivec2(usable.w, usable.h) - frame, glm::ivec2(1));
    const glm::ivec2 size =
        settings.size.x > 0 && settings.size.y > 0 ? glm::min(settings.size, area) : Window::LargestFit(area, {16, 9});
    SDL_SetWindowSize(window, size.x, size.y);
    const glm::ivec2 position =
        placed ? *settings.position
               : glm::ivec2(usable.x + left + (area.x - size.x) / 2, usable.y + top + (area.y - size.y) / 2);
    SDL_SetWindowPosition(window, position.x, position.y);
}
}  // namespace

struct Window::Platform {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Sensor* accelerometer = nullptr;
    GLsync lastFrame = nullptr;  // off screen: the frame before, until the drawing library has finished it

    // The video subsystem and the drawing library stay loaded for the life of the process: a driver that is
    // unloaded cannot be told apart in the leak checks from our own code.
    ~Platform() {
        if (accelerometer) SDL_SensorClose(accelerometer);
        if (lastFrame) glDeleteSync(lastFrame);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }
};

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    if (settings.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    } else if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = "No display to open a window on (set DISPLAY, or run under xvfb-run)";
        return nullptr;
    } else if (!std::getenv("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");  // no other desktop to try when its display cannot be opened
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_SENSOR) != 0) {
        const char* display = settings.offscreen || std::getenv("WAYLAND_DISPLAY") ? nullptr : std::getenv("DISPLAY");
        error = display ? "The display " + std::string(display) + " cannot be opened"
                        : std::string("No display to open a window on: ") + SDL_GetError();
        return nullptr;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!settings.offscreen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_SENSOR);
        error = "No display to open a window on (set DISPLAY, or run under xvfb-run)";
        return nullptr;
    }
    static const bool libraryLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!libraryLoaded) {
        error = std::string("No OpenGL ES library: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> result(new Window());
    auto platform = std::make_unique<Platform>();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Hidden until it has its size and place.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    const glm::ivec2 first = settings.size.x > 0 && settings.size.y > 0 ? settings.size : glm::ivec2(1280, 720);
    platform->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, first.x,
                                        first.y, flags);
    if (!platform->window) {
        error = std::string("Could not open a window: ") + SDL_GetError();
        return nullptr;
    }
    if (!settings.offscreen) {
        Place(platform->window, settings);
        if (settings.fullscreen) SDL_SetWindowFullscreen(platform->window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        SDL_ShowWindow(platform->window);
    }
    platform->context = SDL_GL_CreateContext(platform->window);
    if (!platform->context) {
        error = std::string("No OpenGL ES 3.0 for the window: ") + SDL_GetError();
        return nullptr;
    }
    result->_offscreen = settings.offscreen;
    result->_vsync = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            platform->accelerometer = SDL_SensorOpen(i);
            break;
        }
    Input::Instance().SetAccelerometer(platform->accelerometer != nullptr);
    SDL_StartTextInput();
    result->_platform = std::move(platform);
    CurrentWindow() = result.get();
    internal::SetHasContext(true);
    return result;
}

Window::~Window() {
    if (CurrentWindow() == this) CurrentWindow() = nullptr;
    // GPU objects that outlive the window are forgotten, not freed: the context takes them along.
    internal::SetHasContext(false);
}

Window* Window::current() {
    return CurrentWindow();
}

glm::ivec2 Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_platform->window, &width, &height);
    return {width, height};
}

glm::ivec2 Window::drawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_platform->window, &width, &height);
    return {width, height};
}

float Window::dpiScale() const {
    const glm::ivec2 points = size();
    return points.x > 0 ? static_cast<float>(drawableSize().x) / static_cast<float>(points.x) : 1.0f;
}

Rect Window::safeArea() const {
    const glm::ivec2 pixels = drawableSize();
    return {0, 0, static_cast<float>(pixels.x), static_cast<float>(pixels.y)};
}

void Window::SetSize(glm::ivec2 size) {
    SDL_SetWindowSize(_platform->window, size.x, size.y);
}

glm::ivec2 Window::position() const {
    int x = 0, y = 0;
    SDL_GetWindowPosition(_platform->window, &x, &y);
    return {x, y};
}

bool Window::fullscreen() const {
    return (SDL_GetWindowFlags(_platform->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(_platform->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

glm::ivec2 Window::LargestFit(glm::ivec2 area, glm::ivec2 ratio) {
    if (ratio.x <= 0 || ratio.y <= 0) return glm::max(area, glm::ivec2(1));
    // Whole units of the ratio first, so that the aspect is exact where it can be.
    const int64_t units = std::min(int64_t{area.x} / ratio.x, int64_t{area.y} / ratio.y);
    if (units > 0) return {static_cast<int>(units * ratio.x), static_cast<int>(units * ratio.y)};
    const double scale = std::min(static_cast<double>(area.x) / ratio.x, static_cast<double>(area.y) / ratio.y);
    return glm::max(glm::ivec2(static_cast<int>(ratio.x * scale), static_cast<int>(ratio.y * scale)), glm::ivec2(1));
}

void Window::PumpEvents() {
    Input& input = Input::Instance();
    input.BeginFrame();
    const float scale = dpiScale();
    const float height = static_cast<float>(drawableSize().y);
    // Pointer positions in pixels with the origin bottom left, as the interface reads them.
    auto pixel = [&](int x, int y) { return glm::vec2(x * scale, height - y * scale); };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: _quitRequested = true; break;
            case SDL_KEYDOWN: input.PressKey(internal::KeyFromScancode(event.key.keysym.scancode)); break;
            case SDL_KEYUP: input.ReleaseKey(internal::KeyFromScancode(event.key.keysym.scancode)); break;
            case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) input.MoveMouse(pixel(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                const int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                                   : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                             : 2;
                const glm::vec2 at = pixel(event.button.x, event.button.y);
                if (event.type == SDL_MOUSEBUTTONDOWN)
                    input.PressMouse(button, at);
                else
                    input.ReleaseMouse(button, at);
                break;
            }
            case SDL_MOUSEWHEEL: input.Scroll({event.wheel.preciseX, event.wheel.preciseY}); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const glm::ivec2 pixels = drawableSize();
                const glm::vec2 at(event.tfinger.x * pixels.x, (1 - event.tfinger.y) * pixels.y);
                const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                         : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                      : TouchPhase::Moved;
                input.TouchEvent(static_cast<int64_t>(event.tfinger.fingerId), at, phase);
                break;
            }
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        if (!_minimised) paused(_minimised = true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        if (_minimised) paused(_minimised = false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: input.ReleaseAll(); break;
                    default: break;
                }
                break;
            default: break;
        }
    }
    if (_platform->accelerometer) {
        float data[3] = {};
        if (SDL_SensorGetData(_platform->accelerometer, data, 3) == 0)
            input.SetAccelerometer(true, glm::vec3(data[0], data[1], data[2]) / SDL_STANDARD_GRAVITY);
    }
}

void Window::KeepOneFrameInFlight() {
    // Off screen the swap neither sends the frame nor waits for it, and the software renderer would gather frame
    // after frame in its queue (190 MiB of the loader's frames): this frame is sent on, and the one before it
    // waited for, as a window's swap chain does.
    GLsync frame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    if (GLsync before = std::exchange(_platform->lastFrame, frame)) {
        glClientWaitSync(before, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(before);
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(_platform->window);
    if (_offscreen) KeepOneFrameInFlight();
    if (_vsync) return;
    // No vertical sync: hold the frame to 60 a second, sleeping most of the wait and spinning the rest.
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double now = static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
    constexpr double period = 1.0 / 60;
    if (_nextFrame == 0 || now - _nextFrame > period) _nextFrame = now;
    _nextFrame += period;
    for (;;) {
        const double left = _nextFrame - static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
        if (left <= 0) break;
        if (left > 0.002) std::this_thread::sleep_for(std::chrono::duration<double>(left - 0.0015));
    }
}

}  // namespace mv8k::engine
