#pragma once

namespace mv8k::race {

// The race clock in scaled game time, so it stands while the game is paused; read in whole milliseconds.
class RaceStopwatch {
public:
    enum class State { Sleep = 0, Started = 1, Finished = 2 };

    double startedAt = 0;   // s of game time
    double finishedAt = 0;  // s of game time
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
    // The run's part is taken in double precision, so the clock reads the same however long the game ran before.
    static float RoundTimer(float base, double start, double finish);
    static double GlobalTimer();
};

}  // namespace mv8k::race
