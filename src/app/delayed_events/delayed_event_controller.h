#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/components/app_component.h"
#include "app/delayed_events/delayed_event.h"
#include "app/loop/updatable.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::app {

class DelayedEventContainer;
class EngineLoopManager;

// Fires the delayed events of a package once they are ready. Each frame it first takes every ready event out
// of its container, then fires and disposes them in that order, so an action may add events or clear its
// container; what it adds is looked at in the next frame. Updated by its node's loop manager.
class DelayedEventController : public AppComponent, public IDelayedEventController, public IUpdatable {
public:
    std::shared_ptr<IDelayedEventContainer> RegisterEventContainer() override;
    // A container of another kind is a fault; one that is not registered only empties the reference.
    void UnregisterEventContainer(std::shared_ptr<IDelayedEventContainer>& container) override;
    // An action that throws is logged; the other collected events still fire, and none fires twice.
    void Update() override;

    std::size_t containerCount() const { return _eventContainers.size(); }

    // Forgets the pool of containers.
    static void ResetPool();

    static void Describe(engine::TypeBuilder<DelayedEventController>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    struct UpdateEventData {
        std::shared_ptr<DelayedEventContainer> eventContainer;
        int32_t eventId;
        std::shared_ptr<IDelayedEvent> delayedEvent;
    };

    std::shared_ptr<EngineLoopManager> _loopManager;
    std::vector<std::shared_ptr<DelayedEventContainer>> _eventContainers;
    std::vector<UpdateEventData> _updateEventList;
};

}  // namespace mv8k::app
