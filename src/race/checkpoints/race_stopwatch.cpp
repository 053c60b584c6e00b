/*
 * Measures a run from stored game times instead of counting frames: Start and Finish note the
 * moment, and timer() works out the rest whenever it is read.
 */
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

float RaceStopwatch::RoundTimer(float base, double start, double finish) {
    // A start at 100, a finish at 112.3456 and a base of 5 give 17.3456, read as 17.345.
    return RoundTimer(static_cast<float>(finish - start) + base);
}

double RaceStopwatch::GlobalTimer() {
    return engine::Time::preciseTime();
}

}  // namespace mv8k::race
