#pragma once

#include <memory>

#include "foundation/json/hash.h"

namespace mv8k::server {

// An analytics event record that the game server asked the client to report.
class IAnalyticsEventData {
public:
    virtual ~IAnalyticsEventData() = default;
};

struct AnalyticsEventSerializationContext {
    std::shared_ptr<foundation::Hash> json;  // the event object of the reply
};

template <class T>
class IAnalyticsEventSerializer {
public:
    virtual ~IAnalyticsEventSerializer() = default;
    virtual void Deserialize(T& event, const AnalyticsEventSerializationContext& context) = 0;
};

// Sends events of class T to its service; IAnalyticsEventController<> is the untyped form the dispatch uses.
template <class T = void>
class IAnalyticsEventController {
public:
    virtual ~IAnalyticsEventController() = default;
    virtual void SendEvent(T& event) = 0;
};

template <>
class IAnalyticsEventController<void> {
public:
    virtual ~IAnalyticsEventController() = default;
    virtual void SendEvent(IAnalyticsEventData& event) = 0;
};

// The untyped face of a typed controller.
template <class T>
class ProxyEventController : public IAnalyticsEventController<> {
public:
    explicit ProxyEventController(std::shared_ptr<IAnalyticsEventController<T>> original)
        : original(std::move(original)) {}
    void SendEvent(IAnalyticsEventData& event) override {
        if (original) original->SendEvent(static_cast<T&>(event));
    }

    std::shared_ptr<IAnalyticsEventController<T>> original;
};

}  // namespace mv8k::server
