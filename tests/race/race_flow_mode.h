#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "app/packages/app_package_info.h"
#include "engine/assets/assets.h"
#include "engine/assets/scene_content.h"
#include "engine/core/object_store.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "foundation/jobs/callback_job.h"
#include "race/core/race_scene_info.h"
#include "race/core/race_wrapper.h"
#include "race/loader/race_scene_loader.h"
#include "race/manager/race_manager.h"
#include "race_fixture.h"
#include "vehicles/data/character_data.h"
#include "vehicles/data/vehicle_data.h"
#include "vehicles/spawn/vehicles_utils.h"

namespace mv8k::race::testing_race {

// A race mode as the race sees it: loads runs through the race scene loader, reports results, and on a
// crash continues from the checkpoint at once (or opens the fail screen when asked to).
class TestMode : public IRaceWrapper {
public:
    std::shared_ptr<RaceSceneLoader> sceneLoader = std::make_shared<RaceSceneLoader>();
    std::vector<std::string> loadSources;
    std::vector<std::shared_ptr<RaceLocalResult>> results;
    int crashes = 0;
    int exits = 0;
    bool showFailScreen = false;
    bool completeSucceeds = true;
    std::shared_ptr<std::vector<bool>> loads = std::make_shared<std::vector<bool>>();  // each load's result

    TestMode() { sceneLoader->racePackage = app::DBList::GetItem<app::AppPackageInfo>("Race"); }

    // The stats of the bike a new player rides in the game: each starting part gives its main stat a quarter of
    // the stat's maximum, and none of them gives speed.
    static vehicles::VehicleStatContainer StartingStats() {
        vehicles::VehicleStatContainer stats;
        stats.power = stats.jump = stats.controls = stats.amortisation = stats.grip = 0.25f;
        return stats;
    }

    std::shared_ptr<RaceParams> FirstParams() const {
        auto params = std::make_shared<RaceParams>();
        params->sceneInfo = app::DBList::GetItem<RaceSceneInfo>("TestTrack");
        params->canRestart = true;
        auto player = std::make_shared<RacePlayerParams>();
        auto data = std::make_shared<PlayerBaseData>();
        data->vehicle = std::make_shared<vehicles::VehicleData>();
        vehicles::VehiclesUtils::CheckDefaultPartsWithConstructor(*data->vehicle);
        data->vehicle->statContainer = StartingStats();
        auto character = std::make_shared<vehicles::CharacterData>();
        character->info = engine::Assets::Load<vehicles::CharacterInfo>("riders/records/1_characters/Rider");
        character->suitInfo =
            engine::Assets::Load<vehicles::CharacterSuitInfo>("riders/records/2_suits/0_MotocrossSuit");
        character->styleInfo =
            engine::Assets::Load<vehicles::CharacterSuitStyleInfo>("riders/records/3_styles/00_MotocrossRed");
        data->character = character;
        player->playerData = data;
        params->playerParams = player;
        return params;
    }

    // Starts a run as a mode's first start does.
    void Start(std::shared_ptr<RaceParams> params) {
        auto job = LoadRace(std::move(params), {"Start"}, [] {});
        job->Start();
    }

    std::shared_ptr<foundation::IAsyncJob<bool>> LoadRace(std::shared_ptr<RaceParams> params,
                                                          server::TransactionContext context,
                                                          std::function<void()> beforeRaceLoad) override {
        loadSources.push_back(context.source);
        params->raceWrapper = self.lock();
        auto job = std::make_shared<foundation::CallbackJob<int, bool>>();
        std::shared_ptr<RaceSceneLoader> loader = sceneLoader;
        auto record = loads;
        job->Set(0, [loader, params, beforeRaceLoad, record](const int&, std::function<void(bool)> done) {
            beforeRaceLoad();
            auto load = loader->LoadRace(params);
            load->SubscribeCompleted([load, done, record] {
                const bool loaded = load->result();
                record->push_back(loaded);
                load->Dispose();
                done(loaded);
            });
            load->Start();
        });
        return job;
    }

    std::shared_ptr<RaceCompleteJob> Complete(std::shared_ptr<RaceLocalResult> localResult) override {
        results.push_back(localResult);
        using Response = server::ResponseData<std::shared_ptr<RaceResult>>;
        auto job = std::make_shared<foundation::CallbackJob<int, Response>>();
        const bool succeeds = completeSucceeds;
        job->Set(0, [localResult, succeeds](const int&, std::function<void(Response)> done) {
            auto result = std::make_shared<RaceResult>();
            result->localResult = localResult;
            done(succeeds ? Response::Succeed(result) : Response::Failed("refused"));
        });
        return job;
    }

    std::shared_ptr<foundation::IAsyncJob<>> Crash(std::function<void()> onAutoRestart,
                                                   std::function<void()> onShowGui) override {
        ++crashes;
        auto job = std::make_shared<foundation::CallbackJob<int>>();
        const bool gui = showFailScreen;
        job->Set(0, [onAutoRestart, onShowGui, gui](const int&, std::function<void()> done) {
            if (gui)
                onShowGui();
            else
                onAutoRestart();
            done();
        });
        return job;
    }

    // Leaves for an empty scene: the race scene and its package are gone when the job completes.
    std::shared_ptr<foundation::IAsyncJob<>> Exit(RaceExitParams) override {
        ++exits;
        auto job = std::make_shared<foundation::CallbackJob<int>>();
        job->Set(0, [](const int&, std::function<void()> done) {
            auto& manager = engine::SceneManager::Instance();
            engine::Scene& race = manager.activeScene();
            manager.CreateScene("Menu", true);
            manager.UnloadScene(race);
            done();
        });
        return job;
    }

    std::weak_ptr<TestMode> self;
};

// The content builder, with the test's track points put on the level's markers.
// The test track as it stands: its shared gates are the level's track points.
inline bool BuildLevelWithTrackPoints(engine::Scene& scene, const std::function<void(float)>& progress) {
    return engine::SceneContent::BuildNamedScene(scene, progress);
}

// The test track with its start gate taken away.
inline bool BuildLevelWithoutStart(engine::Scene& scene, const std::function<void(float)>& progress) {
    if (!engine::SceneContent::BuildNamedScene(scene, progress)) return false;
    for (engine::SceneObject* root : scene.roots())
        if (auto* start = root->transform().Find("Start"))
            engine::ObjectStore::Instance().DestroyImmediate(start->sceneObject());
    return true;
}

// A race test with a test mode that loads races and the means to wait for each run to start.
class RaceRunTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        mode = std::make_shared<TestMode>();
        mode->self = mode;
    }
    void TearDown() override {
        engine::Input::Instance().ReleaseAll();
        mode = nullptr;
        RaceTest::TearDown();
    }
    std::shared_ptr<RaceManager> Manager() const { return app::AppComponentRegistry::Get<RaceManager>(); }
    // Steps until a race manager other than `previous` has started its run.
    std::shared_ptr<RaceManager> AwaitRun(const std::shared_ptr<RaceManager>& previous = nullptr) {
        RunUntil(
            [&] {
                auto manager = Manager();
                return manager && manager != previous && manager->isInitialized();
            },
            5);
        auto manager = Manager();
        return manager != previous ? manager : nullptr;
    }
    // The same, then three frames more, so that the run's screens have opened.
    std::shared_ptr<RaceManager> AwaitShownRun(const std::shared_ptr<RaceManager>& previous = nullptr) {
        auto run = AwaitRun(previous);
        Step(3);
        return run;
    }

    std::shared_ptr<TestMode> mode;
};

}  // namespace mv8k::race::testing_race
