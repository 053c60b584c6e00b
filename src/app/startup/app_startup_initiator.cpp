/*
 * Connects a scene object's life cycle to an AppStartupProcess. The steps written in the scene are
 * converted to process steps in one go and handed over; from then on the process does the work,
 * and this class forwards its changes while enabled and stops it if destroyed midway.
 */
#include "app/startup/app_startup_initiator.h"

#include "app/startup/app_init_provider.h"
#include "engine/core/fault.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"

namespace mv8k::app {

namespace {
// An engine object as provider is held without ownership; the engine keeps it.
std::shared_ptr<IAppInitProvider> ToProvider(const engine::Value& initializer) {
    // No initializer is not a fault here: the process logs the missing provider and moves on to
    // the next step.
    if (initializer.isNull()) return nullptr;
    auto* provider = initializer.AsObject<IAppInitProvider>();
    engine::Check(provider != nullptr, "Specified cast is not valid.");
    if (auto shared = initializer.AsShared<IAppInitProvider>()) return shared;
    // Sharing with an empty owner gives a pointer that is not null yet never deletes the provider.
    return std::shared_ptr<IAppInitProvider>(std::shared_ptr<void>(), provider);
}
}  // namespace

bool AppStartupInitiator::StartInitialization() {
    // Copied once at the start, so a later change of logs does not reach the running process.
    _startupProcess->logs = logs;
    std::vector<AppStartupProcess::InitializationStep> processSteps;
    processSteps.reserve(steps.size());
    for (const auto& step : steps) {
        if (!step) {
            // A null entry keeps its place and counts with weight 1 towards the progress.
            processSteps.push_back({"Step", 1, nullptr});
            continue;
        }
        processSteps.push_back({step->name, step->weight, ToProvider(step->initializer)});
    }
    // By now each initializer has been converted, so a failed cast above leaves the process in
    // state None.
    return _startupProcess->StartInitialization(*this, std::move(processSteps));
}

void AppStartupInitiator::OnEnabled() {
    _forwarding = _startupProcess->changed.Subscribe([this] { MarkAsChanged(); });
}

void AppStartupInitiator::OnDisabled() {
    _forwarding.End();
}

void AppStartupInitiator::OnStart() {
    sceneObject().KeepAcrossScenes();
    // Someone may have called StartInitialization before the first frame; a second start would log
    // an error.
    if (autoStart && state() == StartupState::None) StartInitialization();
}

void AppStartupInitiator::OnDestroyed() {
    if (state() == StartupState::Initializing) _startupProcess->Stop();
}

void AppStartupInitiator::InitializationStep::Describe(engine::TypeBuilder<InitializationStep>& type) {
    type.Field("name", &InitializationStep::name)
        .Field("weight", &InitializationStep::weight)
        .Field("initializer", &InitializationStep::initializer);
}

void AppStartupInitiator::Describe(engine::TypeBuilder<AppStartupInitiator>& type) {
    type.Base<engine::SceneBehaviour>()
        .Base<foundation::IChangeable>()
        .Field("autoStart", &AppStartupInitiator::autoStart)
        .Field("logs", &AppStartupInitiator::logs)
        .Field("steps", &AppStartupInitiator::steps)
        .Property("state", &AppStartupInitiator::state)
        .Property("initializationProgress", &AppStartupInitiator::initializationProgress);
}

}  // namespace mv8k::app
