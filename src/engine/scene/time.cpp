#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>

namespace mv8k::engine {

namespace {
double SystemSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);  // monotonic, and counts suspend
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct TimeState {
    Time::Clock clock;
    double start = 0;
    double lastFrameReal = 0;  // since start-up
    double time = 0, unscaledTime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    int64_t frameCount = 0, fixedStepCount = 0;
    bool inFixedStep = false;

    double Now() const { return clock ? clock() : SystemSeconds(); }
};

std::unique_ptr<TimeState>& Slot() {
    static std::unique_ptr<TimeState> state;
    return state;
}

TimeState& State() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<TimeState>();
        slot->start = slot->Now();
    }
    return *slot;
}
}  // namespace

float Time::deltaTime() {
    const TimeState& s = State();
    return s.inFixedStep ? fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float Time::time() {
    const TimeState& s = State();
    return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(State().fixedTime);
}
int64_t Time::frameCount() {
    return State().frameCount;
}
int64_t Time::fixedStepCount() {
    return State().fixedStepCount;
}
bool Time::inFixedStep() {
    return State().inFixedStep;
}
float Time::timeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = std::isfinite(scale) ? std::max(scale, 0.0f) : 1.0f;
}

double Time::realtimeSinceStartup() {
    const TimeState& s = State();
    return s.Now() - s.start;
}

void Time::SetRealClock(Clock clock) {
    TimeState& s = State();
    s.clock = std::move(clock);
    s.start = s.Now();
    s.lastFrameReal = 0;
}

void Time::Reset() {
    auto& slot = Slot();
    if (!slot) return;
    Clock clock = std::move(slot->clock);
    slot.reset();
    State().clock = std::move(clock);
    State().start = State().Now();
}

void Time::BeginFrame(double realNow) {
    TimeState& s = State();
    // The first frame counts the time since start-up.
    const double elapsed = std::max(0.0, realNow - s.lastFrameReal);
    s.lastFrameReal = realNow;
    s.unscaledDeltaTime = static_cast<float>(std::min<double>(elapsed, maximumDeltaTime));
    s.deltaTime = s.unscaledDeltaTime * s.timeScale;
    s.unscaledTime += s.unscaledDeltaTime;
    s.time += s.deltaTime;
    ++s.frameCount;
}

bool Time::FixedStepDue() {
    const TimeState& s = State();
    return s.fixedTime + fixedDeltaTime <= s.time + 1e-6;
}

void Time::SkipFixedSteps() {
    TimeState& s = State();
    const double step = fixedDeltaTime;
    if (s.fixedTime + step <= s.time) s.fixedTime = s.time - std::fmod(s.time - s.fixedTime, step);
}

void Time::BeginFixedStep() {
    TimeState& s = State();
    s.fixedTime += fixedDeltaTime;
    ++s.fixedStepCount;
    s.inFixedStep = true;
}

void Time::EndFixedStep() {
    State().inFixedStep = false;
}

}  // namespace mv8k::engine
