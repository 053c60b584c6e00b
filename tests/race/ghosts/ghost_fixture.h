#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/features/app_node.h"
#include "app/loop/engine_loop_manager.h"
#include "engine/core/object_store.h"
#include "engine/scene/time.h"
#include "race/ghosts/ghost_manager.h"
#include "race/ghosts/ghost_race_host.h"
#include "race/objects/track_points.h"
#include "vehicles/bike_fixture.h"
#include "vehicles/data/character_data.h"

namespace mv8k::race {

// The race as far as ghosts see it: a clock that runs from the start, a start and a finish point, and
// opponents' bikes built by the test.
class FakeRace : public app::AppComponent, public IGhostRaceHost {
public:
    float timer() const override { return started ? engine::Time::time() - startTime + resumedAt : 0; }
    glm::vec3 startPointPosition() const override { return start; }
    RideFinishPoint* finishPoint() const override { return finish.TryGet(); }
    GhostRacerBike AddGhostPlayer(const GhostOpponent& opponent) override {
        ++spawned;
        return spawn ? spawn(opponent) : GhostRacerBike{};
    }

    void Start() {
        started = true;
        startTime = engine::Time::time();
        raceStarted();
    }

    bool started = false;
    float startTime = 0;
    float resumedAt = 0;  // race time at which a resumed run starts
    glm::vec3 start{0};
    engine::Handle<RideFinishPoint> finish;
    std::function<GhostRacerBike(const GhostOpponent&)> spawn;
    int spawned = 0;
};

// A race package node with its loop, the fake race and a ghost manager.
class GhostTest : public vehicles::BikeTest {
protected:
    void TearDown() override {
        if (manager) manager->Deconstruct();
        manager = nullptr;
        race = nullptr;
        loop = nullptr;
        node = nullptr;
        vehicles::BikeTest::TearDown();
    }

    void MakePackage() {
        node = app::AppNode::CreateNode("Race");
        loop = std::make_shared<app::EngineLoopManager>();
        race = std::make_shared<FakeRace>();
        manager = std::make_shared<GhostManager>();
        for (const std::shared_ptr<app::IAppComponent>& component :
             std::vector<std::shared_ptr<app::IAppComponent>>{loop, race, manager}) {
            node->AddComponent(component);
            component->SetNode(node);
            component->Construct();
        }
    }

    // A finish point with its ghost target at z.
    void Finish(float z) {
        auto& object = engine::SceneObject::Create("Finish");
        object.transform().SetPosition({0, 0, z});
        auto& target = engine::SceneObject::Create("Target", &object.transform());
        target.transform().SetLocalPosition({0, 0.5f, 2});
        auto& point = object.AddComponent<RideFinishPoint>();
        point.finishTarget = &target.transform();
        race->finish = &point;
    }

    static GhostOpponent Opponent(std::string record) {
        GhostOpponent opponent;
        opponent.vehicleData = std::make_shared<vehicles::VehicleData>();
        opponent.characterData = std::make_shared<vehicles::CharacterData>();
        opponent.ghostRecord = std::move(record);
        return opponent;
    }

    std::shared_ptr<app::AppNode> node;
    std::shared_ptr<app::EngineLoopManager> loop;
    std::shared_ptr<FakeRace> race;
    std::shared_ptr<GhostManager> manager;
};

}  // namespace mv8k::race
