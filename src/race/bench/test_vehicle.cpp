/*
 * Builds, starts, rides and films a bike for the test bench. The constructor hangs a visual and a
 * physics half under its own object, and the other behaviours look for their parts among the
 * components below theirs. They keep what they found in handles and search again when a handle is
 * empty, so a rebuilt bike is picked up. Camera following runs in routines started by OnStart,
 * while input is polled on each update.
 */
#include "race/bench/test_vehicle.h"

#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "foundation/scene/scene_object_utils.h"
#include "foundation/scene/transform_utils.h"
#include "race/camera/race_camera_manager.h"
#include "race/input/race_input_manager.h"
#include "vehicles/constructor/vehicle_constructor_utils.h"
#include "vehicles/constructor/vehicle_item_model.h"
#include "vehicles/data/vehicle_contracts.h"
#include "vehicles/physics/moto_dynamic.h"
#include "vehicles/spawn/vehicle_physics_root.h"
#include "vehicles/spawn/vehicles_spawn_utils.h"

namespace mv8k::race {

using engine::SceneObject;
using engine::Transform;

// Takes away every child of this object, not just the two halves, so nothing else should be
// parented here. The list is copied first because detaching a child changes the parent's own list
// during the walk.
void TestVehicleConstructor::Clear() {
    std::vector<Transform*> children(transform().children().begin(), transform().children().end());
    for (Transform* child : children) {
        child->SetParent(nullptr, true);
        engine::ObjectStore::Instance().Destroy(child->sceneObject());
    }
    _visualRoot = nullptr;
    _physicsRoot = nullptr;
}

void TestVehicleConstructor::RecreateVehicle() {
    // Clearing first empties both root handles, so a half that is switched off stays null below
    // and is not linked by mistake.
    Clear();
    std::vector<vehicles::VehicleConstructorPartParams> parts;
    vehicles::VehicleConstructorUtils::InitializePartParams(_parts, parts);
    if (_visual) {
        SceneObject& visual = vehicles::VehicleConstructorUtils::CreateVisualVehicle(parts).sceneObject();
        foundation::TransformUtils::ResetPRS(visual.transform(), &transform());
        visual.SetName("Visual");
        // The visual half takes this object's layer throughout its hierarchy; the physics half is
        // left on the layers it was created with.
        foundation::SceneObjectUtils::SetLayerInHierarchy(visual, sceneObject().layer());
        _visualRoot = &visual;
    }
    if (_physics) {
        SceneObject& physics = vehicles::VehicleConstructorUtils::CreatePhysicsVehicle(parts).sceneObject();
        foundation::TransformUtils::ResetPRS(physics.transform(), &transform());
        physics.SetName("Physics");
        _physicsRoot = &physics;
    }
    // Linking needs both halves, so a bike with just one of them is left unlinked.
    if (_visualRoot && _physicsRoot) vehicles::VehiclesSpawnUtils::InitVehicle(*_visualRoot, *_physicsRoot);
}

void TestVehicleConstructor::Describe(engine::TypeBuilder<TestVehicleConstructor>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_visual", &TestVehicleConstructor::_visual)
        .Field("_physics", &TestVehicleConstructor::_physics)
        .Field("_parts", &TestVehicleConstructor::_parts)
        .Method("RecreateVehicle", &TestVehicleConstructor::RecreateVehicle)
        .Method("Clear", &TestVehicleConstructor::Clear);
}

void TestVehicleInitializer::OnStart() {
    std::vector<engine::Component*> components;
    sceneObject().GetComponentsInChildren(components);
    // The controller is an interface, hence the cast on each component. The first match is
    // initialised and the search ends, so a second bike below stays untouched. The two root
    // handles play no part in it.
    for (engine::Component* component : components) {
        if (auto* controller = dynamic_cast<vehicles::IVehiclePhysicsController*>(component)) {
            controller->Initialize();
            return;
        }
    }
}

void TestVehicleInitializer::Describe(engine::TypeBuilder<TestVehicleInitializer>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("physicalRoot", &TestVehicleInitializer::physicalRoot)
        .Field("visualRoot", &TestVehicleInitializer::visualRoot);
}

void TestVehicleInput::OnStart() {
    if (!motoDynamic) motoDynamic = sceneObject().GetComponentInChildren<vehicles::MotoDynamic>();
}

void TestVehicleInput::OnUpdate() {
    // A rebuilt bench bike replaces the one that was ridden.
    if (!motoDynamic) motoDynamic = sceneObject().GetComponentInChildren<vehicles::MotoDynamic>();
    // The buttons are read even without a bike; only the controls need one to act on.
    RaceInputManager::UpdateButtons(_inputContainer);
    if (vehicles::MotoDynamic* bike = motoDynamic.TryGet())
        RaceInputManager::UpdateControls(_inputContainer, *bike, false);
    if (engine::Input::Instance().GetKeyDown(engine::Key::P)) SetPause(!_hasPause);
}

// The time scale is global, so a pause stops more than this bike. Resuming sets it to 1, whatever
// it was before the pause.
void TestVehicleInput::SetPause(bool value) {
    _hasPause = value;
    engine::Time::SetTimeScale(value ? 0.f : 1.f);
}

void TestVehicleInput::Describe(engine::TypeBuilder<TestVehicleInput>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("motoDynamic", &TestVehicleInput::motoDynamic)
        .Method("SetPause", &TestVehicleInput::SetPause);
}

// Returns the target that was set, or finds the visual root below and remembers it. Null means
// that there is no drawn bike at the moment, so callers check the result.
SceneObject* TestVehicleCamera::Target() {
    if (!_target)
        if (auto* visual = sceneObject().GetComponentInChildren<vehicles::VehicleVisualRoot>())
            _target = &visual->sceneObject();
    return _target.TryGet();
}

void TestVehicleCamera::OnStart() {
    // C_Follow dereferences the camera and the target to measure its offset, so it starts only
    // when both exist.
    if (engine::Camera::main() && Target()) StartRoutine(C_Follow());
}

engine::Routine TestVehicleCamera::C_Follow() {
    // The offset is measured once, from where the scene put the camera and the bike, and stays the
    // same when the bike is rebuilt.
    const glm::vec3 offset = engine::Camera::main()->transform().position() - Target()->transform().position();
    for (;;) {
        // Both are fetched anew each frame, since either may go away or be replaced between
        // frames. A frame that lacks one is skipped and the routine goes on.
        engine::Camera* camera = engine::Camera::main();
        SceneObject* target = Target();
        if (camera && target) {
            Transform& view = camera->transform();
            const glm::vec3 goal = target->transform().position() + offset;
            // The smoothed way covers a share of the remaining distance: at 0.02 s per frame the
            // share is 0.02 * 10 = 0.2, so a gap of 5 units shrinks to 4.
            view.SetPosition(_smooth ? glm::mix(view.position(), goal, engine::Time::deltaTime() * smoothing) : goal);
        }
        co_await engine::NextFrame();
    }
}

void TestVehicleCamera::Describe(engine::TypeBuilder<TestVehicleCamera>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_target", &TestVehicleCamera::_target)
        .Field("_smooth", &TestVehicleCamera::_smooth);
}

void TestRaceCamera::OnStart() {
    // The routine gets a handle to the transform of the bike found at the start; with no drawn
    // bike below, no routine starts.
    if (auto* visual = sceneObject().GetComponentInChildren<vehicles::VehicleVisualRoot>())
        StartRoutine(RaceCameraManager::C_FollowNormal(engine::Handle<Transform>(&visual->transform())));
}

void TestRaceCamera::Describe(engine::TypeBuilder<TestRaceCamera>& type) {
    type.Base<engine::SceneBehaviour>();
}

}  // namespace mv8k::race
