#include "synth/voices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/glm.hpp>

namespace mv8k::synth {

namespace {

constexpr float tau = 2 * std::numbers::pi_v<float>;

// A small fixed noise source, so that every run writes the same files.
class Noise {
public:
    float Next() {
        _state = _state * 1664525u + 1013904223u;
        return static_cast<float>(_state >> 8) / static_cast<float>(1u << 24) * 2 - 1;
    }

private:
    uint32_t _state = 22222u;
};

// Noise low-passed in a circle: the filter runs over the buffer twice and keeps the second pass, so its state
// at the end equals its state at the start and the loop has no seam.
std::vector<float> LoopedNoise(std::size_t length, float smoothing) {
    Noise noise;
    std::vector<float> raw(length);
    for (float& value : raw) value = noise.Next();
    std::vector<float> out(length);
    float state = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < length; ++i) {
            state += (raw[i] - state) * smoothing;
            out[i] = state;
        }
    return out;
}

// Firing pulses at `hertz` with harmonics falling by `brightness`, uneven every other stroke, and a rumble
// of looped noise. The loop lasts one second, so `hertz` must be even for its half to fit whole cycles too.
Sound EngineLoop(std::string name, float hertz, int harmonics, float brightness, float roughness) {
    const std::size_t length = sampleRate;  // one second: whole cycles of every whole-number frequency
    Sound sound{std::move(name), std::vector<float>(length), true};
    auto rumble = LoopedNoise(length, 0.08f);
    for (std::size_t i = 0; i < length; ++i) {
        float t = static_cast<float>(i) / sampleRate;
        float value = 0;
        for (int h = 1; h <= harmonics; ++h)
            value += std::pow(brightness, static_cast<float>(h - 1)) * std::sin(tau * hertz * h * t + 0.7f * h);
        float uneven = 1 + 0.25f * std::sin(tau * hertz * 0.5f * t);
        sound.samples[i] = value * uneven + roughness * rumble[i] * (1 + std::sin(tau * hertz * t));
    }
    Normalise(sound, 0.7f);
    return sound;
}

// A tone with a quick rise and an exponential fall.
void AddNote(std::vector<float>& samples, float start, float hertz, float seconds, float level) {
    auto first = static_cast<std::size_t>(start * sampleRate);
    auto count = static_cast<std::size_t>(seconds * sampleRate);
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
        float t = static_cast<float>(i) / sampleRate;
        float envelope = std::min(1.0f, t / 0.005f) * std::exp(-t * 6 / seconds);
        float tone =
            std::sin(tau * hertz * t) + 0.3f * std::sin(tau * 2 * hertz * t) + 0.1f * std::sin(tau * 3 * hertz * t);
        samples[first + i] += level * envelope * tone;
    }
}

Sound Notes(std::string name, float seconds, std::initializer_list<std::pair<float, float>> notes, float each) {
    Sound sound{std::move(name), std::vector<float>(static_cast<std::size_t>(seconds * sampleRate)), false};
    for (auto [start, hertz] : notes) AddNote(sound.samples, start, hertz, each, 0.5f);
    // The last 5 ms fade to nothing, so that no sting ends in a step.
    const std::size_t fade = sampleRate / 200;
    for (std::size_t i = 0; i < fade && i < sound.samples.size(); ++i)
        sound.samples[sound.samples.size() - 1 - i] *= static_cast<float>(i) / fade;
    Normalise(sound, 0.7f);
    return sound;
}

}  // namespace

void Normalise(Sound& sound, float peak) {
    float highest = 0;
    for (float value : sound.samples) highest = std::max(highest, std::abs(value));
    if (highest <= 0) return;
    for (float& value : sound.samples) value *= peak / highest;
}

std::vector<Sound> EngineLoops() {
    return {EngineLoop("engine_idle", 30, 6, 0.55f, 0.15f), EngineLoop("engine_gear", 44, 8, 0.65f, 0.25f),
            EngineLoop("engine_throttle", 60, 12, 0.75f, 0.4f)};
}

