// Writes the game's sounds as small Ogg files and checks each one as it reads it back.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sndfile.h>

#include "synth/voices.h"

namespace {

using mv8k::synth::Sound;

bool Write(const Sound& sound, const std::filesystem::path& file) {
    SF_INFO info{};
    info.samplerate = mv8k::synth::sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out) {
        fmt::print(stderr, "Cannot write \"{}\": {}\n", file.string(), sf_strerror(nullptr));
        return false;
    }
    double quality = 0.4;
    sf_command(out, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    auto frames = static_cast<sf_count_t>(sound.samples.size());
    bool written = sf_writef_float(out, sound.samples.data(), frames) == frames;
    sf_close(out);
    return written;
}

// The largest bend (second difference) within the samples, and the bend across the seam from the end back to
// the start: a jump there would bend far more than any sample within.
std::pair<float, float> Bends(const std::vector<float>& s) {
    float largest = 0;
    for (std::size_t i = 2; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - 2 * s[i - 1] + s[i - 2]));
    float seam = s.size() < 2 ? 0 : std::abs(s[0] - 2 * s[s.size() - 1] + s[s.size() - 2]);
    return {largest, seam};
}

// The file as it will be played: the same length, no sample at or beyond full scale, and for a loop a seam
// that bends no more than the samples within it.
bool Check(const Sound& sound, const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info);
    if (!in) {
        fmt::print(stderr, "Cannot read back \"{}\"\n", file.string());
        return false;
    }
    std::vector<float> samples(static_cast<std::size_t>(info.frames));
    sf_count_t read = sf_readf_float(in, samples.data(), info.frames);
    sf_close(in);
    float peak = 0;
    for (float value : samples) peak = std::max(peak, std::abs(value));
    auto [largest, seam] = Bends(samples);
    bool ok = read == static_cast<sf_count_t>(sound.samples.size()) && peak < 0.99f && (!sound.loop || seam <= largest);
    fmt::print("{:<18} {:6.3f} s  peak {:5.3f}{}  {:6} bytes{}\n", sound.name,
               static_cast<double>(read) / mv8k::synth::sampleRate, peak, sound.loop ? "  loop" : "      ",
               std::filesystem::file_size(file), ok ? "" : "  FAILED");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the game's sounds as Ogg files."};
    std::filesystem::path folder = "content/sounds";
    app.add_option("folder", folder, "Where the files go");
    CLI11_PARSE(app, argc, argv);

    std::vector<Sound> sounds = mv8k::synth::EngineLoops();
    sounds.push_back(mv8k::synth::Click());
    for (auto& sting : mv8k::synth::Stings()) sounds.push_back(std::move(sting));
    for (auto& voice : mv8k::synth::RiderVoices()) sounds.push_back(std::move(voice));
    for (auto& music : mv8k::synth::MusicLoops()) sounds.push_back(std::move(music));

    std::filesystem::create_directories(folder);
    bool ok = true;
    for (const auto& sound : sounds) {
        auto file = folder / (sound.name + ".ogg");
        ok = Write(sound, file) && Check(sound, file) && ok;
    }
    return ok ? 0 : 1;
}
