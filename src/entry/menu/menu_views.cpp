/*
 * Drives what the player sees and hears in the menu scene: the camera, the character, the vehicle
 * and the music. The first three views find their managers in OnConstruct, subscribe to change
 * events and let go of them in OnDeconstruct. Form events choose a camera anchor, and OnLateUpdate
 * eases the camera towards it frame by frame. The character and vehicle views compare a hash of
 * the wanted data with the one last built, to avoid needless rebuilding. Scene objects are held
 * through handles, which are asked again before use because the object may be gone.
 */
#include "entry/menu/menu_views.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "app/components/app_component_registry.h"
#include "app/db/db_reference_fields.h"
#include "app/events/game_events_registry.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "entry/menu/key_point.h"
#include "forms/layers/gui_base_layer.h"
#include "forms/manager/gui_form_manager.h"
#include "forms/model/gui_form.h"
#include "forms/model/gui_form_info.h"
#include "forms/model/gui_form_record.h"
#include "forms/music/music_manager.h"
#include "forms/sound/dynamic_volume_sfx_player.h"
#include "meta/costumes/characters_manager.h"
#include "meta/inventory/inventory_items.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/vehicles/player_vehicle_data.h"
#include "meta/vehicles/vehicles_manager.h"
#include "vehicles/data/character_data.h"
#include "vehicles/data/vehicle_contracts.h"
#include "vehicles/data/vehicle_data.h"
#include "vehicles/data/vehicle_records.h"
#include "vehicles/riders/character_utils.h"
#include "vehicles/spawn/vehicle_physics_root.h"
#include "vehicles/spawn/vehicles_spawn_utils.h"
#include "vehicles/spawn/vehicles_utils.h"

