/*
 * Keeps two registries for analytics events: one from a type key to an event class and on to its
 * deserializer, the other from an event class to its controller. The class is the link: the type
 * stored under a key finds the deserializer, and the event made by create finds its controller.
 * Typed serializers and controllers are stored behind untyped wrappers that cast the event back to
 * T. An event class therefore needs its key, serializer and controller registered before it can be
 * sent.
 */
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "app/proxy_map/proxy_controller_map.h"
#include "server/analytics/analytics_event.h"

namespace mv8k::server {

// Event type keys to classes (keys compared without letter case) and classes to their deserializers.
class AnalyticsEventSerializationSettings {
public:
    struct EventType {
        // std::type_index has no default constructor, and the map's operator[] needs a
        // default-constructed EventType, so void fills the place until the assignment.
        std::type_index type = typeid(void);
        std::function<std::shared_ptr<IAnalyticsEventData>()> create;
    };
    using Deserializer = std::function<void(IAnalyticsEventData&, const AnalyticsEventSerializationContext&)>;

    template <class T>
    requires std::derived_from<T, IAnalyticsEventData> && std::default_initializable<T>
    void SetEventType(std::string_view key) {
        // Registering a key again, in whatever letter case, replaces the earlier class.
        _eventKeyType[FoldCase(key)] = {typeid(T), [] { return std::make_shared<T>(); }};
    }
    const EventType* GetEventType(std::string_view key) const;

    template <class T>
    void SetEventSerializer(std::shared_ptr<IAnalyticsEventSerializer<T>> serializer) {
        if (!serializer) {
            // A null serializer removes the registration, so the lookup gives null instead of a
            // function that would call through a null pointer.
            _serializerMap.erase(typeid(T));
            return;
        }
        _serializerMap[typeid(T)] = [serializer](IAnalyticsEventData& event,
                                                 const AnalyticsEventSerializationContext& context) {
            // The cast holds only while the caller picks the deserializer by the event's own
            // class, as EventType::type does for an event from its create.
            serializer->Deserialize(static_cast<T&>(event), context);
        };
    }
    const Deserializer* GetEventSerializer(std::type_index type) const;

    void Clear();

private:
    static std::string FoldCase(std::string_view key);

    std::unordered_map<std::string, EventType> _eventKeyType;
    std::unordered_map<std::type_index, Deserializer> _serializerMap;
};

// Event classes to the controllers that send them to their services.
class AnalyticsEventControllerSettings {
public:
    template <class T>
    void SetEventController(std::shared_ptr<IAnalyticsEventController<T>> controller) {
        // A null controller is wrapped as well; the wrapper's SendEvent then does nothing.
        _controllerMap.Set<T>(std::make_shared<ProxyEventController<T>>(std::move(controller)));
    }
    // Logs an error and gives null when the event's class has none.
    std::shared_ptr<IAnalyticsEventController<>> GetEventController(const IAnalyticsEventData& event) const {
        return _controllerMap.GetFor(event);
    }
    void Clear() { _controllerMap.Clear(); }

private:
    app::ProxyControllerMap<IAnalyticsEventController<>, IAnalyticsEventData> _controllerMap;
};

namespace AppAnalyticsSettings {
AnalyticsEventSerializationSettings& serializationSettings();
AnalyticsEventControllerSettings& controllerSettings();
void Reset();
}  // namespace AppAnalyticsSettings

}  // namespace mv8k::server
