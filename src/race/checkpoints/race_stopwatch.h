#pragma once

namespace mv8k::race {

// The race clock in scaled game time, so it stands while the game is paused; read in whole milliseconds.
class RaceStopwatch {
public:
    enum class State { Sleep = 0, Started = 1, Finished = 2 };

    float startedAt = 0;   // s of game time
    float finishedAt = 0;  // s of game time
    State state = State::Sleep;
    float baseTime = 0;  // s on the clock before this run

    // Sleep: baseTime as stored; Started and Finished: rounded down to the millisecond.
    float timer() const;
    void Start();
    void Finish();
    void Reset() { *this = RaceStopwatch{}; }
    void SetBaseTime(float time) { baseTime = time; }

    // floor(value × 1000) × 0.001 in single precision: cut down, never rounded up.
    static float RoundTimer(float value);
    static float RoundTimer(float base, float start, float finish);
    static float GlobalTimer();
};

}  // namespace mv8k::race