namespace mv8k::entry {

void MenuViewBase::Describe(engine::TypeBuilder<MenuViewBase>& type) {
    type.Base<app::SceneViewBase>();
}

void MenuCameraView::UIEventHandler::OnAfterFormShow(const forms::IGUIFormRecord& record) {
    const std::string& name = record.formInfo() ? record.formInfo()->name() : std::string();
    // A form named "Shop" looks for the points "Shop@pos" and "Shop@rot". Without the first, the
    // camera keeps its present target and the form is not remembered.
    if (KeyPoint* position = FindCameraPositionPoint(name)) {
        KeyPoint* rotation = FindCameraRotationPoint(name);
        _view.SetCameraPoint(position, rotation);
        // The old entry goes before the new one is added, so a form appears once in the list and a
        // form shown again moves to the end. The last entry is the one the camera follows.
        std::erase_if(_view._formPoints, [&](const FormPoint& point) { return point.form == name; });
        _view._formPoints.push_back({name, position, rotation});
    }
    // Only direct children of the form are searched. A form without a "CameraRect" sets a null
    // rectangle, which gives the camera the full view again.
    engine::RectTransform* rect = nullptr;
    if (forms::GUIForm* form = record.formInstance())
        for (engine::Transform* child : form->transform().children())
            if (child->sceneObject().name() == "CameraRect") {
                rect = child->sceneObject().GetComponent<engine::RectTransform>();
                break;
            }
    _view.SetCameraRectTransform(rect);
}

void MenuCameraView::UIEventHandler::OnAfterFormHide(const forms::IGUIFormRecord& record) {
    std::vector<FormPoint>& points = _view._formPoints;
    const std::string& name = record.formInfo() ? record.formInfo()->name() : std::string();
    const auto found =
        std::find_if(points.begin(), points.end(), [&](const FormPoint& point) { return point.form == name; });
    if (found == points.end()) return;
    // Must be worked out before the erase, which invalidates the iterator. With Shop and then
    // Garage in the list, hiding Shop leaves the camera at Garage, while hiding Garage sends it
    // back to Shop.
    const bool aimed = found + 1 == points.end();
    points.erase(found);
    if (!aimed) return;
    // The camera returns to the form shown before, or to the default point when no form is left.
    // With neither, it keeps its last target.
    if (!points.empty())
        _view.SetCameraPoint(points.back().position.TryGet(), points.back().rotation.TryGet());
    else if (KeyPoint* point = _view._defaultPoint.TryGet())
        _view.SetCameraPoint(point);
}

void MenuCameraView::SetCameraPoint(KeyPoint* position, KeyPoint* rotation) {
    _targetPositionPoint = position;
    // Without a rotation point of its own, the camera turns around the position point.
    _targetRotationPoint = rotation ? rotation : position;
    // Tells OnStart that a target has already been chosen, so that the default point does not
    // replace it.
    _hasCameraPoint = true;
}

KeyPoint* MenuCameraView::FindCameraPositionPoint(std::string_view formName) {
    return KeyPointUtils::GetPoint(formName, "pos");
}

KeyPoint* MenuCameraView::FindCameraRotationPoint(std::string_view formName) {
    return KeyPointUtils::GetPoint(formName, "rot");
}

void MenuCameraView::SetCameraRectTransform(engine::RectTransform* element) {
    _cameraRect = element;
}

void MenuCameraView::OnConstruct() {
    _overviewManager = app::AppComponentRegistry::Get<meta::VehicleOverviewManager>();
    if (_overviewManager)
        _overviewSubscription =
            _overviewManager->rotationChanged.Subscribe(*this, [this](float angle) { _rotation = angle; });
    // The layers are given a raw pointer to this handler, so it must live until OnDeconstruct has
    // removed it from them.
    _eventHandler = std::make_unique<UIEventHandler>(*this);
    for (const auto& reference : _layerReferences) {
        auto info = app::DBItemReferenceUtils::Get<forms::GUILayerInfo>(reference);
        // An unresolved reference, a layer that is not there and a layer of another class all end
        // as null and are skipped.
        auto* layer = dynamic_cast<forms::GUIBaseLayer*>(info ? forms::GUIForms::GetLayer(info.get()) : nullptr);
        if (!layer) continue;
        layer->AddEventHandler(_eventHandler.get());
        _layers.emplace_back(layer);
    }
}

void MenuCameraView::OnDeconstruct() {
    // A layer destroyed in the meantime gives null here and needs no removal. The handler itself
    // is released only after this loop.
    for (const auto& handle : _layers)
        if (auto* layer = dynamic_cast<forms::GUIBaseLayer*>(handle.TryGet()))
            layer->RemoveEventHandler(_eventHandler.get());
    _layers.clear();
    _formPoints.clear();
    _eventHandler.reset();
    _overviewSubscription = {};
}

void MenuCameraView::OnStart() {
    if (_camera) _cameraTransform = &_camera->transform();
    // A form may have been shown before the start, and its camera point then wins over the
    // default.
    if (!_hasCameraPoint && _defaultPoint) SetCameraPoint(_defaultPoint.TryGet());
}

void MenuCameraView::OnLateUpdate() {
    KeyPoint* position = _targetPositionPoint.TryGet();
    engine::Transform* camera = _cameraTransform.TryGet();
    if (position && camera) {
        // The camera covers a share of the remaining way each frame: at 0.02 seconds per frame t
        // is 0.04, and from half a second upwards it arrives in one step.
        const float t = engine::math::Clamp01(2 * engine::Time::deltaTime());
        const engine::Transform& point = position->transform();
        // The camera's place lies behind the anchor, against its forward direction. An anchor at
        // (0, 0, 5) with forward (0, 0, 1) and distance 2 gives (0, 0, 3).
        const glm::vec3 goal = point.position() - point.forward() * position->distance;
        camera->SetPosition(engine::math::Lerp(camera->position(), goal, t));
        // The anchor's forward must not point straight up or down, because the look direction is
        // built against the upward axis (0, 1, 0).
        const glm::quat look = glm::quatLookAtLH(glm::normalize(point.forward()), glm::vec3(0, 1, 0));
        camera->SetRotation(glm::slerp(camera->rotation(), look, t));
        const KeyPoint* rotationPoint = _targetRotationPoint.TryGet();
        // Only the share t of the angle is added per frame, while the easing above takes the share
        // t of the existing turn away. With a level anchor, an angle of 30 and t at 0.1, the view
        // turns to 3, then 5.7, then 8.13 degrees, and so approaches 30.
        const float angle = engine::math::LerpAngle(0, _rotation, t);
        if (rotationPoint && angle != 0) {
            const glm::quat turn = glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0));
            const glm::vec3 pivot = rotationPoint->transform().position();
            // Position and orientation get the same turn about the vertical axis through the
            // pivot, so the pivot keeps its place in the picture and the camera its height.
            camera->SetPositionAndRotation(pivot + turn * (camera->position() - pivot), turn * camera->rotation());
        }
    }
    // Runs even without a target point, so the viewport follows a form that is hidden or resized.
    UpdateViewport();
}

