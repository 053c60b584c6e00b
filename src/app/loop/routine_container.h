#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::app {

// Runs, tracks by id and stops frame-stepped routines for its owner.
class IRoutineContainer {
public:
    virtual ~IRoutineContainer() = default;
    virtual void StopAll() = 0;
    // Starts the routine, whose first step runs inside this call. Ids count from 0 and are never reused.
    virtual int32_t StartNew(engine::Routine routine) = 0;
    virtual void Stop(int32_t id) = 0;
    // From StartNew until the routine ends or is stopped.
    virtual bool IsRunning(int32_t id) const = 0;
    // Stops everything and destroys the container's object; nothing when it is already going.
    virtual void Destroy() = 0;
};

// A hidden scene object that runs the routines of a component. Its owner makes it in OnConstruct (through
// its loop manager) and destroys it in OnDeconstruct; the handle reads as dead once its loop manager went.
class RoutineContainer : public engine::SceneBehaviour, public IRoutineContainer {
public:
    void StopAll() override;
    int32_t StartNew(engine::Routine routine) override;
    void Stop(int32_t id) override;
    bool IsRunning(int32_t id) const override;
    void Destroy() override;

    static void Describe(engine::TypeBuilder<RoutineContainer>& type);

private:
    struct RoutineData {
        int32_t id;
        engine::RoutineHandle routine;
    };

    static engine::Routine C_Routine(engine::Handle<RoutineContainer> container, engine::Routine routine, int32_t id);
    void RemoveRoutine(int32_t id);

    std::vector<RoutineData> _routines;
    int32_t _routineIndex = 0;
};

}  // namespace mv8k::app
