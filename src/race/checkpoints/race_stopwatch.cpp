#include "race/checkpoints/race_stopwatch.h"

#include <cmath>

#include "engine/scene/time.h"

namespace mv8k::race {

float RaceStopwatch::timer() const {
    switch (state) {
        case State::Sleep: return baseTime;
        case State::Started: return RoundTimer(baseTime, startedAt, GlobalTimer());
        case State::Finished: return RoundTimer(baseTime, startedAt, finishedAt);
    }
    return 0;
}

void RaceStopwatch::Start() {
    startedAt = GlobalTimer();
    state = State::Started;
}

void RaceStopwatch::Finish() {
    finishedAt = GlobalTimer();
    state = State::Finished;
}

float RaceStopwatch::RoundTimer(float value) {
    const float scaled = value * 1000.0f;
    return std::floor(scaled) * 0.001f;
}

float RaceStopwatch::RoundTimer(float base, float start, float finish) {
    return RoundTimer(finish - start + base);
}

float RaceStopwatch::GlobalTimer() {
    return engine::Time::time();
}

}  // namespace mv8k::race