void MenuCameraView::UpdateViewport() {
    engine::Camera* camera = _camera.TryGet();
    if (!camera) return;
    engine::RectTransform* element = _cameraRect.TryGet();
    engine::Transform* parent = element ? element->transform().parent() : nullptr;
    auto* parentRect = parent ? parent->sceneObject().GetComponent<engine::RectTransform>() : nullptr;
    // A hidden element, a missing parent rectangle or a parent without area gives the full view.
    // The size test also prevents a division by zero below.
    if (!element || !element->sceneObject().activeInHierarchy() || !parentRect || parentRect->rect().width <= 0 ||
        parentRect->rect().height <= 0) {
        camera->rect = {0, 0, 1, 1};
        return;
    }
    // Only the size of the element counts; the viewport starts at (0, 0) wherever the element
    // lies. An element of 1200 by 1080 in a parent of 1920 by 1080 gives a width of 0.625 and a
    // height of 1.
    camera->rect = {0, 0, element->rect().width / parentRect->rect().width,
                    element->rect().height / parentRect->rect().height};
}

void MenuCameraView::Describe(engine::TypeBuilder<MenuCameraView>& type) {
    type.Base<MenuViewBase>()
        .Field("_camera", &MenuCameraView::_camera)
        .Field("_defaultPoint", &MenuCameraView::_defaultPoint);
    app::ReferenceListField(type, "_layerReferences", &MenuCameraView::_layerReferences);
}

std::shared_ptr<vehicles::CharacterData> MenuCharacterView::CurrentData() const {
    // A character under overview takes precedence over the one from the characters manager.
    if (_overviewManager && _overviewManager->characterData()) return _overviewManager->characterData();
    return _charactersManager ? _charactersManager->characterData() : nullptr;
}

void MenuCharacterView::OnConstruct() {
    _charactersManager = app::AppComponentRegistry::Get<meta::CharactersManager>();
    _overviewManager = app::AppComponentRegistry::Get<meta::CharacterOverviewManager>();
    _vehicleOverviewManager = app::AppComponentRegistry::Get<meta::VehicleOverviewManager>();
    if (_charactersManager)
        _subscriptions += _charactersManager->changed.Subscribe(*this, [this] { RebuildCharacterView(); });
    if (_overviewManager) {
        _subscriptions += _overviewManager->changed.Subscribe(*this, [this] { RebuildCharacterView(); });
        _subscriptions += _overviewManager->rotationChanged.Subscribe(*this, [this](float angle) { Rotate(angle); });
    }
    if (_vehicleOverviewManager)
        _subscriptions += _vehicleOverviewManager->changed.Subscribe(*this, [this] { UpdateVisibility(); });
    // The events report later changes only, so the state that already exists is applied once here.
    RebuildCharacterView();
    UpdateVisibility();
}

void MenuCharacterView::OnDeconstruct() {
    _subscriptions.Clear();
    DestroyCharacter();
}

void MenuCharacterView::UpdateVisibility() {
    engine::Transform* point = _characterPoint.TryGet();
    // Switching off the anchor hides the skin attached beneath it without destroying it, so it can
    // come back without a rebuild.
    if (point && _vehicleOverviewManager) point->sceneObject().SetActive(!_vehicleOverviewManager->isActive());
}

