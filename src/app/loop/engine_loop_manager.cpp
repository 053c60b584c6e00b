/*
 * Drives registered updatables through a hidden scene object. Construction creates that object
 * with a handler that points back at the manager; the engine updates the handler, which forwards
 * to the manager's Update. Registration, removal and construction end in RefreshEngineHandler, so
 * an empty list costs no frame call. The handler is reached through a handle that is tested before
 * use.
 */
#include "app/loop/engine_loop_manager.h"

#include <algorithm>
#include <string>

#include "app/features/app_node.h"
#include "app/loop/routine_container.h"
#include "app/loop/updatable.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/process_wide.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "foundation/scene/transform_utils.h"

namespace mv8k::app {

namespace {
struct ManagerCount : engine::ProcessWide<ManagerCount> {
    int32_t constructed = 0;
};

int32_t& ManagerIndex() {
    return ManagerCount::Instance().constructed;
}
}  // namespace

void EngineHandler::OnUpdate() {
    if (loopManager) loopManager->Update();
}

void EngineHandler::Describe(engine::TypeBuilder<EngineHandler>& type) {
    type.Base<engine::SceneBehaviour>();
}

// A manager dropped without its teardown leaves its handler idle rather than pointing at nothing.
EngineLoopManager::~EngineLoopManager() {
    if (auto* handler = _engineHandler.TryGet()) handler->loopManager = nullptr;
}

void EngineLoopManager::ResetCount() {
    ManagerCount::Reset();
}

void EngineLoopManager::OnConstruct() {
    _managerId = ManagerIndex()++;
    // The id is the count before the increment and the name uses the count after it: the first
    // manager gets id 0 and the object "EngineHandler#1".
    auto& object = engine::SceneObject::Create("EngineHandler#" + std::to_string(ManagerIndex()));
    const auto owner = node();
    if (owner && owner->root()) {
        object.transform().SetParent(&*owner->root(), true);
    } else {
        // Without a node root there is no parent to live under, so the object itself has to
        // outlast scene changes.
        object.KeepAcrossScenes();
    }
    auto& handler = object.AddComponent<EngineHandler>();
    handler.loopManager = this;
    // Off by default; the refresh below turns it on again if updatables were registered before
    // construction.
    handler.SetEnabled(false);
    _engineHandler = engine::Handle<EngineHandler>(handler);
    RefreshEngineHandler();
}

void EngineLoopManager::OnDeconstruct() {
    if (auto* handler = _engineHandler.TryGet()) {
        // Cleared before the destruction is requested, so an OnUpdate that still reaches the
        // handler does nothing.
        handler->loopManager = nullptr;
        engine::ObjectStore::Instance().Destroy(handler->sceneObject());
    }
    _managerId = 0;
    _engineHandler.Reset();
}

void EngineLoopManager::AddUpdatable(IUpdatable& updatable) {
    _updatables.push_back(&updatable);
    RefreshEngineHandler();
}

void EngineLoopManager::RemoveUpdatable(IUpdatable& updatable) {
    if (auto it = std::ranges::find(_updatables, &updatable); it != _updatables.end()) _updatables.erase(it);
    RefreshEngineHandler();
}

void EngineLoopManager::RefreshEngineHandler() {
    if (auto* handler = _engineHandler.TryGet()) handler->SetEnabled(!_updatables.empty());
}

// By index over the live list: an updatable added now runs in this pass; one that removes itself or an
// earlier one makes the next one wait for the next frame.
void EngineLoopManager::Update() {
    // With A, B, C registered, A removing itself moves B to index 0 while i goes on to 1, so C
    // runs and B is passed over in this frame.
    for (std::size_t i = 0; i < _updatables.size(); ++i) {
        // Caught per updatable, so that one fault does not cost the others their update.
        try {
            _updatables[i]->Update();
        } catch (const std::exception& fault) {
            engine::Log::Fault("EngineLoopManager.Update", fault);
        }
    }
}

engine::Handle<RoutineContainer> EngineLoopManager::CreateRoutineContainer() {
    auto* handler = _engineHandler.TryGet();
    if (!handler) return {};
    const int32_t number = _routineContainerIndex++;
    auto& object = engine::SceneObject::Create("IRoutineContainer#" + std::to_string(number));
    foundation::TransformUtils::ResetPRS(object.transform(), &handler->transform());
    return engine::Handle<RoutineContainer>(object.AddComponent<RoutineContainer>());
}

void EngineLoopManager::Describe(engine::TypeBuilder<EngineLoopManager>& type) {
    type.Base<AppComponent>();
}

}  // namespace mv8k::app
