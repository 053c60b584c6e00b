#pragma once

#include <string>
#include <vector>

namespace mv8k::synth {

constexpr int sampleRate = 48000;

// One sound of the game: mono samples in -1..1 and whether it is played as a loop.
struct Sound {
    std::string name;
    std::vector<float> samples;
    bool loop = false;
};

// The engine's three loops (idle, gear, throttle). Each holds a whole number of cycles of every part of it,
// so its end runs into its start without a seam; sources change their pitch with the wheel.
std::vector<Sound> EngineLoops();
// The interface's soft click.
Sound Click();
// Short stings for the race: checkpoint, finish, fail, and a hit thud.
std::vector<Sound> Stings();

// The race's music loops: the ride, the fail and the finish. Every note that runs past the end wraps round to
// the start, so each loop runs into itself without a seam.
std::vector<Sound> MusicLoops();

// The rider's grunt when a jump begins and its cry of pain after a hard hit.
std::vector<Sound> RiderVoices();

// Scales the sound so that its highest peak is `peak` (below 1, so that nothing clips).
void Normalise(Sound& sound, float peak);

}  // namespace mv8k::synth
