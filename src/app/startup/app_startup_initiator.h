#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/startup/app_startup_process.h"
#include "engine/core/event.h"
#include "engine/core/value.h"
#include "engine/scene/scene_behaviour.h"
#include "foundation/change/changeable.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::app {

// The boot scene's start-up: at its first frame it keeps its object across scene loads and runs its steps,
// in order, through an AppStartupProcess, whose `changed` it passes on while enabled.
class AppStartupInitiator : public engine::SceneBehaviour, public foundation::IChangeable {
public:
    // One step as the scene writes it.
    struct InitializationStep {
        std::string name = "Step";
        float weight = 1;
        engine::Value initializer;  // an IAppInitProvider; none leaves the step without one

        static void Describe(engine::TypeBuilder<InitializationStep>& type);
    };

    // False when the process had started before. An initializer that is no IAppInitProvider is a fault, and
    // nothing starts.
    bool StartInitialization();

    StartupState state() const { return _startupProcess->state(); }
    float initializationProgress() const { return _startupProcess->initializationProgress(); }
    std::shared_ptr<const AppStartupProcess> process() const { return _startupProcess; }

    bool autoStart = true;
    bool logs = false;
    std::vector<std::shared_ptr<InitializationStep>> steps;

    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    static void Describe(engine::TypeBuilder<AppStartupInitiator>& type);

private:
    std::shared_ptr<AppStartupProcess> _startupProcess = std::make_shared<AppStartupProcess>();
    engine::Subscription _forwarding;
};

}  // namespace mv8k::app
