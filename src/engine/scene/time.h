#pragma once

#include <cstdint>

namespace mv8k::engine {

// The clocks of the game. Scaled time drives behaviours and physics; unscaled time follows the frames alone;
// real time is read live from the process's clock (Clock::Current) and counts system sleep. All in seconds.
class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;
    // A frame never counts more than this much time (s), so a stall does not flood the fixed steps.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    // Scaled time of this frame, or fixedDeltaTime inside a fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    // The same in double precision, as the clocks keep it: differences stay exact however long the game runs.
    static double preciseTime();
    static float unscaledTime();
    // Scaled time at the last fixed step.
    static float fixedTime();
    static int64_t frameCount();
    static int64_t fixedStepCount();
    static bool inFixedStep();

    // 0 stops scaled time and with it the fixed steps (physics); frames, unscaled and real time go on.
    static float timeScale();
    static void SetTimeScale(float scale);

    // Seconds since start-up from the process's clock, read at each call.
    static double realtimeSinceStartup();

    // Forgets the counts, as at start-up.
    static void Reset();

private:
    friend class EngineLoop;

    static void BeginFrame(double realNow);
    static bool FixedStepDue();
    // Drops the fixed steps that a frame could not run, so that a slow frame does not snowball.
    static void SkipFixedSteps();
    static void BeginFixedStep();
    static void EndFixedStep();
};

}  // namespace mv8k::engine
