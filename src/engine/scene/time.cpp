/*
 * Keeps one shared set of clocks behind the static Time calls. BeginFrame turns real time into
 * unscaled and scaled time, and the fixed clock then follows the scaled one in steps. FixedStepDue
 * tells whether another step fits, and SkipFixedSteps drops the whole steps still owed. Between
 * BeginFixedStep and EndFixedStep, deltaTime and time answer for the step instead of the frame.
 */
#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/time/clock.h"

namespace mv8k::engine {

namespace {
struct TimeState {
    double lastFrameReal = 0;
    bool framed = false;
    double time = 0, unscaledTime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    int64_t frameCount = 0, fixedStepCount = 0;
    bool inFixedStep = false;
};

std::unique_ptr<TimeState>& TimeSlot() {
    static std::unique_ptr<TimeState> state;
    return state;
}

TimeState& ClockState() {
    auto& slot = TimeSlot();
    if (!slot) slot = std::make_unique<TimeState>();
    return *slot;
}
}  // namespace

float Time::deltaTime() {
    const TimeState& s = ClockState();
    return s.inFixedStep ? fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() {
    return ClockState().unscaledDeltaTime;
}
float Time::time() {
    const TimeState& s = ClockState();
    return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}
double Time::preciseTime() {
    const TimeState& s = ClockState();
    return s.inFixedStep ? s.fixedTime : s.time;
}
float Time::unscaledTime() {
    return static_cast<float>(ClockState().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(ClockState().fixedTime);
}
int64_t Time::frameCount() {
    return ClockState().frameCount;
}
int64_t Time::fixedStepCount() {
    return ClockState().fixedStepCount;
}
bool Time::inFixedStep() {
    return ClockState().inFixedStep;
}
float Time::timeScale() {
    return ClockState().timeScale;
}
void Time::SetTimeScale(float scale) {
    // NaN and infinity become 1 and negatives 0, so scaled time cannot run backwards.
    ClockState().timeScale = std::isfinite(scale) ? std::max(scale, 0.0f) : 1.0f;
}

double Time::realtimeSinceStartup() {
    return Clock::Current().realtimeSinceStartup();
}

void Time::Reset() {
    TimeSlot().reset();
}

void Time::BeginFrame(double realNow) {
    TimeState& s = ClockState();
    // The first frame has no frame before it to measure from: it counts one fixed step.
    const double elapsed = s.framed ? std::max(0.0, realNow - s.lastFrameReal) : static_cast<double>(fixedDeltaTime);
    s.lastFrameReal = realNow;
    s.framed = true;
    // Time above the cap is lost, as lastFrameReal has already moved on: a 2 s stall adds 1/3 s
    // here and, at time scale 0.5, 1/6 s to scaled time.
    s.unscaledDeltaTime = static_cast<float>(std::min<double>(elapsed, maximumDeltaTime));
    s.deltaTime = s.unscaledDeltaTime * s.timeScale;
    s.unscaledTime += s.unscaledDeltaTime;
    s.time += s.deltaTime;
    ++s.frameCount;
}

bool Time::FixedStepDue() {
    const TimeState& s = ClockState();
    // The margin keeps rounding in the summed clocks from putting off a step that is due.
    return s.fixedTime + fixedDeltaTime <= s.time + 1e-6;
}

void Time::SkipFixedSteps() {
    TimeState& s = ClockState();
    const double step = fixedDeltaTime;
    // Keeps the remainder below one step: with time 1.05 and fixedTime 0.90, fixedTime becomes
    // about 1.04. fixedStepCount stays, as no step ran.
    if (s.fixedTime + step <= s.time) s.fixedTime = s.time - std::fmod(s.time - s.fixedTime, step);
}

void Time::BeginFixedStep() {
    TimeState& s = ClockState();
    s.fixedTime += fixedDeltaTime;
    ++s.fixedStepCount;
    s.inFixedStep = true;
}

void Time::EndFixedStep() {
    ClockState().inFixedStep = false;
}

}  // namespace mv8k::engine