Sound Click() {
    Sound sound{"click", std::vector<float>(sampleRate * 30 / 1000), false};
    Noise noise;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        float t = static_cast<float>(i) / sampleRate;
        float window = 0.5f - 0.5f * std::cos(tau * static_cast<float>(i) / static_cast<float>(sound.samples.size()));
        float body = std::sin(tau * 1800 * t) * std::exp(-t * 300);
        sound.samples[i] = window * (body + 0.15f * noise.Next() * std::exp(-t * 500));
    }
    Normalise(sound, 0.4f);
    return sound;
}

std::vector<Sound> Stings() {
    std::vector<Sound> stings;
    stings.push_back(Notes("sting_checkpoint", 0.4f, {{0, 880}, {0.09f, 1318.5f}}, 0.3f));
    stings.push_back(Notes("sting_finish", 1.2f, {{0, 523.3f}, {0.12f, 659.3f}, {0.24f, 784}, {0.36f, 1046.5f}}, 0.8f));
    stings.push_back(Notes("sting_fail", 1.0f, {{0, 392}, {0.25f, 311.1f}}, 0.7f));

    Sound hit{"hit", std::vector<float>(sampleRate / 4), false};
    Noise noise;
    float low = 0;
    for (std::size_t i = 0; i < hit.samples.size(); ++i) {
        float t = static_cast<float>(i) / sampleRate;
        low += (noise.Next() - low) * 0.05f;
        float thump = std::sin(tau * (90 - 120 * t) * t);
        hit.samples[i] = (thump + 2 * low) * std::exp(-t * 18) * std::min(1.0f, t / 0.002f);
    }
    const std::size_t fade = sampleRate / 200;
    for (std::size_t i = 0; i < fade; ++i) hit.samples[hit.samples.size() - 1 - i] *= static_cast<float>(i) / fade;
    Normalise(hit, 0.7f);
    stings.push_back(std::move(hit));
    return stings;
}

namespace {

// A voiced sound: harmonics of a gliding pitch, each weighted by its nearness to two formants that glide too,
// with a little breath, under a soft attack and an exponential release.
Sound Voice(std::string name, float seconds, glm::vec2 pitch, glm::vec2 firstFormant, glm::vec2 secondFormant,
            float release) {
    Sound sound{std::move(name), std::vector<float>(static_cast<std::size_t>(seconds * sampleRate)), false};
    Noise noise;
    float phase = 0, breath = 0;
    const float count = static_cast<float>(sound.samples.size());
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        const float along = static_cast<float>(i) / count;
        const float f0 = pitch.x + (pitch.y - pitch.x) * along;
        const float f1 = firstFormant.x + (firstFormant.y - firstFormant.x) * along;
        const float f2 = secondFormant.x + (secondFormant.y - secondFormant.x) * along;
        phase += tau * f0 / sampleRate;
        float voiced = 0;
        for (int k = 1; k * f0 < 4000; ++k) {
            const float f = k * f0;
            const float weight =
                std::exp(-std::pow((f - f1) / 180, 2.0f)) + 0.6f * std::exp(-std::pow((f - f2) / 250, 2.0f));
            voiced += weight * std::sin(phase * k) / std::sqrt(static_cast<float>(k));
        }
        breath += (noise.Next() - breath) * 0.3f;
        const float envelope =
            std::min(1.0f, t / 0.02f) * std::exp(-t * release) * std::min(1.0f, (count - i) / 480.0f);
        sound.samples[i] = envelope * (voiced + 0.25f * breath);
    }
    Normalise(sound, 0.6f);
    return sound;
}

}  // namespace

std::vector<Sound> RiderVoices() {
    return {Voice("voice_grunt", 0.32f, {125, 92}, {650, 560}, {1150, 1000}, 7),
            Voice("voice_hurt", 0.6f, {270, 175}, {720, 480}, {1250, 850}, 3.5f)};
}

