#pragma once

namespace mv8k::app {

// Told when the application goes to the background (true) or comes back (false).
class IApplicationPauseHandler {
public:
    virtual ~IApplicationPauseHandler() = default;
    virtual void OnApplicationPause(bool pauseStatus) = 0;
};

// Told when the application quits.
class IApplicationQuitHandler {
public:
    virtual ~IApplicationQuitHandler() = default;
    virtual void OnApplicationQuit() = 0;
};

}  // namespace mv8k::app
