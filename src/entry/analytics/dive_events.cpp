/*
 * Turns the server's analytics entries into calls on the desktop service. A serializer reads the
 * entry's JSON into an event, then the controller of the same event type acts on it: launch
 * parameters are stored in the game events handler until login, while a regular event is recorded
 * at once.
 */
#include "entry/analytics/dive_events.h"

#include "entry/analytics/desktop_dive.h"
#include "entry/analytics/dive_handlers.h"
#include "foundation/json/json_values_utils.h"

namespace mv8k::entry {
namespace {

// Gives null alike for missing JSON, a missing key and a value that is not an object, so callers
// test one case.
std::shared_ptr<foundation::Hash> ChildObject(const std::shared_ptr<foundation::Hash>& json, std::string_view key) {
    if (!json) return nullptr;
    const foundation::JsonValue* value = json->Find(key);
    if (!value) return nullptr;
    const auto* object = value->TryGet<std::shared_ptr<foundation::Hash>>();
    return object ? *object : nullptr;
}

}  // namespace

void DiveAppLaunchEventSerializer::Deserialize(DiveAppLaunchEventData& event,
                                               const server::AnalyticsEventSerializationContext& context) {
    event.eventParams = ChildObject(context.json, "data");
}

void DiveRegularEventSerializer::Deserialize(DiveRegularEventData& event,
                                             const server::AnalyticsEventSerializationContext& context) {
    event.eventName = foundation::JsonValuesUtils::GetString(context.json, "event");
    auto data = ChildObject(context.json, "data");
    // Never left null, because SendEvent dereferences it; an entry without "data" is recorded with
    // an empty body.
    event.eventParams = data ? data : std::make_shared<foundation::Hash>();
}

void DiveAppLaunchEventController::SendEvent(DiveAppLaunchEventData& event) {
    // Once the handler is gone the parameters are dropped.
    if (auto handler = _handler.lock()) handler->SetLaunchParams(event.eventParams);
}

void DiveRegularEventController::SendEvent(DiveRegularEventData& event) {
    DesktopDive::RecordEvent(event.eventName, *event.eventParams);
}

}  // namespace mv8k::entry