namespace {

constexpr float beat = 0.5f;  // s: 120 beats a minute, four to a bar

// A chord of the loop: its bass note and three tones for the pad and the arpeggio, in Hz.
struct Chord {
    float bass;
    float tones[3];
};

struct Song {
    std::string name;
    std::vector<Chord> chords;
    int barsPerChord = 1;
    bool arpeggio = false;  // eighth notes over the chord, an octave up
    bool drums = false;     // a soft kick on one and three, a hat on the off-beats
};

// Adds `value(t)` for `seconds` from `start`, wrapped round the end of the loop.
template <class Voice>
void AddWrapped(std::vector<float>& samples, float start, float seconds, Voice value) {
    const auto first = static_cast<std::size_t>(start * sampleRate);
    const auto count = static_cast<std::size_t>(seconds * sampleRate);
    for (std::size_t i = 0; i < count; ++i)
        samples[(first + i) % samples.size()] += value(static_cast<float>(i) / sampleRate);
}

void AddPad(std::vector<float>& samples, float start, float seconds, const Chord& chord) {
    // Each chord swells in and dies away within its bars, so the loop's ends, where the file is cut, are quiet.
    for (float hertz : chord.tones)
        AddWrapped(samples, start, seconds, [=](float t) {
            const float envelope = std::min(1.0f, t / 0.3f) * std::clamp((seconds - t) / 0.4f, 0.0f, 1.0f);
            const float tone = std::sin(tau * hertz * t) + 0.5f * std::sin(tau * hertz * 1.003f * t + 1.3f);
            return 0.06f * envelope * tone;
        });
}

void AddPluck(std::vector<float>& samples, float start, float hertz, float level, float decay) {
    AddWrapped(samples, start, 0.45f, [=](float t) {
        const float envelope = std::min(1.0f, t / 0.004f) * std::exp(-t * decay) * std::min(1.0f, (0.45f - t) / 0.02f);
        return level * envelope * (std::sin(tau * hertz * t) + 0.25f * std::sin(tau * 2 * hertz * t));
    });
}

void AddDrums(std::vector<float>& samples, float barStart, Noise& noise) {
    for (int b = 0; b < 4; b += 2)
        AddWrapped(samples, barStart + b * beat, 0.25f, [](float t) {
            return 0.35f * std::sin(tau * (55 + 60 * std::exp(-t * 30)) * t) * std::exp(-t * 14);
        });
    for (int b = 0; b < 4; ++b) {
        float low = 0;
        AddWrapped(samples, barStart + (b + 0.5f) * beat, 0.06f, [&](float t) {
            const float raw = noise.Next();
            low += (raw - low) * 0.5f;
            return 0.05f * (raw - low) * std::exp(-t * 70);
        });
    }
}

Sound Compose(const Song& song) {
    const float bar = 4 * beat;
    const float length = bar * static_cast<float>(song.chords.size() * static_cast<std::size_t>(song.barsPerChord));
    Sound sound{song.name, std::vector<float>(static_cast<std::size_t>(length * sampleRate)), true};
    Noise noise;
    float start = 0;
    for (const Chord& chord : song.chords)
        for (int b = 0; b < song.barsPerChord; ++b, start += bar) {
            AddPad(sound.samples, start, bar, chord);
            for (int i = 0; i < 4; ++i) AddPluck(sound.samples, start + i * beat, chord.bass, 0.22f, 7);
            if (song.arpeggio)
                for (int i = 0; i < 8; ++i)
                    AddPluck(sound.samples, start + i * beat / 2, 2 * chord.tones[(i * 2 + b) % 3], 0.06f, 9);
            if (song.drums) AddDrums(sound.samples, start, noise);
        }
    Normalise(sound, 0.45f);
    return sound;
}

}  // namespace

std::vector<Sound> MusicLoops() {
    const Chord am{110, {220, 261.6f, 329.6f}}, f{87.3f, {174.6f, 220, 261.6f}}, c{130.8f, {261.6f, 329.6f, 392}},
        g{98, {196, 246.9f, 293.7f}}, dm{73.4f, {146.8f, 174.6f, 220}};
    return {Compose({"music_ride", {am, f, c, g}, 2, true, true}), Compose({"music_fail", {dm, am}, 2, false, false}),
            Compose({"music_finish", {c, f, g, c}, 1, true, false}),
            Compose({"music_menu", {c, am, f, g}, 2, true, false})};
}

}  // namespace mv8k::synth
