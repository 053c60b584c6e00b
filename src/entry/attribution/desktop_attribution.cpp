/*
 * Keeps one attribution state for the process and reports initialize, start and events as lines of
 * the analytics file. The customer id has to be set before Start, which records it, and SendEvent
 * does nothing until Start has run. The attribution id is looked up in memory, then in the data
 * folder, and is made new only if both are empty.
 */
#include "entry/attribution/desktop_attribution.h"

#include "engine/os/data_folder.h"
#include "engine/os/safe_file.h"
#include "entry/analytics/analytics_file.h"
#include "entry/device/device_identifier.h"
#include "foundation/json/hash.h"

namespace mv8k::entry::DesktopAttribution {
namespace {

struct AttributionState {
    bool initialized = false;
    bool started = false;
    std::string customerUserId;
    std::string attributionId;
};

AttributionState& CurrentAttribution() {
    static AttributionState state;
    return state;
}

// Adds the two fields that tell this service's lines apart from others in the shared file; callers
// fill in the rest and give the line away.
void Write(const char* call, foundation::Hash line) {
    line.Set("call", call);
    line.Set("service", "attribution");
    AnalyticsFile::Append(line);
}

}  // namespace

void Initialize(const std::string& devKey, const std::string& appId) {
    CurrentAttribution().initialized = true;
    foundation::Hash line;
    line.Set("hasDevKey", !devKey.empty());  // a credential: never written
    line.Set("appId", appId);
    Write("initialize", std::move(line));
}

void SetCustomerUserId(const std::string& id) {
    CurrentAttribution().customerUserId = id;
}

void Start() {
    AttributionState& state = CurrentAttribution();
    state.started = true;
    foundation::Hash line;
    line.Set("customerUserId", state.customerUserId);
    // This may be the call that creates the id file, if no login has asked for the id yet.
    line.Set("attributionId", GetAttributionId());
    Write("start", std::move(line));
}

bool started() {
    return CurrentAttribution().started;
}

std::string GetAttributionId() {
    AttributionState& state = CurrentAttribution();
    if (!state.attributionId.empty()) return state.attributionId;
    const auto path = engine::DataFolder::Path() / idFileName;
    // A missing, unreadable or blank file gives an empty string here and so leads to a new id.
    std::string id = RemoveWhitespace(engine::SafeFile::Read(path).value_or(""));
    if (id.empty()) {
        id = NewGuid();
        engine::SafeFile::Write(path, id);
    }
    state.attributionId = id;
    return id;
}

void SendEvent(const std::string& name) {
    if (!CurrentAttribution().started) return;
    foundation::Hash line;
    line.Set("name", name);
    line.Set("customerUserId", CurrentAttribution().customerUserId);
    Write("event", std::move(line));
}

void Reset() {
    // Clears the memory only. The id file stays, so the next GetAttributionId reads the same id
    // back.
    CurrentAttribution() = AttributionState{};
}

}  // namespace mv8k::entry::DesktopAttribution
