#include "modes/road/default_race_handlers.h"

#include "app/components/app_component_registry.h"
#include "engine/core/log.h"
#include "engine/scene/engine_loop.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_layer.h"
#include "forms/screens/ui_helper_utils.h"
#include "forms/screens/ui_map_utils.h"
#include "foundation/jobs/async_job_pool.h"
#include "foundation/jobs/async_job_utils.h"
#include "race/screens/race_ui_manager.h"
#include "race/screens/race_ui_map.h"

namespace mv8k::modes {

namespace {

// The interface outlives the race scene: the race's layer and the screens over it close as the race is left,
// and the menu load opens the menu's.
void CloseRaceScreens() {
    auto ui = app::AppComponentRegistry::Get<race::RaceUIManager>();
    auto start = ui ? forms::UIMapUtils::Screen(ui->uiMap(), &race::RaceUIMap::startScreenReference) : nullptr;
    if (forms::IGUILayer* layer = start ? forms::GUIFormManagerUtils::LayerOf(start.get()) : nullptr)
        layer->CloseAllForms();
    forms::UIHelperUtils::CloseAllBaseForms();
}

}  // namespace

bool DefaultRaceExit::ExitJob::StartJob() {
    // A race left while the game quits (its report cancelled by the stopping action queue) has no menu to go back
    // to: the menu loader is already gone, and the teardown takes the screens.
    if (engine::EngineLoop::Instance().isQuitting()) {
        OnCompleted();
        return true;
    }
    forms::UIHelperUtils::ShowTransitionScreen(Guard([this] { LoadMenu(); }));
    return true;
}

void DefaultRaceExit::ExitJob::LoadMenu() {
    CloseRaceScreens();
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
