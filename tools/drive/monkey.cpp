// monkey SECONDS: random clicks, taps, keys, text and wheel turns through menus and races for SECONDS of game
// time, with the server gone now and then. It fails on a programming fault in the log, on a screen that offers
// no way out for half a minute, and on engine objects or memory that keep growing.
#include <cstdio>
#include <cstdlib>
#include <random>

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/input_feed.h"
#include "drive/interface_view.h"
#include "drive/race_run.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/input/input.h"
#include "engine/render/window.h"
#include "programs/runtime/game.h"

namespace mv8k::drive {

namespace {
constexpr double stuckSeconds = 30;      // game time a screen may offer nothing to press
constexpr double serverDownSeconds = 8;  // how long an outage lasts
constexpr int serverDownOneIn = 150;     // chance of an outage per action
constexpr double growthAllowance = 1.5;  // the second half may end this many times above the first
constexpr long growthFloorMiB = 96;      // and this much above it in any case

const engine::Key keys[] = {engine::Key::Escape,    engine::Key::Return, engine::Key::Space, engine::Key::Tab,
                            engine::Key::Up,        engine::Key::Down,   engine::Key::Left,  engine::Key::Right,
                            engine::Key::Backspace, engine::Key::A,      engine::Key::Z};
// Each is sent whole as one text event. Among them are blanks only, characters of several bytes, a
// long run of digits, a tab and formatting marks.
const char* const texts[] = {"a",  "Rider", "  ", "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85", "1234567890123456789",
                             "\t", "%s{0}"};

// Takes the second number of statm, the resident pages, and counts each as 4096 bytes: 51200 pages
// make 200 MiB. If the file cannot be opened or read the result is 0, and the memory check at the
// end then finds no growth.
long ResidentMiB() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * 4096 / (1024 * 1024);
}

struct Sample {
    long residentMiB = 0;
    std::size_t objects = 0;
};

Sample Measure() {
    return {ResidentMiB(), engine::ObjectStore::Instance().liveCount()};
}
}  // namespace

