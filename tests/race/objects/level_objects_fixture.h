/*
 * Builds the small scenes in which level objects are tested without a whole level. A test adds the
 * object under test with Point, makes a bike of bare colliders with MakeBike, and can then bring a
 * chosen part of the bike into contact with the object. The parts differ in their layer, which
 * lets a test tell apart reactions to the bike's trigger, a wheel and the rider.
 */
#pragma once

#include <string>
#include <vector>

#include "app/components/app_component_registry.h"
#include "app/events/game_events_registry.h"
#include "app/events/race_game_event_data.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "forms/rendering/camera_render_request.h"
#include "forms/sound/dynamic_volume_sfx_player.h"
#include "race/objects/camera_area.h"
#include "race/objects/force_zones.h"
#include "race/objects/hazards.h"
#include "race/objects/level_object_sound.h"
#include "race/objects/props.h"
#include "race/objects/race_utils.h"
#include "race/objects/reward_point.h"
#include "race/objects/scene_dressing.h"
#include "race/objects/track_points.h"
#include "race/objects/triggers.h"
#include "race/players/race_player_entry.h"
#include "race/players/race_player_manager.h"
#include "race/register_types.h"
#include "uikit/sound/sfx_scheme.h"
#include "vehicles/bike_fixture.h"
#include "vehicles/body/moto.h"
#include "vehicles/constructor/vehicle_item_model.h"
#include "vehicles/physics/moto_dynamic.h"

namespace mv8k::race::testing_race {

// Level objects on their own, with the race's types registered: a stand-in bike and points with a box trigger.
class LevelObjectsTest : public vehicles::BikeTest {
protected:
    // The base fixture is set up first and the race's types are added to it, so both must be done
    // before a test creates any component.
    void SetUp() override {
        BikeTest::SetUp();
        RegisterTypes();
    }

    // A stand-in bike: its root with the bike's behaviours, its own trigger, a wheel and a ragdoll bone.
    struct FakeBike {
        // These pointers own nothing: the objects belong to the scene and are valid only while it
        // holds them.
        vehicles::Moto* moto;
        engine::Collider *trigger, *wheel, *bone;
    };
    FakeBike MakeBike() {
        // The parts become children of this root, so moving the root moves the whole bike, and
        // code that starts from a touched collider can find the bike by going up the parents.
        auto& root = engine::SceneObject::Create("#PhysicsRoot");
        root.AddComponent<vehicles::VehiclePhysicsRoot>();
        auto* moto = &root.AddComponent<vehicles::Moto>();
        // Sets the layer before the collider is added, so the collider never exists on the default
        // layer.
        const auto part = [&](const char* name, int layer) -> engine::Collider* {
            auto& object = engine::SceneObject::Create(name, &root.transform());
            object.SetLayer(layer);
            return &object.AddComponent<engine::SphereCollider>();
        };
        // Values in braces are evaluated from left to right and must stay in the order of the
        // struct's fields: three of them share one type, so a swap would compile and hand out the
        // wrong part.
        return {moto, part("BikeTrigger", forms::SceneObjectLayers::BikeTrigger),
                part("Wheel", forms::SceneObjectLayers::Bike), part("Bone", forms::SceneObjectLayers::Rider)};
    }
    template <class T>
    T& Point(const char* name) {
        // The box is added before the component, so it is already there if the component looks for
        // a collider when it is added.
        auto& object = engine::SceneObject::Create(name);
        object.AddComponent<engine::BoxCollider>();
        return object.AddComponent<T>();
    }
};

}  // namespace mv8k::race::testing_race
