/*
 * Translates SDL scancodes into the engine's keys, by offset where both enums run in the same
 * order and by a switch for the rest.
 */
#pragma once

#include <SDL.h>

#include "engine/input/input.h"

namespace mv8k::engine::internal {

// Physical key positions, so the arrows and space work whatever the keyboard layout.
inline Key KeyFromScancode(SDL_Scancode code) {
    // Relies on both enums listing A to Z without gaps: D is 3 past A in each.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // SDL puts 0 after 9 while Key puts Digit0 before Digit1, so 0 can't share this offset and has
    // its own case below.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_ESCAPE:
        // The Back button of Android devices arrives as this code and acts as Escape.
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_PAGEUP: return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        // Input::PressKey and ReleaseKey ignore None, so unmapped keys can be passed on unchecked.
        default: return Key::None;
    }
}

}  // namespace mv8k::engine::internal