std::optional<std::string> Driver::Monkey(const std::string& argument) {
    char* end = nullptr;
    const double seconds = std::strtod(argument.c_str(), &end);
    // Text left over after the number is refused, such as the s in 120s. The range is written as a
    // negated test so that NaN, which fails every comparison, is refused too. A returned text is
    // the failure; nullopt means success.
    if (argument.empty() || *end != '\0' || !(seconds > 0 && seconds <= 24 * 3600))
        return "expected seconds of game time, such as 120";
    // Without a seed the generator starts from 1, so the sequence of random numbers is the same
    // from run to run.
    std::mt19937_64 random(_options.seed.value_or(1));
    // Gives 0 to n - 1. An n of 0 divides by 1 and gives 0, as a division by zero would end the
    // program.
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % (n ? n : 1)); };

    int faults = 0;
    // The new sink must call the old one, which is known only once SetSink returns. So the two
    // share a holder that is filled after the installation; until then, or if there was no old
    // sink, lines go to standard error.
    auto previous = std::make_shared<engine::Log::Sink>();
    *previous =
        engine::Log::SetSink([&faults, previous](engine::LogLevel level, std::string_view line, const auto* context) {
            if (line.starts_with("Fault in ")) ++faults;
            if (*previous)
                (*previous)(level, line, context);
            else
                engine::Log::WriteToStandardError(level, line, context);
        });
    // The installed sink refers to the local `faults`, so it must be gone before this method ends.
    // The destructor puts the old sink back on every path out, including the early returns with a
    // failure.
    struct Restore {
        std::shared_ptr<engine::Log::Sink> sink;
        ~Restore() { engine::Log::SetSink(*sink); }
    } restore{previous};

    const auto total = static_cast<int64_t>(seconds / frameSeconds);
    // `serverBackAt` is the frame at which an outage ends; -1 means that the server is up.
    int64_t frame = 0, withoutWayOut = 0, serverBackAt = -1, actions = 0;
    std::optional<Sample> half;  // taken at half time, when what is loaded once has been loaded
    // Runs up to `frames` frames but never past the total, and returns an empty text unless the
    // server fails to restart. Outages end only in here, so one that runs out during events from
    // `send` lasts until the next call.
    const auto run = [&](int64_t frames) {
        for (int64_t i = 0; i < frames && frame < total; ++i, ++frame) {
            Frame();
            if (frame >= total / 2 && !half) half = Measure();
            if (serverBackAt >= 0 && frame >= serverBackAt) {
                std::string error;
                if (!_game->RestartServer(error)) return fmt::format("the server could not start again: {}", error);
                serverBackAt = -1;
            }
        }
        return std::string();
    };
    // Each event comes with the next frame.
    const auto send = [&](const InputEvent& event) {
        (void)Send(event);
        // Counts the frame that the event took. Unlike `run` this does not stop at the total, so
        // the last action may overrun it by a few frames.
        ++frame;
    };
    using Kind = InputEvent::Kind;
    while (frame < total) {
        if (faults > 0) return fmt::format("a programming fault was logged after {:.1f} s", frame * frameSeconds);
        const auto controls = InterfaceView::Controls();
        // Points into `controls`, which is read anew each round and must not change while these
        // are in use.
        std::vector<const ScreenItem*> pressable;
        for (const auto& control : controls)
            if (control.interactable) pressable.push_back(&control);
        // A race counts as a way out even with nothing to press, because it is worked by keys.
        const bool wayOut = !pressable.empty() || RaceRun::IsRiding();
        withoutWayOut = wayOut ? 0 : withoutWayOut;
        const glm::vec2 size = _game->window().size();
        const glm::vec2 anywhere{static_cast<float>(pick(static_cast<std::size_t>(size.x))),
                                 static_cast<float>(pick(static_cast<std::size_t>(size.y)))};
        // Of ten equal chances, four press a visible control, one each goes to a key, a text, the
        // wheel, a tap anywhere and the race keys, and the last does nothing but wait.
        switch (pick(10)) {
            case 0:
            case 1:
            case 2:
            case 3: {
                // Chosen once for all three events, so that press and release land on the same
                // spot and can make a click.
                const glm::vec2 at = pressable.empty() ? anywhere : pressable[pick(pressable.size())]->rect.center();
                for (const Kind kind : {Kind::MovePointer, Kind::PressPointer, Kind::ReleasePointer}) send({kind, at});
                break;
            }
            case 4: {
                const engine::Key key = keys[pick(std::size(keys))];
                send({Kind::PressKey, {}, key});
                if (auto failure = run(static_cast<int64_t>(1 + pick(90))); !failure.empty()) return failure;
                send({Kind::ReleaseKey, {}, key});
                break;
            }
            case 5: send({Kind::Text, {}, engine::Key::None, texts[pick(std::size(texts))]}); break;
            case 6: {
                send({Kind::MovePointer, anywhere});
                InputEvent scroll{Kind::Scroll};
                // Gives -5 to 5 notches. The cast to int comes before the subtraction because an
                // unsigned value below 5 would wrap around to a huge one.
                scroll.notches = static_cast<float>(static_cast<int>(pick(11)) - 5);
                send(scroll);
                break;
            }
            case 7:
                for (const Kind kind : {Kind::MovePointer, Kind::PressPointer, Kind::ReleasePointer})
                    send({kind, anywhere});
                break;
            case 8:
                // The race keys held for a while, as a rider would.
                for (const engine::Key key : {engine::Key::Up, engine::Key::Right}) send({Kind::PressKey, {}, key});
                if (auto failure = run(static_cast<int64_t>(60 + pick(300))); !failure.empty()) return failure;
                for (const engine::Key key : {engine::Key::Up, engine::Key::Right}) send({Kind::ReleaseKey, {}, key});
                break;
            default: break;
        }
        ++actions;
        // A new outage starts only when none is running, so the end of the current one is never
        // pushed back.
        if (serverBackAt < 0 && pick(serverDownOneIn) == 0) {
            _game->StopServer();
            serverBackAt = frame + static_cast<int64_t>(serverDownSeconds / frameSeconds);
        }
        const auto waited = static_cast<int64_t>(1 + pick(40));
        if (auto failure = run(waited); !failure.empty()) return failure;
        // Only this wait is counted, not the frames of the action itself, and it is judged by the
        // controls seen before the action. The count falls back to 0 as soon as a round begins
        // with a way out.
        withoutWayOut += wayOut ? 0 : waited;
        if (withoutWayOut * frameSeconds > stuckSeconds) {
            // Prints the screen's state before failing, so that the output shows where the run got
            // stuck.
            Dump();
            return fmt::format("nothing could be pressed for {} s, {:.1f} s in", stuckSeconds, frame * frameSeconds);
        }
    }
    // An outage may outlast the loop; the server is started again so that later steps of the
    // script find it running.
    if (serverBackAt >= 0) {
        std::string error;
        if (!_game->RestartServer(error)) return "the server could not start again: " + error;
    }
    const Sample last = Measure();
    // If no frame in `run` reached the second half, the end is compared with itself and shows no
    // growth.
    if (!half) half = last;
    std::printf(
        "{\"actions\":%lld,\"rss_mib_half\":%ld,\"rss_mib_end\":%ld,\"objects_half\":%zu,\"objects_end\":%zu}\n",
        static_cast<long long>(actions), half->residentMiB, last.residentMiB, half->objects, last.objects);
    std::fflush(stdout);
    // The loop checks for faults only at the start of a round, so one logged in the last round is
    // caught here.
    if (faults > 0) return "a programming fault was logged";
    // Both allowances apply together: from 200 MiB at half time, up to 300 + 96 = 396 MiB passes.
    if (last.residentMiB > static_cast<long>(half->residentMiB * growthAllowance) + growthFloorMiB)
        return fmt::format("memory grew from {} MiB at half time to {} MiB", half->residentMiB, last.residentMiB);
    // The fixed part keeps small counts from failing on ordinary changes: 5000 objects at half
    // time allow 12000 at the end.
    if (last.objects > half->objects * 2 + 2000)
        return fmt::format("engine objects grew from {} at half time to {}", half->objects, last.objects);
    return std::nullopt;
}

}  // namespace mv8k::drive
