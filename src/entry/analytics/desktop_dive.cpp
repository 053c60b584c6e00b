/*
 * Setters fill one process-wide state and the reporting calls read it. Launch and RecordEvent wrap
 * their body with EventLine, which adds the headers, player, session, level and game version as
 * they stand at that moment, while screens and checkpoints write just their own fields. Each line
 * then passes through Write, which drops it until Initialize has run and otherwise hands it to the
 * analytics file. Setters and checkpoint starts take effect before Initialize too.
 */
#include "entry/analytics/desktop_dive.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/time/clock.h"
#include "entry/analytics/analytics_file.h"

namespace mv8k::entry::DesktopDive {
namespace {

struct Checkpoint {
    double startedAt = 0;  // real seconds since start
    // Grows when the application returns to the foreground; EndCheckpoint accounts for a pause
    // that is still running.
    double pausedFor = 0;  // seconds in the background so far
    bool pauseInBackground = true;
};

struct DiveState {
    bool initialized = false;
    bool infoLogs = false;
    std::string gameVersion;
    std::string playerId;
    std::string sessionId;
    int32_t playerLevel = 0;
    std::shared_ptr<foundation::Hash> headers = std::make_shared<foundation::Hash>();
    std::map<std::string, Checkpoint> checkpoints;
    bool paused = false;
    double pausedAt = 0;
};

DiveState& CurrentDive() {
    static DiveState state;
    return state;
}

double Now() {
    return engine::Clock::Current().realtimeSinceStartup();
}

// Takes the line by value because it adds "call" here and Append adds "time"; the log message is
// built after both and shows them.
void Write(const char* call, foundation::Hash line) {
    DiveState& state = CurrentDive();
    if (!state.initialized) return;
    line.Set("call", call);
    AnalyticsFile::Append(line);
    if (state.infoLogs) engine::Log::Info("Analytics: {0}", line.ToString());
}

// An event as the service keeps it: its body, the headers, who and which session.
foundation::Hash EventLine(const foundation::Hash& params) {
    const DiveState& state = CurrentDive();
    foundation::Hash line;
    line.Set("params", std::make_shared<foundation::Hash>(params));
    line.Set("headers", std::make_shared<foundation::Hash>(*state.headers));
    line.Set("playerId", state.playerId);
    line.Set("sessionId", state.sessionId);
    line.Set("playerLevel", state.playerLevel);
    line.Set("gameVersion", state.gameVersion);
    return line;
}

}  // namespace

void Initialize(const DiveConfig& config) {
    DiveState& state = CurrentDive();
    // Must come before the Write below, which drops lines while this is false.
    state.initialized = true;
    state.infoLogs = config.infoLogs;
    foundation::Hash line;
    // The token and the key are credentials: the file says only whether they were given.
    line.Set("hasAppToken", !config.appToken.empty());
    line.Set("hasHashKey", !config.hashKey.empty());
    line.Set("environment", config.production ? "production" : "development");
    line.Set("gameVersion", state.gameVersion);
    Write("initialize", std::move(line));
}

bool initialized() {
    return CurrentDive().initialized;
}

void SetGameVersion(const std::string& version) {
    CurrentDive().gameVersion = version;
}

void SetPlayerId(const std::string& id) {
    CurrentDive().playerId = id;
}

void SetServerSessionId(const std::string& id) {
    CurrentDive().sessionId = id;
}

void SetPlayerLevel(int32_t level) {
    CurrentDive().playerLevel = level;
}

int32_t playerLevel() {
    return CurrentDive().playerLevel;
}

void SetCustomHeader(const std::string& name, foundation::JsonValue value) {
    CurrentDive().headers->Set(name, std::move(value));
}

void Launch(const foundation::Hash& params) {
    Write("launch", EventLine(params));
}

void RecordEvent(const std::string& name, const foundation::Hash& params) {
    foundation::Hash line = EventLine(params);
    line.Set("name", name);
    Write("event", std::move(line));
}

void ScreenViewed(const std::string& name) {
    foundation::Hash line;
    line.Set("name", name);
    Write("screen", std::move(line));
}

void StartCheckpoint(const std::string& name, bool pauseInBackground) {
    CurrentDive().checkpoints[name] = Checkpoint{Now(), 0, pauseInBackground};
}

void EndCheckpoint(const std::string& name) {
    DiveState& state = CurrentDive();
    const auto found = state.checkpoints.find(name);
    if (found == state.checkpoints.end()) return;
    // Copied because the erase destroys the entry it is read from.
    const Checkpoint checkpoint = found->second;
    state.checkpoints.erase(found);
    double seconds = Now() - checkpoint.startedAt;
    if (checkpoint.pauseInBackground) {
        seconds -= checkpoint.pausedFor;
        // Covers an end reached in the background. Started at 10, paused at 15 and ended at 18, it
        // measures 8 - 3 = 5 seconds.
        if (state.paused) seconds -= Now() - std::max(state.pausedAt, checkpoint.startedAt);
    }
    foundation::Hash line;
    line.Set("name", name);
    line.Set("ms", std::max(seconds, 0.0) * 1000);
    Write("checkpoint", std::move(line));
}

// Adds a finished pause to each running checkpoint, counting from the later of the pause and the
// checkpoint's start. For a pause from 15 to 20, one started at 10 gets 5 seconds and one started
// at 17 gets 3.
void SetApplicationPaused(bool paused) {
    DiveState& state = CurrentDive();
    // A repeated notice must not move pausedAt, or the part of the pause already spent would be
    // lost.
    if (paused == state.paused) return;
    const double now = Now();
    if (!paused)
        for (auto& [name, checkpoint] : state.checkpoints)
            checkpoint.pausedFor += now - std::max(state.pausedAt, checkpoint.startedAt);
    state.paused = paused;
    state.pausedAt = now;
}

// Clears the initialized flag too, so reports are dropped until the next Initialize.
void Reset() {
    CurrentDive() = DiveState{};
}

}  // namespace mv8k::entry::DesktopDive
