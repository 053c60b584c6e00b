#pragma once

#include <functional>
#include <string>

#include "engine/core/handle.h"

namespace mv8k::engine {
class AudioClip;
}

namespace mv8k::race {

// What the race asks of the app's presentation services: the music and the message screen.
class IMusicPlayer {
public:
    virtual ~IMusicPlayer() = default;
    // Cross-fades to the clip; nothing when it already plays.
    virtual void PlayMusic(engine::Handle<engine::AudioClip> clip) = 0;
};

class IMessageScreens {
public:
    virtual ~IMessageScreens() = default;
    virtual void ShowMessageScreen(const std::string& text, std::function<void()> confirm) = 0;
};

}  // namespace mv8k::race
