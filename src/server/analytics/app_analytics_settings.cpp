/*
 * Answers lookups in the analytics registrations and owns the two settings objects that the whole
 * process shares.
 */
#include "server/analytics/app_analytics_settings.h"

#include <cctype>

namespace mv8k::server {

const AnalyticsEventSerializationSettings::EventType* AnalyticsEventSerializationSettings::GetEventType(
    std::string_view key) const {
    const auto found = _eventKeyType.find(FoldCase(key));
    // The pointer leads into the map. It survives later insertions, but not the removal of its
    // entry or Clear.
    return found == _eventKeyType.end() ? nullptr : &found->second;
}

const AnalyticsEventSerializationSettings::Deserializer* AnalyticsEventSerializationSettings::GetEventSerializer(
    std::type_index type) const {
    const auto found = _serializerMap.find(type);
    return found == _serializerMap.end() ? nullptr : &found->second;
}

void AnalyticsEventSerializationSettings::Clear() {
    _eventKeyType.clear();
    _serializerMap.clear();
}

// Storing and lookup both go through here, so "Level_Up" and "level_up" meet as "LEVEL_UP". The
// cast to unsigned char is needed because std::toupper is undefined for negative values.
std::string AnalyticsEventSerializationSettings::FoldCase(std::string_view key) {
    std::string folded(key);
    for (char& c : folded) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return folded;
}

namespace AppAnalyticsSettings {

AnalyticsEventSerializationSettings& serializationSettings() {
    static AnalyticsEventSerializationSettings settings;
    return settings;
}

AnalyticsEventControllerSettings& controllerSettings() {
    static AnalyticsEventControllerSettings settings;
    return settings;
}

// Empties both objects but keeps them, so references obtained earlier stay valid.
void Reset() {
    serializationSettings().Clear();
    controllerSettings().Clear();
}

}  // namespace AppAnalyticsSettings

}  // namespace mv8k::server
