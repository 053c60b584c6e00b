// mv8k-drive [--data-dir DIR] [--size WxH] [--scene NAME] [--seed N] [--allow-errors] [--window] [--no-tutorial]
// SCRIPT|- Runs the game off screen on a simulated clock and works it by the steps of a script, one a line (`steps`
// below, which --help prints). Results go to standard output, the log to standard error. Exits with 1 when a step fails
// or an error was logged (unless --allow-errors), naming the script's line; 2 when the command line or the script
// is unusable.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "drive/driver.h"
#include "drive/script.h"

namespace {
// Text for --help only: an edit here changes no step's behaviour, so a changed step needs its line
// here changed as well.
constexpr const char* steps = R"(A script's steps, one a line (# starts a comment):
  wait 2.5            let game time pass (seconds)
  await TEXT          until a visible label holds TEXT; fails after 30 s of game time
  gone TEXT           until no visible label holds TEXT; fails after 30 s of game time
  click TEXT          the visible control with this label or object name, by pointer events
  highlight           a tap where the tutorial's highlight points, once it stands still
  notices             answer the first start's notices as a new player does (Ok, then Accept)
  file NAME TEXT      until the data folder's file NAME holds TEXT; fails after 30 s of game time
  type TEXT           key NAME down|up|tap        scroll NOTCHES [TEXT]
  scene NAME          shot FILE.png (relative names go to build/shots/; "{size}" in one is the window's)
  shot FILE.png REFERENCE.png  the same, and fails when the frame differs from the reference: a copy of a
                      frame at an eighth of its size, each pixel the mean of its cell; a cell differs by more
                      than 24 of 255 in a channel, a frame by more than 0.1 % of its cells (then, or with no
                      reference yet, the frame's cells go to FILE-cells.png, to take as the new reference)
  resize WxH          dump (one JSON line: "forms", "labels", "controls")
  server down|up      stop the in-process game server, or start it again on its port
  relaunch            quit the game and start it anew on the same data folder and server database
  away SECONDS        leave the game in the background that long (both clocks move on), then come back
  pause on|off        the game goes to the background, or comes back
  race LEVEL          start a race level with the default bike and rider
  ride [SECONDS]      the autopilot works the five race keys, for SECONDS or else to the finish, then prints
                      {"finished":true,"time":S,"crashes":N,"record":"<base64>"}
  ride human [SECONDS] the same with a person's limits: it reacts 0.25 s after a thing comes into view, knows
                      nothing beyond the camera and changes keys at most four times a second
  pace M/S            the speed that the autopilot holds from then on (9)
  continued SECONDS   the run went on from the last crash's checkpoint with SECONDS added
  monkey SECONDS      random input through menus and races, the server down now and then; fails on a
                      logged fault, a screen with nothing to press for 30 s, or growing memory
Exits with 1 when a step fails or an error was logged (unless --allow-errors), naming the script's line; 2 when
the command line or the script is unusable.)";
}  // namespace

// Settles the options, reads the whole script and only then builds the driver, so a bad command
// line or an unreadable script file ends with 2 before the game is set up. Otherwise the driver's
// result becomes the exit code.
int main(int argc, char** argv) {
    using namespace mv8k::drive;
    // Sound is mixed as on any machine but goes nowhere, unless the caller chose a device.
    setenv("ALSOFT_DRIVERS", "null", 0);
    DriverOptions options;
    CLI::App app{"Drives the game by a script, off screen and on a simulated clock.", "mv8k-drive"};
    // Empty means not given, so an option passed with an empty value counts as left out. The
    // parser keeps references to these variables and fills them during parse, so they must live
    // until then.
    std::string dataFolder, size, scene, scriptFile;
    uint64_t seed = 0;
    app.add_option("--data-dir", dataFolder,
                   "Keep the player's files in this folder, whose clock goes on from the last run on it (else a fresh "
                   "temporary one)");
    app.add_option("--size", size, "The window's size in points, such as 1920x1080 (1280x720)");
    app.add_option("--scene", scene, "Start in this scene");
    // The option itself is kept because the number cannot tell whether it was given: 0 is the
    // default and also a seed that a caller may ask for.
    auto* seedOption = app.add_option("--seed", seed, "Seed the game's random numbers");
    app.add_flag("--allow-errors", options.allowErrors, "Let errors in the log pass");
    app.add_flag("--window", options.window, "Draw every frame into a real window and send real desktop events");
    bool noTutorial = false;
    app.add_flag("--no-tutorial", noTutorial, "A new player starts without the menu tutorial");
    bool listLevels = false;
    app.add_flag("--levels", listLevels, "List the race levels and exit");
    // Not marked as required, since --levels works without a script; the check follows by hand
    // after parsing.
    app.add_option("script", scriptFile, "The script, or - for standard input");
    app.footer(steps);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // exit prints the help or the error and returns 0 when only help was asked for. The
        // library's other codes are folded into 2, as 1 stands for a failed step.
        const int code = app.exit(error);
        return code == 0 ? 0 : 2;
    }
    if (listLevels) {
        // Listing the levels is not judged by the log, so errors are let pass here whatever the
        // command line says. This branch leaves before the folder, scene, seed, size and tutorial
        // choice are copied, so the listing runs with the defaults for those.
        options.allowErrors = true;
        return Driver(options).ListLevels();
    }
    if (scriptFile.empty()) {
        std::fprintf(stderr, "mv8k-drive: a script is needed (or --levels)\n");
        return 2;
    }
    // From here on, values that were given replace the defaults in DriverOptions; those that were
    // not leave them alone.
    if (!dataFolder.empty()) options.dataFolder = dataFolder;
    if (!scene.empty()) options.scene = scene;
    // True when --seed was on the command line, so --seed 0 does fix the seed.
    if (*seedOption) options.seed = seed;
    options.tutorial = !noTutorial;
    if (!size.empty()) {
        // An unreadable size ends the program instead of falling back to the default, so a typing
        // error cannot quietly change what a script's clicks and shots work on.
        const auto parsed = ParseSize(size);
        if (!parsed) {
            std::fprintf(stderr, "mv8k-drive: --size expects a size such as 1920x1080\n");
            return 2;
        }
        options.size = *parsed;
    }

    std::stringstream text;
    if (scriptFile == "-") {
        // Reads until standard input closes, so no step runs while the caller is still writing the
        // script.
        text << std::cin.rdbuf();
    } else {
        std::ifstream file(scriptFile);
        if (!file) {
            std::fprintf(stderr, "mv8k-drive: cannot read %s\n", scriptFile.c_str());
            return 2;
        }
        // For an empty file this sets the stream's fail bit, but str() still returns an empty
        // text, so the script is simply empty.
        text << file.rdbuf();
    }
    // The first argument names the script's source; standard input has no path, so it gets a fixed
    // name.
    const Script script = Script::Parse(scriptFile == "-" ? "<stdin>" : scriptFile, text.str());
    Driver driver(options);
    return driver.Run(script);
}
