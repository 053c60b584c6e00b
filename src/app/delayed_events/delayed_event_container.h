#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/delayed_events/delayed_event.h"

namespace mv8k::app {

// The events of one manager, in add order. Pooled by the controller.
class DelayedEventContainer : public IDelayedEventContainer {
public:
    struct EventData {
        int32_t id;
        std::shared_ptr<IDelayedEvent> delayedEvent;
    };

    int32_t AddEvent(std::shared_ptr<IDelayedEvent> delayedEvent) override;
    bool RemoveEvent(int32_t id) override;
    void Clear() override;

    std::vector<EventData>& events() { return _events; }

private:
    int32_t _eventIndex = 0;
    std::vector<EventData> _events;
};

}  // namespace mv8k::app