void MenuCharacterView::RebuildCharacterView() {
    auto data = CurrentData();
    if (!data) {
        DestroyCharacter();
        // The hash is forgotten along with the skin, so it no longer describes a character that is
        // gone.
        _currentCharacterHash = 0;
        return;
    }
    const uint32_t hash = vehicles::CharacterUtils::GetHash(data.get());
    // An equal hash is not enough: if the skin was destroyed or could not be created, this builds
    // it again.
    if (hash == _currentCharacterHash && _characterSkin) return;
    DestroyCharacter();
    engine::Transform* point = _characterPoint.TryGet();
    vehicles::ICharacterSkin* skin = point ? vehicles::CharacterUtils::CreateCharacterSkin(data, point) : nullptr;
    if (skin) {
        engine::Transform& transform = skin->skinTransform();
        transform.SetParent(point, false);
        transform.SetLocalPosition(glm::vec3(0));
        transform.SetLocalScale(glm::vec3(1));
        // A new skin takes over the turn of the previous one, so changing a costume does not spin
        // the character back to the front.
        transform.SetLocalRotation(_currentRotation);
        _characterSkin = &skin->skinObject();
    }
    _currentCharacterHash = hash;
}

void MenuCharacterView::Rotate(float angle) {
    engine::SceneObject* skin = _characterSkin.TryGet();
    if (!skin) return;
    engine::Transform& transform = skin->transform();
    // The pose is reset first because the angle is absolute: 30 followed by 40 ends at 40, not 70.
    // With an axis of (0, 1, 0), an angle of 30 becomes a rotation of (0, 30, 0).
    transform.SetLocalPosition(glm::vec3(0));
    transform.SetLocalScale(glm::vec3(1));
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform.Rotate(_rotationAxis * angle);
    _currentRotation = transform.localRotation();
}

void MenuCharacterView::DestroyCharacter() {
    if (engine::SceneObject* skin = _characterSkin.TryGet()) engine::ObjectStore::Instance().Destroy(*skin);
    // Clearing the handle at once lets RebuildCharacterView see that there is no skin, whenever
    // the object itself is removed.
    _characterSkin = nullptr;
}

void MenuCharacterView::Describe(engine::TypeBuilder<MenuCharacterView>& type) {
    type.Base<MenuViewBase>()
        .Field("_characterPoint", &MenuCharacterView::_characterPoint)
        .Field("_rotationAxis", &MenuCharacterView::_rotationAxis);
}

std::shared_ptr<vehicles::VehicleData> MenuVehicleView::CurrentData() const {
    // The displayed vehicle comes from the inventory manager; the other two managers only say when
    // to look again.
    if (!_vehiclesInventoryManager || !_vehiclesInventoryManager->vehicleData()) return nullptr;
    return _vehiclesInventoryManager->vehicleData()->baseVehicleData;
}

void MenuVehicleView::OnConstruct() {
    _vehiclesManager = app::AppComponentRegistry::Get<meta::VehiclesManager>();
    _overviewManager = app::AppComponentRegistry::Get<meta::VehicleOverviewManager>();
    _vehiclesInventoryManager = app::AppComponentRegistry::Get<meta::VehiclesInventoryManager>();
    if (_vehiclesManager)
        _subscriptions += _vehiclesManager->changed.Subscribe(*this, [this] { RebuildVehicleView(false); });
    if (_overviewManager)
        _subscriptions += _overviewManager->changed.Subscribe(*this, [this] { RebuildVehicleView(false); });
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &MenuVehicleView::OnPartEquipped);
    // Forced, so the first build does not depend on what the hash field happens to hold.
    RebuildVehicleView(true);
}

void MenuVehicleView::OnDeconstruct() {
    _subscriptions.Clear();
    _gameEvents.Clear();
    Clear();
}

void MenuVehicleView::RebuildVehicleView(bool force) {
    auto data = CurrentData();
    if (!data) {
        Clear();
        _currentVehicleHash = 0;
        return;
    }
    const int32_t hash = vehicles::VehiclesUtils::GetHash(*data);
    // Several events can report the same change, and the hash lets the repeated calls end here.
    // The character view also checks that its object exists; this one goes by the hash alone.
    if (hash == _currentVehicleHash && !force) return;
    Clear();
    Build(*data);
    _currentVehicleHash = hash;
}

