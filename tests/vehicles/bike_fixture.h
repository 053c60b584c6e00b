#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "app/db/db_list.h"
#include "app/events/game_events_registry.h"
#include "app/register_types.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_file.h"
#include "engine/audio/audio_assets.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/random.h"
#include "engine/core/time/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_assets.h"
#include "engine/physics/physics_loop.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/register_types.h"
#include "engine/render/render_assets.h"
#include "engine/reset.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "forms/rendering/camera_render_request.h"
#include "uikit/sound/sfx_scheme.h"
#include "vehicles/data/vehicle_data.h"
#include "vehicles/physics/moto_dynamic.h"
#include "vehicles/physics/moto_wheel.h"
#include "vehicles/register_types.h"
#include "vehicles/spawn/vehicle_physics_root.h"
#include "vehicles/spawn/vehicles_spawn_utils.h"
#include "vehicles/spawn/vehicles_utils.h"

namespace mv8k::vehicles {

namespace Layers = forms::SceneObjectLayers;

// The first transform of that name in the hierarchy, depth first.
inline engine::Transform* FindDeep(engine::Transform& root, const std::string& name) {
    if (root.sceneObject().name() == name) return &root;
    for (engine::Transform* child : root.children())
        if (engine::Transform* found = FindDeep(*child, name)) return found;
    return nullptr;
}

// The rider's hands and feet and the points of the drawn bike that hold them.
inline constexpr std::pair<const char*, const char*> riderHolds[] = {
    {"Hips/Spine/Chest/LeftUpperArm/LeftForearm/LeftHand", "LeftGrip"},
    {"Hips/Spine/Chest/RightUpperArm/RightForearm/RightHand", "RightGrip"},
    {"Hips/LeftThigh/LeftShin/LeftFoot", "LeftPeg"},
    {"Hips/RightThigh/RightShin/RightFoot", "RightPeg"}};

// The largest distance between a hand or foot and its point, in metres; a missing one counts as far.
inline float HoldDistance(engine::Transform& rider, engine::Transform& bike) {
    float worst = 0;
    for (const auto& [bone, point] : riderHolds) {
        engine::Transform* limb = rider.Find(bone);
        engine::Transform* hold = FindDeep(bike, point);
        worst = std::max(worst, limb && hold ? glm::distance(limb->position(), hold->position()) : 1e6f);
    }
    return worst;
}

// Stat presets from weak to strong: every progress value the same.
inline VehicleStatContainer Stats(float progress) {
    return {progress, progress, progress, progress, progress, progress};
}

// An engine on a simulated clock with the game's content, physics in the frame loop and a bike built from
// content through the real constructor.
class BikeTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Clock::Install(clock);
        engine::Random::Reset(seed);  // the ragdoll's scatter and the engine's pitch draw from it
        previousSink =
            engine::Log::SetSink([this](engine::LogLevel level, std::string_view line, const engine::EngineObject*) {
                if (level == engine::LogLevel::Error) errors.emplace_back(line);
                if (level == engine::LogLevel::Warning && line != "No sound manager") warnings.emplace_back(line);
            });
        engine::RegisterTypes();
        app::RegisterTypes();
        uikit::RegisterSoundTypes();  // the bikes' sound schemes
        RegisterTypes();
        engine::ContentFiles::SetRoot("content");
        engine::RenderAssets::Install();
        engine::AudioAssets::Install();
        engine::PhysicsAssets::Install();
        engine::InstallPhysics();  // with the game's layer set-up
    }
    void TearDown() override {
        engine::ResetEngine();
        app::ResetState();
        engine::Clock::Reset();
        engine::Log::SetSink(previousSink);
    }

    // A fresh engine, as for a new test.
    void Reboot() {
        TearDown();
        SetUp();
        vehicle = nullptr;
        physicsRoot = nullptr;
        bike = nullptr;
        _grip = nullptr;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock->AdvanceSeconds(engine::Time::fixedDeltaTime);
            engine::EngineLoop::Instance().Step();
        }
    }
    void Run(float seconds) { Step(static_cast<int>(seconds / engine::Time::fixedDeltaTime + 0.5f)); }

    // Land with a grip of 1 that multiplies the tyres'; static boxes have thin margins, so seams stay flat.
    engine::PhysicsMaterial& Grip() {
        if (!_grip) {
            auto& grip = engine::ObjectStore::Instance().New<engine::PhysicsMaterial>();
            grip.staticFriction = grip.dynamicFriction = 1;
            grip.frictionCombine = engine::PhysicsMaterialCombine::Multiply;
            _grip = &grip;
        }
        return *_grip;
    }
    engine::SceneObject& Land(std::string name, glm::vec3 center, glm::vec3 size, float pitchDegrees = 0) {
        auto& object = engine::SceneObject::Create(std::move(name));
        object.SetLayer(Layers::Land);
        object.transform().SetPosition(center);
        object.transform().SetLocalEulerAngles({pitchDegrees, 0, 0});
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetSharedMaterial(&Grip());
        return object;
    }
    // Flat land with its top at y = 0 from z0 to z1.
    engine::SceneObject& Flat(float z0 = -20, float z1 = 400) {
        return Land("Flat", {0, -0.5f, (z0 + z1) / 2}, {4, 1, z1 - z0});
    }

    std::shared_ptr<VehicleData> BikeData(const VehicleStatContainer& stats,
                                          const std::vector<std::string>& parts = {}) {
        auto data = std::make_shared<VehicleData>();
        for (const std::string& name : parts) {
            auto part = app::DBList::GetItem<VehiclePartInfo>(name);
            if (part) data->parts.push_back(std::make_shared<VehiclePartData>(VehiclePartData{part, part->type()}));
        }
        VehiclesUtils::CheckDefaultPartsWithConstructor(*data);
        data->statContainer = stats;
        return data;
    }
    // A bike with its root 0.5 above the ground at track position z.
    MotoDynamic& Spawn(const VehicleStatContainer& stats, float z = 0, float groundY = 0,
                       const std::vector<std::string>& parts = {}) {
        vehicle = &VehiclesSpawnUtils::CreateVehicleWithConstructor(*BikeData(stats, parts));
        vehicle->transform().SetPosition({0, groundY + 0.5f, z});
        physicsRoot = vehicle->GetComponentInChildren<VehiclePhysicsRoot>();
        bike = vehicle->GetComponentInChildren<MotoDynamic>();
        return *bike;
    }
    engine::Rigidbody& Frame() const { return *bike->body(); }
    float Pitch() const {  // degrees, nose up positive
        const glm::vec3 f = Frame().transform().forward();
        return glm::degrees(std::atan2(f.y, f.z));
    }
    std::vector<engine::Rigidbody*> Bodies() const {
        std::vector<engine::Rigidbody*> bodies;
        physicsRoot->sceneObject().GetComponentsInChildren(bodies);
        return bodies;
    }

    static constexpr uint64_t seed = 1;
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    std::vector<std::string> errors, warnings;
    engine::Log::Sink previousSink;
    engine::SceneObject* vehicle = nullptr;
    VehiclePhysicsRoot* physicsRoot = nullptr;
    MotoDynamic* bike = nullptr;

private:
    engine::PhysicsMaterial* _grip = nullptr;
};

}  // namespace mv8k::vehicles
