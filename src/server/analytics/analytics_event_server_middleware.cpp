/*
 * Turns the analytics entries of a server reply into typed events and sends them. The "type" text
 * of an entry leads to an event class, the class to its deserializer, and the filled event to its
 * controller. These lookups read the shared AppAnalyticsSettings, so registrations must be in
 * place before a reply arrives. An entry whose type, serializer or controller is unknown is passed
 * over and the next one is tried.
 */
#include "server/analytics/analytics_event_server_middleware.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "foundation/json/json_values_utils.h"
#include "server/analytics/app_analytics_settings.h"

namespace mv8k::server {

bool AnalyticsEventUtils::DeserializeEventData(const AnalyticsEventSerializationContext& context,
                                               std::shared_ptr<IAnalyticsEventData>& event) {
    // Cleared first, so that the caller holds no earlier event after a false return; the new one
    // is handed over only once its fields are read.
    event = nullptr;
    const std::string type = foundation::JsonValuesUtils::GetString(context.json, "type");
    auto& settings = AppAnalyticsSettings::serializationSettings();
    const auto* eventType = settings.GetEventType(type);
    if (!eventType) {
        engine::Log::Warning("Unknown analytics event type: \"{0}\"", type);
        return false;
    }
    auto created = eventType->create();
    // Looked up by class, not by the type text, so two type keys registered for one class share
    // its serializer.
    const auto* deserializer = settings.GetEventSerializer(eventType->type);
    if (!deserializer) {
        engine::Log::Warning("Unknown analytics event type serializer: \"{0}\"", type);
        return false;
    }
    (*deserializer)(*created, context);
    event = std::move(created);
    return true;
}

bool AnalyticsEventUtils::SendEvent(IAnalyticsEventData& event) {
    auto controller = AppAnalyticsSettings::controllerSettings().GetEventController(event);
    if (!controller) return false;
    controller->SendEvent(event);
    return true;
}

void AnalyticsEventServerMiddleware::After(IServerRequest&, const GameServerResponse& response, MiddlewareNext next) {
    if (response.isOk() && response.json)
        if (const foundation::JsonValue* entries = response.json->Find("analytics"))
            if (const foundation::JsonList* list = entries->list())
                // A copy: a controller may change the reply while it sends.
                for (const foundation::JsonValue& entry : foundation::JsonList(*list)) {
                    const auto* object = entry.TryGet<std::shared_ptr<foundation::Hash>>();
                    // An entry that is not an object, such as a number or a text, is skipped
                    // without a warning.
                    if (!object) continue;
                    std::shared_ptr<IAnalyticsEventData> event;
                    if (AnalyticsEventUtils::DeserializeEventData({*object}, event))
                        AnalyticsEventUtils::SendEvent(*event);
                }
    // Reached for failed replies and for those without events too, so the remaining middlewares
    // still get their turn.
    next();
}

void AnalyticsEventServerMiddlewareProviderInfo::Describe(
    engine::TypeBuilder<AnalyticsEventServerMiddlewareProviderInfo>& type) {
    type.Base<ServerMiddlewareProviderInfo>();
}

}  // namespace mv8k::server
