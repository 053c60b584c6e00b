#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/process_wide.h"

namespace mv8k::engine {

// One frame of the engine at a time. Its time comes from the process's real-time clock (Clock::Current), so a
// driver that installs a simulated clock runs the very same frames as the real one.
//
// A frame: the frame-start event (input, transfers), due delays; fixed steps as scaled time allows, each
// with the fixed-step hooks, the physics step and the routines that wait for it; update, the routines of the
// update point, late update; the render event; the end-of-frame hooks and routines; timed and requested destroys; scene
// loads and swaps; then the frames of ended routines and the memory of destroyed objects are freed.
class EngineLoop : public ProcessWide<EngineLoop> {
public:
    // Fixed steps in one frame at most; the time beyond is dropped.
    static constexpr int maximumFixedStepsPerFrame = 17;

    void Step();

    // The physics layer's step, called with fixedDeltaTime once per fixed step.
    void SetPhysicsStep(std::function<void(float deltaSeconds)> step) { _physicsStep = std::move(step); }
    Event<> frameStarted;
    Event<> rendering;

    // Frames per second the real-time runner aims at; -1 runs them as fast as the platform allows.
    int targetFrameRate = -1;

    // The application went to the background or came back, and its quit: told to every enabled behaviour.
    void ApplicationPause(bool paused);
    void ApplicationQuit();
    bool isPaused() const { return _paused; }
    bool isQuitting() const { return _quitting; }

    bool isStepping() const { return _stepping; }

private:
    void FixedSteps();

    std::function<void(float)> _physicsStep;
    bool _stepping = false;
    bool _paused = false;
    bool _quitting = false;
};

// Tears the scene down for a new boot in the same process: scenes and their objects, routines, delays, the
// counts of time (the installed clock stays), the graph of behaviours, the object store and the type registry.
// The whole engine goes with ResetEngine (engine/reset.h).
void ResetScene();

}  // namespace mv8k::engine
