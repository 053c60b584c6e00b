/*
 * Ties the application core's C++ types to the names they are reflected under, and clears the
 * core's process-wide state. Both functions finish by handing over to the data layer's
 * counterpart, RegisterDataTypes or ResetDataState, so a caller needs just the one call for both
 * layers.
 */
#include "app/register_types.h"

#include "app/app_events/app_event_provider.h"
#include "app/components/app_component.h"
#include "app/components/app_component_changes.h"
#include "app/components/app_component_registry.h"
#include "app/components/base_app_component.h"
#include "app/db/register_data_types.h"
#include "app/delayed_events/delayed_event_controller.h"
#include "app/delayed_events/timer_delayed_event.h"
#include "app/events/game_events_registry.h"
#include "app/features/app_nodes.h"
#include "app/features/asset_feature.h"
#include "app/features/scene_behaviour_feature.h"
#include "app/loop/core_feature.h"
#include "app/loop/engine_loop_manager.h"
#include "app/loop/routine_container.h"
#include "app/startup/app_init_provider.h"
#include "app/startup/app_startup_initiator.h"
#include "engine/core/type_builder.h"

namespace mv8k::app {

void RegisterTypes() {
    auto& types = engine::Types();
    // The strings are the names by which content refers to these types, so they must stay as they
    // are when a C++ class is renamed or moved. The second argument is given separately because it
    // does not always equal the first without its last part, as this line shows.
    types.Add<AppComponent>("Velmora.AppComponents.AppComponent", "Velmora.App");
    types.Add<BaseAppComponent>("Velmora.AppComponents.BaseAppComponent", "Velmora.App");
    types.Add<AssetFeature>("Velmora.App.AssetFeature", "Velmora.App");
    types.Add<SceneBehaviourFeature>("Velmora.App.SceneBehaviourFeature", "Velmora.App");
    types.Add<CoreFeature>("MV8K.Core.CoreInitializer.CoreFeature", "MV8K.Core");
    types.Add<EngineLoopManager>("MV8K.Core.EngineLoop.EngineLoopManager", "MV8K.Core");
    types.Add<EngineHandler>("MV8K.Core.EngineLoop.EngineHandler", "MV8K.Core");
    types.Add<RoutineContainer>("MV8K.Core.EngineLoop.RoutineContainer", "MV8K.Core");
    types.Add<AppEventProvider>("MV8K.Core.AppEvents.AppEventProvider", "MV8K.Core");
    types.Add<DelayedEventController>("MV8K.Core.DelayedEvents.DelayedEventController", "MV8K.Core");
    types.Add<IAppInitProvider>("Velmora.App.Startup.IAppInitProvider", "Velmora.App");
    // Each further pair of parentheses adds one name and its value; a new StartupState value needs
    // its own pair to be known by name.
    types.AddEnum<StartupState>("Velmora.App.Startup.StartupState", "Velmora.App")("None", StartupState::None)(
        "Initializing", StartupState::Initializing)("Initialized", StartupState::Initialized);
    types.Add<AppStartupInitiator::InitializationStep>("Velmora.App.Startup.InitializationStep", "Velmora.App");
    types.Add<AppStartupInitiator>("Velmora.App.Startup.AppStartupInitiator", "Velmora.App");
    RegisterDataTypes();
}

// A new process-wide registry, pool or counter in the core needs its reset added here, or its
// contents carry over into the next boot in the same process.
void ResetState() {
    AppComponentRegistry::Reset();
    AppComponentChanges::Reset();
    AppNodes::Reset();
    EngineLoopManager::ResetCount();
    DelayedEventController::ResetPool();
    TimerDelayedEvent::ResetPool();
    GameEventsRegistry::Reset();
    ResetDataState();
}

}  // namespace mv8k::app
