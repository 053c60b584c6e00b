#pragma once

#include <memory>
#include <string>

#include "foundation/json/hash.h"
#include "server/analytics/analytics_event.h"

namespace mv8k::entry {

class DiveGameEventsHandler;

// "DiveLaunch": what the first launch of the session reports, from the entry's "data".
struct DiveAppLaunchEventData : server::IAnalyticsEventData {
    std::shared_ptr<foundation::Hash> eventParams;  // none when missing
};

// "DiveRecord": one event of the service with the entry's "event" as its name and "data" as its body.
struct DiveRegularEventData : server::IAnalyticsEventData {
    std::string eventName;
    std::shared_ptr<foundation::Hash> eventParams = std::make_shared<foundation::Hash>();
};

class DiveAppLaunchEventSerializer final : public server::IAnalyticsEventSerializer<DiveAppLaunchEventData> {
public:
    void Deserialize(DiveAppLaunchEventData& event, const server::AnalyticsEventSerializationContext& context) override;
};

class DiveRegularEventSerializer final : public server::IAnalyticsEventSerializer<DiveRegularEventData> {
public:
    void Deserialize(DiveRegularEventData& event, const server::AnalyticsEventSerializationContext& context) override;
};

// Keeps the launch parameters for the launch at the first login.
class DiveAppLaunchEventController final : public server::IAnalyticsEventController<DiveAppLaunchEventData> {
public:
    explicit DiveAppLaunchEventController(std::weak_ptr<DiveGameEventsHandler> handler)
        : _handler(std::move(handler)) {}
    void SendEvent(DiveAppLaunchEventData& event) override;

private:
    std::weak_ptr<DiveGameEventsHandler> _handler;
};

class DiveRegularEventController final : public server::IAnalyticsEventController<DiveRegularEventData> {
public:
    void SendEvent(DiveRegularEventData& event) override;
};

}  // namespace mv8k::entry
