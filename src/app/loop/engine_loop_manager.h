#pragma once

#include <cstdint>
#include <vector>

#include "app/components/app_component.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::app {

class IUpdatable;
class RoutineContainer;
class EngineLoopManager;

// The hidden behaviour of a loop manager; enabled only while something is registered with it.
class EngineHandler : public engine::SceneBehaviour {
public:
    void OnUpdate() override;

    static void Describe(engine::TypeBuilder<EngineHandler>& type);

    EngineLoopManager* loopManager = nullptr;  // cleared when the manager is deconstructed
};

// The per-frame loop of one package: calls Update on its updatables in registration order, each frame, and
// makes routine containers for its components. Updatables register in their OnConstruct and unregister in
// their OnDeconstruct; the manager does not own them.
class EngineLoopManager : public AppComponent {
public:
    ~EngineLoopManager() override;

    // Duplicates are allowed and are then updated twice a frame.
    void AddUpdatable(IUpdatable& updatable);
    // Removes the first registration.
    void RemoveUpdatable(IUpdatable& updatable);
    // A new container under the handler's object; an unset handle before construction.
    engine::Handle<RoutineContainer> CreateRoutineContainer();

    int32_t managerId() const { return _managerId; }
    const engine::Handle<EngineHandler>& engineHandler() const { return _engineHandler; }
    std::size_t updatableCount() const { return _updatables.size(); }

    // Restarts the numbering of the handlers' objects, which counts the managers constructed since the start.
    static void ResetCount();

    static void Describe(engine::TypeBuilder<EngineLoopManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    friend class EngineHandler;

    void RefreshEngineHandler();
    void Update();

    int32_t _managerId = 0;
    int32_t _routineContainerIndex = 0;
    engine::Handle<EngineHandler> _engineHandler;
    std::vector<IUpdatable*> _updatables;
};

}  // namespace mv8k::app
