#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/components/app_component.h"
#include "app/scenes/scene_info.h"
#include "forms/screens/ui_helper_map.h"
#include "foundation/jobs/async_job_utils.h"
#include "modes/quick/quick_race_api.h"
#include "modes/quick/quick_race_feature.h"
#include "modes/quick/quick_race_manager.h"
#include "modes/quick/quick_race_ui_map.h"
#include "modes_fixture.h"
#include "race/core/race_wrapper.h"

namespace mv8k::modes {

// Starts "races" without a scene: counts them and answers as told.
class FakeRaceSceneLoader final : public app::AppComponent, public race::IRaceSceneLoader {
public:
    bool loads = true;
    std::vector<std::shared_ptr<race::RaceParams>> started;

    std::shared_ptr<foundation::IAsyncJob<bool>> LoadRace(std::shared_ptr<race::RaceParams> raceParams) override {
        return foundation::AsyncJobUtils::JobFromAction<bool>([this, raceParams] {
            started.push_back(raceParams);
            return loads;
        });
    }
};

// The quick race's server as a test tells it to answer; every call is counted by its command.
class FakeQuickRaceApi final : public app::AppComponent, public IQuickRaceApi {
public:
    using StartResponse = server::ResponseData<QuickRaceStartResultData>;
    using RaceResponse = server::ResponseData<std::shared_ptr<race::RaceResult>>;

    // Parameters of a start reply that names a level.
    static std::shared_ptr<race::RaceParams> Ridable() {
        auto params = std::make_shared<race::RaceParams>();
        params->sceneInfo = std::make_shared<app::SceneInfo>();
        return params;
    }

    std::vector<std::string> calls;
    std::function<StartResponse()> startReply = [] { return StartResponse::Succeed({Ridable()}); };
    bool resultSucceeds = true;
    bool bonusSucceeds = true;
    std::vector<std::shared_ptr<race::RaceLocalResult>> results;

    void Clear() override {}
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput&, QuickRaceManager&) override {
        return foundation::AsyncJobUtils::JobFromAction<bool>([] { return true; });
    }
    std::shared_ptr<foundation::IAsyncJob<server::ResponseData<QuickRaceJoinResultData>>> Join() override {
        calls.push_back("join");
        return foundation::AsyncJobUtils::JobFromAction<server::ResponseData<QuickRaceJoinResultData>>(
            [] { return server::ResponseData<QuickRaceJoinResultData>::Succeed({}); });
    }
    std::shared_ptr<foundation::IAsyncJob<StartResponse>> StartRace() override {
        calls.push_back("start");
        return foundation::AsyncJobUtils::JobFromAction<StartResponse>(startReply);
    }
    std::shared_ptr<race::RaceCompleteJob> CompleteRace(std::shared_ptr<race::RaceLocalResult> result) override {
        return Result("complete", std::move(result));
    }
    std::shared_ptr<race::RaceCompleteJob> AbandonRace(std::shared_ptr<race::RaceLocalResult> result) override {
        return Result("abandon", std::move(result));
    }
    // Answers only when `Answer` is called, so that a test can tap while the request runs.
    std::shared_ptr<foundation::IAsyncJob<bool>> ApplyFinishBonus(const std::string& actionId) override {
        calls.push_back("applyBonus " + actionId);
        return foundation::AsyncJobUtils::JobFromAction<bool>(
            [this](std::function<void(bool)> done) { pendingBonus = std::move(done); });
    }
    void AnswerBonus() {
        if (auto done = std::exchange(pendingBonus, nullptr)) done(bonusSucceeds);
    }

    std::function<void(bool)> pendingBonus;

private:
    std::shared_ptr<race::RaceCompleteJob> Result(const char* command, std::shared_ptr<race::RaceLocalResult> result) {
        calls.push_back(command);
        results.push_back(result);
        const bool succeeds = resultSucceeds;
        return foundation::AsyncJobUtils::JobFromAction<RaceResponse>(
            [succeeds] { return succeeds ? RaceResponse::Succeed(nullptr) : RaceResponse::Failed("down"); });
    }
};

// The quick race's manager over a fake API, without its items and actions.
class FakeQuickRaceFeature final : public app::AssetFeature {
public:
    explicit FakeQuickRaceFeature(std::shared_ptr<FakeQuickRaceApi> api) : _api(std::move(api)) {}

protected:
    void OnConstruct() override {
        AddComponent(_api);
        AddComponent(std::make_shared<QuickRaceManager>());
    }

private:
    std::shared_ptr<FakeQuickRaceApi> _api;
};

// The meta package with the race-meta core and the quick race, a fake scene loader in the registry.
class QuickRaceFixture : public ModesFixture {
protected:
    // With `api`, the manager talks to it instead of the server (and no item or action is registered).
    void BootQuickRace(std::shared_ptr<FakeQuickRaceApi> api = nullptr) {
        BootModes({quickUIMap, meta::Record<forms::UIHelperMap>("UIHelperMap")});  // no screens: shows nothing
        quickNode = app::AppNode::CreateNode("QuickRace");
        if (api)
            quickNode->AddFeature(std::make_shared<FakeQuickRaceFeature>(std::move(api)));
        else
            quickNode->AddFeature(std::make_shared<QuickRaceFeature>());
        quickNode->Construct();
        app::AppComponentRegistry::AddComponent(sceneLoader);
    }
    void TearDown() override {
        app::AppComponentRegistry::RemoveComponent(sceneLoader.get());
        if (quickNode) quickNode->Deconstruct();
        quickNode = nullptr;
        ModesFixture::TearDown();
    }

    std::shared_ptr<QuickRaceUIMap> quickUIMap = meta::Record<QuickRaceUIMap>("QuickRaceUIMap");
    std::shared_ptr<FakeRaceSceneLoader> sceneLoader = std::make_shared<FakeRaceSceneLoader>();
    std::shared_ptr<app::AppNode> quickNode;
};

}  // namespace mv8k::modes
