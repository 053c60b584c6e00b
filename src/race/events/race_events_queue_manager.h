#pragma once

#include <deque>
#include <memory>

#include "app/components/app_component.h"
#include "app/events/game_events_registry.h"
#include "app/loop/updatable.h"
#include "foundation/pools/object_pool.h"

namespace mv8k::app {
class EngineLoopManager;
}

namespace mv8k::race {

// A deferred event: raised on the bus by Launch, then handed back by Dispose.
class EventLauncherBase {
public:
    virtual ~EventLauncherBase() = default;
    virtual void Launch() = 0;
    virtual void Dispose() = 0;
};

// One event structure waiting for the next frame. Launchers are pooled per event type for the process.
template <app::GameEvent T>
class GameEventLauncher final : public EventLauncherBase, public std::enable_shared_from_this<GameEventLauncher<T>> {
public:
    T gameEventData{};

    static std::shared_ptr<GameEventLauncher> GetFromPool() { return Pool().Get(); }
    static foundation::ObjectPool<GameEventLauncher>& Pool() {
        static foundation::ObjectPool<GameEventLauncher> pool({},
                                                              [](GameEventLauncher& launcher) { launcher.Reset(); });
        return pool;
    }

    void Launch() override { app::GameEventsRegistry::Invoke(gameEventData); }
    void Reset() { gameEventData = T{}; }
    void Dispose() override { Pool().Release(this->shared_from_this()); }
};

// Holds events that arise inside physics steps and raises them, oldest first, in its next frame update.
class RaceEventsQueueManager : public app::AppComponent, public app::IUpdatable {
public:
    template <app::GameEvent T>
    void AddGameEvent(T eventData) {
        auto launcher = GameEventLauncher<T>::GetFromPool();
        launcher->gameEventData = std::move(eventData);
        AddEventLauncher(std::move(launcher));
    }
    void AddEventLauncher(std::shared_ptr<EventLauncherBase> launcher);
    std::size_t queuedCount() const { return _launchers.size(); }

    void Update() override;

    static void Describe(engine::TypeBuilder<RaceEventsQueueManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::shared_ptr<app::EngineLoopManager> _loopManager;
    std::deque<std::shared_ptr<EventLauncherBase>> _launchers;
};

}  // namespace mv8k::race
