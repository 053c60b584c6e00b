/*
 * Passes the engine's pause and quit calls on to the handlers found in the component registry.
 * Both go through one loop that differs only in the handler interface and the call made on it.
 */
#include "app/app_events/app_event_provider.h"

#include "app/app_events/application_handlers.h"
#include "app/components/app_component_registry.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"

namespace mv8k::app {

namespace {
template <class T, class F>
void TellAll(const char* where, F&& call) {
    // The loop holds its own snapshot, so a handler may register or remove components without
    // disturbing the iteration.
    for (const auto& handler : AppComponentRegistry::GetAll<T>()) {
        try {
            call(*handler);
        } catch (const std::exception& fault) {
            engine::Log::Fault(where, fault);
        }
    }
}
}  // namespace

void AppEventProvider::OnApplicationPause(bool paused) {
    TellAll<IApplicationPauseHandler>(
        "OnApplicationPause", [paused](IApplicationPauseHandler& handler) { handler.OnApplicationPause(paused); });
}

void AppEventProvider::OnApplicationQuit() {
    TellAll<IApplicationQuitHandler>("OnApplicationQuit",
                                     [](IApplicationQuitHandler& handler) { handler.OnApplicationQuit(); });
}

void AppEventProvider::Describe(engine::TypeBuilder<AppEventProvider>& type) {
    type.Base<BaseAppComponent>();
}

}  // namespace mv8k::app
