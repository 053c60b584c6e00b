#pragma once

#include <functional>
#include <memory>

#include "app/jobs/async_job_collection.h"
#include "foundation/jobs/async_job.h"
#include "meta/core/menu_loader_interfaces.h"
#include "race/core/race_wrapper.h"

namespace mv8k::modes {

// Leaves a race for the menu: the transition screen, the menu load with the source "race" and the mode's
// extension, the transition screen hidden.
class DefaultRaceExit final : public race::IRaceExit {
public:
    class ExitJob final : public foundation::AsyncJob<> {
    public:
        std::shared_ptr<meta::IMenuLoaderExtension> menuLoaderExtension;

    protected:
        bool StartJob() override;
        void OnDispose() override;

    private:
        void LoadMenu();
        void Finish();

        app::AsyncJobCollection _jobCollection;
    };

    static constexpr const char* MENU_SOURCE = "race";

    std::shared_ptr<meta::IMenuLoaderExtension> menuLoaderExtension;  // null for none

    std::shared_ptr<foundation::IAsyncJob<>> Exit(race::RaceExitParams exitParams) override;
};

// Every crash restarts the run at once from its last checkpoint; the fail screen never opens.
class DefaultRaceCrash final : public race::IRaceCrash {
public:
    std::shared_ptr<foundation::IAsyncJob<>> Crash(std::function<void()> onAutoRestart,
                                                   std::function<void()> onShowGui) override;
};

}  // namespace mv8k::modes
