#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/input/input.h"

namespace mv8k::drive {

// One event of the player's, as the platform would report it.
struct InputEvent {
    enum class Kind : uint8_t { MovePointer, PressPointer, ReleasePointer, PressKey, ReleaseKey, Text, Scroll };
    Kind kind = Kind::MovePointer;
    glm::vec2 at{0};  // pixels, origin bottom left
    engine::Key key = engine::Key::None;
    std::string text;
    float notches = 0;  // scroll: up is positive
};

// How the driver's events reach the game. The driver sends one and runs frames until it has arrived.
class InputFeed {
public:
    virtual ~InputFeed() = default;
    virtual void Send(const InputEvent& event) = 0;
    // Whether the game has read the event in a frame by now.
    virtual bool Arrived(const InputEvent& event) const = 0;
    // Seconds of real time to wait for an event before giving up; 0: it always comes with the next frame.
    virtual double patience() const { return 0; }

    // Hands events to engine::Input at the start of the next frame, after the platform's own.
    static std::unique_ptr<InputFeed> Simulated();
    // Real events through the desktop (the X server), into the game's window titled `windowTitle`.
    static std::unique_ptr<InputFeed> Desktop(const std::string& windowTitle, std::string& error);
};

}  // namespace mv8k::drive