void MenuVehicleView::OnPartEquipped(const meta::VehiclePartEquipGameEventData&) {
    RebuildVehicleView(false);
}

void MenuVehicleView::Build(const vehicles::VehicleData& data) {
    engine::Transform* point = _vehiclePoint.TryGet();
    // Without an anchor no vehicle is created, so none is left standing loose in the scene.
    if (!point) return;
    engine::SceneObject& vehicle = vehicles::VehiclesSpawnUtils::CreateVehicleWithConstructor(data);
    if (auto* physics = vehicle.GetComponentInChildren<vehicles::VehiclePhysicsRoot>(true))
        vehicles::VehiclesSpawnUtils::FreezeVehicle(physics->sceneObject());
    // The local pose is set after the parent, because it is measured from the anchor.
    vehicle.transform().SetParent(point, false);
    vehicle.transform().SetLocalPosition(glm::vec3(0));
    vehicle.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    vehicle.transform().SetLocalScale(glm::vec3(1));
    _vehicle = &vehicle;
    // Restarting replaces a freeze still waiting for an earlier vehicle, so only the newest one is
    // pending.
    _freezeRoutine->Restart(*this, C_Freeze(_vehicle, freezeDelay));
    // A showroom bike makes no sound, whatever the sound switch says.
    std::vector<forms::DynamicVolumeSfxPlayer*> players;
    vehicle.GetComponentsInChildren(players, true);
    for (forms::DynamicVolumeSfxPlayer* player : players) {
        // The follower component is disabled as well, since muting the player alone would leave it
        // running and able to change the mute.
        if (auto* follower = player->sceneObject().GetComponent<forms::DynamicVolumePlayerMute>())
            follower->SetEnabled(false);
        player->SetMute(true);
    }
}

// The handle and the delay are taken by value, so the coroutine keeps its own copies while it
// waits; references could dangle by then.
engine::Routine MenuVehicleView::C_Freeze(engine::Handle<engine::SceneObject> vehicle, float delay) {
    co_await engine::WaitSeconds{delay};
    // The vehicle may have been destroyed during the wait, so the handle is asked only afterwards.
    engine::SceneObject* object = vehicle.TryGet();
    if (!object) co_return;
    std::vector<engine::Rigidbody*> bodies;
    object->GetComponentsInChildren(bodies, true);
    // Kinematic bodies are no longer moved by gravity or collisions, so the vehicle stays where it
    // has settled.
    for (engine::Rigidbody* body : bodies) body->SetIsKinematic(true);
}

void MenuVehicleView::Clear() {
    // The pending freeze is stopped before its vehicle is destroyed. Calling this with no vehicle
    // present does no harm, as OnDeconstruct and RebuildVehicleView may do.
    _freezeRoutine->Stop();
    if (engine::SceneObject* vehicle = _vehicle.TryGet()) engine::ObjectStore::Instance().Destroy(*vehicle);
    _vehicle = nullptr;
}

void MenuVehicleView::Describe(engine::TypeBuilder<MenuVehicleView>& type) {
    type.Base<MenuViewBase>()
        .Field("_vehiclePoint", &MenuVehicleView::_vehiclePoint)
        .Field("_rotationAxis", &MenuVehicleView::_rotationAxis)
        .Field("freezeDelay", &MenuVehicleView::freezeDelay);
}

void MenuMusic::OnConstruct() {
    // The clip starts as soon as the view is constructed, and this class does not stop it again.
    // Without a music manager the menu stays silent.
    if (auto music = app::AppComponentRegistry::Get<forms::MusicManager>()) music->PlayMusic(_clip);
}

void MenuMusic::Describe(engine::TypeBuilder<MenuMusic>& type) {
    type.Base<MenuViewBase>().Field("_clip", &MenuMusic::_clip);
}

}  // namespace mv8k::entry
