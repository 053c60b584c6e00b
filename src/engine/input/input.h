#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/process_wide.h"

namespace mv8k::engine {

// Keys the game reads. Letters and digits keep their order so a code can be computed from a character.
enum class Key : uint8_t {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    Delete,
    Home,
    End,
    PageUp,
    PageDown,
    Left,
    Right,
    Up,
    Down,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int64_t fingerId = 0;
    glm::vec2 position{0};  // pixels, origin bottom left
    glm::vec2 delta{0};
    TouchPhase phase = TouchPhase::Began;
};

// What the player does, as the game reads it within one frame. The platform feeds events in between frames;
// BeginFrame turns "this frame" states over.
class Input : public ProcessWide<Input> {
public:
    // Key states: held now, went down this frame, went up this frame.
    bool GetKey(Key key) const { return _held[Index(key)]; }
    bool GetKeyDown(Key key) const { return _down[Index(key)]; }
    bool GetKeyUp(Key key) const { return _up[Index(key)]; }
    // Went down this frame, or was repeated by the system while held: for keys that edit text.
    bool GetKeyDownOrRepeat(Key key) const { return _repeated[Index(key)]; }

    // Mouse buttons 0 (left), 1 (right), 2 (middle); position in pixels with the origin bottom left.
    bool GetMouseButton(int button) const { return button >= 0 && button < 3 && _mouseHeld[button]; }
    bool GetMouseButtonDown(int button) const { return button >= 0 && button < 3 && _mouseDown[button]; }
    bool GetMouseButtonUp(int button) const { return button >= 0 && button < 3 && _mouseUp[button]; }
    glm::vec2 mousePosition() const { return _mousePosition; }
    glm::vec2 mouseScrollDelta() const { return _scroll; }

    const std::vector<Touch>& touches() const { return _touches; }
    std::size_t touchCount() const { return _touches.size(); }

    // Text typed this frame, UTF-8.
    const std::string& inputString() const { return _text; }

    // Device acceleration in g; zero where there is no sensor.
    bool hasAccelerometer() const { return _hasAccelerometer; }
    glm::vec3 acceleration() const { return _acceleration; }

    // Fed by the platform (or by the driver, which sends the same events).
    void BeginFrame();
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void MoveMouse(glm::vec2 position);
    void PressMouse(int button, glm::vec2 position);
    void ReleaseMouse(int button, glm::vec2 position);
    void Scroll(glm::vec2 delta) { _scroll += delta; }
    void TouchEvent(int64_t fingerId, glm::vec2 position, TouchPhase phase);
    void TypeText(std::string_view text) { _text += text; }
    void SetAccelerometer(bool present, glm::vec3 acceleration = {});
    // Lets go of everything, as when the window loses focus.
    void ReleaseAll();

private:
    static constexpr std::size_t keyCount = static_cast<std::size_t>(Key::Count);
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    std::array<bool, keyCount> _held{}, _down{}, _up{}, _repeated{};
    std::array<bool, 3> _mouseHeld{}, _mouseDown{}, _mouseUp{};
    glm::vec2 _mousePosition{0};
    glm::vec2 _scroll{0};
    std::vector<Touch> _touches;
    std::string _text;
    bool _hasAccelerometer = false;
    glm::vec3 _acceleration{0};
};

}  // namespace mv8k::engine
