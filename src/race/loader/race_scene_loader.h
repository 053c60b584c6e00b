#pragma once

#include <memory>

#include "app/components/app_component.h"
#include "foundation/jobs/async_job.h"
#include "race/core/race_wrapper.h"

namespace mv8k::app {
class AppPackageInfo;
}

namespace mv8k::race {

// Loads the level scene, builds the race package in it, then hands the params to the new race manager and
// starts the race. False when the scene does not load or the level cannot be raced.
class RaceSceneLoadJob final : public foundation::AsyncJob<bool> {
public:
    // Builds the race package into the freshly loaded scene, before its views are set up.
    class ScenePreConstructJob final : public foundation::AsyncJob<> {
    public:
        std::shared_ptr<app::AppPackageInfo> racePackage;

    protected:
        bool StartJob() override;
        void OnDispose() override { racePackage = nullptr; }
    };

    std::shared_ptr<app::AppPackageInfo> racePackage;
    std::shared_ptr<RaceParams> raceParams;

protected:
    bool StartJob() override;
    void OnDispose() override;

private:
    void OnSceneLoaded(bool loaded);

    std::shared_ptr<foundation::IAsyncJob<bool>> _sceneJob;
};

// Hands the modes a load job for a race, with the race package it builds.
class RaceSceneLoader : public app::AppComponent, public IRaceSceneLoader {
public:
    std::shared_ptr<app::AppPackageInfo> racePackage;

    std::shared_ptr<foundation::IAsyncJob<bool>> LoadRace(std::shared_ptr<RaceParams> raceParams) override;

    static void Describe(engine::TypeBuilder<RaceSceneLoader>& type);
};

// Adjusts the loaded race scene: directional lights of root objects leave out the interface layers, and
// every active body interpolates.
class RaceSceneManager : public app::AppComponent {
public:
    static void Describe(engine::TypeBuilder<RaceSceneManager>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::race
