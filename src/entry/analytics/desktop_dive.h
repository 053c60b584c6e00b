#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/scene_behaviour.h"
#include "foundation/json/hash.h"

namespace mv8k::entry {

struct DiveConfig {
    std::string appToken;
    std::string hashKey;
    std::string serverUrl;
    bool production = true;
    bool identityConsent = true;
    bool infoLogs = false;
};

// The desktop's analytics service: what the game reports goes to the analytics file, each event with the
// headers set so far, the player and the session. Nothing is sent before Initialize. Process-wide, main thread.
namespace DesktopDive {

void Initialize(const DiveConfig& config);
bool initialized();
void SetGameVersion(const std::string& version);
void SetPlayerId(const std::string& id);
void SetServerSessionId(const std::string& id);
void SetPlayerLevel(int32_t level);
int32_t playerLevel();
// The value goes with every later event.
void SetCustomHeader(const std::string& name, foundation::JsonValue value);
void Launch(const foundation::Hash& params);
void RecordEvent(const std::string& name, const foundation::Hash& params);
void ScreenViewed(const std::string& name);
// A checkpoint measures real time from its start to its end; one that pauses in the background leaves out the
// time the application spent there. A start of a running name starts it again; an end without a start is ignored.
void StartCheckpoint(const std::string& name, bool pauseInBackground);
void EndCheckpoint(const std::string& name);
void SetApplicationPaused(bool paused);
void Reset();

}  // namespace DesktopDive

// The service's own object: it tells the service when the application goes to the background.
class DiveSdkBehaviour final : public engine::SceneBehaviour {
public:
    void OnApplicationPause(bool paused) override { DesktopDive::SetApplicationPaused(paused); }
};

}  // namespace mv8k::entry
