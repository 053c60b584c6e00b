/*
 * Lends out event containers and fires their ready events on each update of the node's loop
 * manager. The containers come from one process-wide pool shared by all controllers, and go back
 * to it when they are unregistered. Update gathers ready events from the registered containers
 * into one list, then invokes and disposes each under its own guard.
 */
#include "app/delayed_events/delayed_event_controller.h"

#include <algorithm>
#include <utility>

#include "app/delayed_events/delayed_event_container.h"
#include "app/disposable.h"
#include "app/features/app_node.h"
#include "app/loop/engine_loop_manager.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/process_wide.h"
#include "engine/core/type_builder.h"
#include "foundation/pools/object_pool.h"

namespace mv8k::app {

namespace {
using ContainerObjectPool = foundation::ObjectPool<DelayedEventContainer>;

struct PooledContainers : engine::ProcessWide<PooledContainers> {
    // The second action is what empties a container on its way back to the pool;
    // UnregisterEventContainer does not call Clear itself.
    ContainerObjectPool pool{ContainerObjectPool::Action(),
                             [](DelayedEventContainer& container) { container.Clear(); }};
};

ContainerObjectPool& ContainerPool() {
    return PooledContainers::Instance().pool;
}

template <class F>
void Guarded(const char* where, F&& call) {
    try {
        call();
    } catch (const std::exception& fault) {
        engine::Log::Fault(where, fault);
    }
}
}  // namespace

void DelayedEventController::ResetPool() {
    PooledContainers::Reset();
}

void DelayedEventController::OnConstruct() {
    const auto owner = node();
    _loopManager = owner ? owner->GetComponent<EngineLoopManager>() : nullptr;
    engine::Check(_loopManager != nullptr, "DelayedEventController needs an EngineLoopManager in its node");
    _loopManager->AddUpdatable(*this);
}

void DelayedEventController::OnDeconstruct() {
    if (_loopManager) _loopManager->RemoveUpdatable(*this);
    _loopManager = nullptr;
}

std::shared_ptr<IDelayedEventContainer> DelayedEventController::RegisterEventContainer() {
    auto container = ContainerPool().Get();
    _eventContainers.push_back(container);
    return container;
}

void DelayedEventController::UnregisterEventContainer(std::shared_ptr<IDelayedEventContainer>& container) {
    auto typed = std::dynamic_pointer_cast<DelayedEventContainer>(container);
    // Tested before the reference is emptied, so a container of another kind faults with the
    // caller's reference intact. A null one passes and returns below.
    engine::Check(container == nullptr || typed != nullptr, "Specified cast is not valid.");
    container = nullptr;
    if (!typed) return;
    const auto it = std::ranges::find(_eventContainers, typed);
    // A container unregistered twice through copied references stops here, so it is not released
    // to the pool twice.
    if (it == _eventContainers.end()) return;
    _eventContainers.erase(it);
    ContainerPool().Release(std::move(typed));
}

void DelayedEventController::Update() {
    for (const auto& container : _eventContainers) {
        auto& events = container->events();
        for (std::size_t i = 0; i < events.size();) {
            // isReady runs inside both loops, so it must not register or unregister containers,
            // nor add or remove events in this one.
            if (!events[i].delayedEvent->isReady()) {
                ++i;
                continue;
            }
            _updateEventList.push_back({container, events[i].id, events[i].delayedEvent});
            // The index stays put after an erase: with A, B, C and only B ready, C moves to index
            // 1 and is looked at next.
            events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Taken out before any fires, so a failing action cannot leave them to fire again next frame.
    auto fired = std::exchange(_updateEventList, {});
    for (const auto& entry : fired) {
        Guarded("DelayedEventController.InvokeEvent", [&] { entry.delayedEvent->InvokeEvent(); });
        // Guarded apart from the action, so an event whose action threw is still disposed.
        if (auto* disposable = dynamic_cast<IDisposable*>(entry.delayedEvent.get()))
            Guarded("DelayedEventController.Dispose", [&] { disposable->Dispose(); });
    }
    // Lets go of the events and containers now, instead of holding them until the next update.
    fired.clear();
    if (_updateEventList.empty()) _updateEventList = std::move(fired);  // keeps the capacity
}

void DelayedEventController::Describe(engine::TypeBuilder<DelayedEventController>& type) {
    type.Base<AppComponent>();
}

}  // namespace mv8k::app
