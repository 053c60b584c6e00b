/*
 * Turns a stream of key, mouse, touch and sensor events into state that holds still for a frame.
 * Held flags, the pointer and the acceleration last from frame to frame, while down, up, repeat,
 * scroll and text marks gather until BeginFrame wipes them. BeginFrame therefore has to run before
 * a frame's events are fed, or their marks are lost.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <memory>

namespace mv8k::engine {

void Input::BeginFrame() {
    _down.fill(false);
    _up.fill(false);
    _repeated.fill(false);
    _mouseDown.fill(false);
    _mouseUp.fill(false);
    _scroll = {};
    _text.clear();
    // Ended touches are gone; the others stand still until they move again.
    std::erase_if(_touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    // Has to follow the erase: Stationary would overwrite Ended and the touch would stay in the
    // list.
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

void Input::PressKey(Key key) {
    if (key == Key::None) return;
    // Set before the held check, so auto-repeat marks it too.
    _repeated[Index(key)] = true;
    if (_held[Index(key)]) return;  // auto-repeat is no new press
    _held[Index(key)] = true;
    _down[Index(key)] = true;
}

void Input::ReleaseKey(Key key) {
    if (key == Key::None || !_held[Index(key)]) return;
    _held[Index(key)] = false;
    _up[Index(key)] = true;
}

void Input::MoveMouse(glm::vec2 position) {
    _mousePosition = position;
}

void Input::PressMouse(int button, glm::vec2 position) {
    _mousePosition = position;
    if (button < 0 || button >= 3 || _mouseHeld[button]) return;
    _mouseHeld[button] = true;
    _mouseDown[button] = true;
}

void Input::ReleaseMouse(int button, glm::vec2 position) {
    // The position counts even when the button is out of range or not held.
    _mousePosition = position;
    if (button < 0 || button >= 3 || !_mouseHeld[button]) return;
    _mouseHeld[button] = false;
    _mouseUp[button] = true;
}

void Input::TouchEvent(int64_t fingerId, glm::vec2 position, TouchPhase phase) {
    auto found =
        std::find_if(_touches.begin(), _touches.end(), [&](const Touch& touch) { return touch.fingerId == fingerId; });
    if (found == _touches.end()) {
        if (phase != TouchPhase::Began) return;
        _touches.push_back({fingerId, position, {}, TouchPhase::Began});
        return;
    }
    // Moves add up within a frame: x from 10 to 14 to 20 gives a delta of 10.
    found->delta += position - found->position;
    found->position = position;
    // A touch that began this frame keeps that phase until it ends.
    if (phase == TouchPhase::Moved && found->phase == TouchPhase::Began) return;
    found->phase = phase;
}

void Input::SetAccelerometer(bool present, glm::vec3 acceleration) {
    _hasAccelerometer = present;
    _acceleration = present ? acceleration : glm::vec3(0);
}

void Input::ReleaseAll() {
    for (std::size_t key = 0; key < keyCount; ++key)
        if (_held[key]) ReleaseKey(static_cast<Key>(key));
    for (int button = 0; button < 3; ++button)
        if (_mouseHeld[button]) ReleaseMouse(button, _mousePosition);
    // Canceled touches stay readable until the next BeginFrame erases them.
    for (Touch& touch : _touches) touch.phase = TouchPhase::Canceled;
}

}  // namespace mv8k::engine
