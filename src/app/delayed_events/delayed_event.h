#pragma once

#include <cstdint>
#include <memory>

namespace mv8k::app {

// A callback that waits until it is ready; fired once by the delayed-event controller.
class IDelayedEvent {
public:
    virtual ~IDelayedEvent() = default;
    virtual bool isReady() const = 0;
    virtual void InvokeEvent() = 0;
};

class IDelayedEventContainer {
public:
    virtual ~IDelayedEventContainer() = default;
    // Ids count on over the container's whole life, also across its reuses.
    virtual int32_t AddEvent(std::shared_ptr<IDelayedEvent> delayedEvent) = 0;
    // False when no event has the id (any longer).
    virtual bool RemoveEvent(int32_t id) = 0;
    // Disposes the events that are disposable and forgets all.
    virtual void Clear() = 0;
};

class IDelayedEventController {
public:
    virtual ~IDelayedEventController() = default;
    virtual std::shared_ptr<IDelayedEventContainer> RegisterEventContainer() = 0;
    // Unregisters and clears the container, and empties the caller's reference.
    virtual void UnregisterEventContainer(std::shared_ptr<IDelayedEventContainer>& container) = 0;
};

}  // namespace mv8k::app
