#include "modes/road/default_race_handlers.h"

#include "app/components/app_component_registry.h"
#include "engine/core/log.h"
#include "forms/screens/ui_helper_utils.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/jobs/async_job_utils.h"

namespace mv8k::modes {

bool DefaultRaceExit::ExitJob::StartJob() {
    forms::UIHelperUtils::ShowTransitionScreen(Guard([this] { LoadMenu(); }));
    return true;
}

void DefaultRaceExit::ExitJob::LoadMenu() {
    forms::UIHelperUtils::CloseAllBaseForms();  // the race's screens; the menu load opens the menu's
    auto loader = app::AppComponentRegistry::Get<meta::IMenuLoader>();
    if (!loader) {
        engine::Log::Error("No menu loader to leave the race");
        Finish();
        return;
    }
    auto job = loader->CrateSceneLoadingJob(MENU_SOURCE, menuLoaderExtension);
    _jobCollection.Add(job);
    foundation::AsyncJobUtils::Start(job, Guard([this] { Finish(); }));
}

void DefaultRaceExit::ExitJob::Finish() {
    forms::UIHelperUtils::HideTransitionScreen(nullptr);
    OnCompleted();
}

void DefaultRaceExit::ExitJob::OnDispose() {
    _jobCollection.Dispose();
    menuLoaderExtension = nullptr;
}

std::shared_ptr<foundation::IAsyncJob<>> DefaultRaceExit::Exit(race::RaceExitParams) {
    auto job = foundation::AsyncJobPool::Get<ExitJob>();
    job->menuLoaderExtension = menuLoaderExtension;
    return job;
}

std::shared_ptr<foundation::IAsyncJob<>> DefaultRaceCrash::Crash(std::function<void()> onAutoRestart,
                                                                 std::function<void()>) {
    return foundation::AsyncJobUtils::JobFromAction([onAutoRestart = std::move(onAutoRestart)] {
        if (auto restart = onAutoRestart) restart();
    });
}

}  // namespace mv8k::modes
