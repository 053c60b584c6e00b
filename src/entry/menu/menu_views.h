#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "app/db/db_item_reference.h"
#include "app/scenes/scene_view_base.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "forms/model/layer_events.h"
#include "foundation/routines/routine_singleton.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
class AudioClip;
class Camera;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace mv8k::engine
namespace mv8k::meta {
class CharacterOverviewManager;
class CharactersManager;
class VehicleOverviewManager;
class VehiclesInventoryManager;
class VehiclesManager;
struct VehiclePartEquipGameEventData;
}  // namespace mv8k::meta
namespace mv8k::vehicles {
class CharacterData;
class VehicleData;
}  // namespace mv8k::vehicles

namespace mv8k::entry {

class KeyPoint;

// The common base of the menu scene's views.
class MenuViewBase : public app::SceneViewBase {
public:
    static void Describe(engine::TypeBuilder<MenuViewBase>& type);
};

// Glides the camera to the point that the shown form names (FORM@pos, FORM@rot) and fits its view to the
// form's "CameraRect".
class MenuCameraView final : public MenuViewBase {
public:
    class UIEventHandler final : public forms::ILayerFormAfterShow, public forms::ILayerFormAfterHide {
    public:
        explicit UIEventHandler(MenuCameraView& view) : _view(view) {}
        void OnAfterFormShow(const forms::IGUIFormRecord& record) override;
        // A form that gave the camera its point gives it back, to the latest form still shown that has one.
        void OnAfterFormHide(const forms::IGUIFormRecord& record) override;

    private:
        MenuCameraView& _view;
    };

    void SetCameraPoint(KeyPoint* position, KeyPoint* rotation = nullptr);
    static KeyPoint* FindCameraPositionPoint(std::string_view formName);
    static KeyPoint* FindCameraRotationPoint(std::string_view formName);
    void SetCameraRectTransform(engine::RectTransform* element);

    void OnStart() override;
    void OnLateUpdate() override;
    // A scene dropped without taking its views down must not leave the handler with the layers that outlive it.
    void OnDestroyed() override { OnDeconstruct(); }

    static void Describe(engine::TypeBuilder<MenuCameraView>& type);

    engine::Handle<engine::Camera> _camera;
    engine::Handle<KeyPoint> _defaultPoint;
    std::vector<app::DBItemReference> _layerReferences;

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void UpdateViewport();

    engine::Handle<engine::Transform> _cameraTransform;
    engine::Handle<KeyPoint> _targetPositionPoint;
    engine::Handle<KeyPoint> _targetRotationPoint;
    bool _hasCameraPoint = false;
    engine::Handle<engine::RectTransform> _cameraRect;
    std::unique_ptr<UIEventHandler> _eventHandler;
    // The camera points of the forms shown, the latest last.
    struct FormPoint {
        std::string form;
        engine::Handle<KeyPoint> position, rotation;
    };
    std::vector<FormPoint> _formPoints;
    std::vector<engine::Handle<engine::Component>> _layers;
    std::shared_ptr<meta::VehicleOverviewManager> _overviewManager;
    engine::Subscription _overviewSubscription;
    float _rotation = 0;  // degrees about the world up axis, set by a bike being inspected
};

// The player's rider on display.
class MenuCharacterView final : public MenuViewBase {
public:
    void RebuildCharacterView();
    // Turns the rider by `angle` degrees about the rotation axis from its rest.
    void Rotate(float angle);

    static void Describe(engine::TypeBuilder<MenuCharacterView>& type);

    engine::Handle<engine::Transform> _characterPoint;
    glm::vec3 _rotationAxis{0, 1, 0};

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::shared_ptr<vehicles::CharacterData> CurrentData() const;
    void DestroyCharacter();
    // The rider steps aside while a bike is being inspected.
    void UpdateVisibility();

    std::shared_ptr<meta::CharactersManager> _charactersManager;
    std::shared_ptr<meta::CharacterOverviewManager> _overviewManager;
    std::shared_ptr<meta::VehicleOverviewManager> _vehicleOverviewManager;
    engine::Subscriptions _subscriptions;
    engine::Handle<engine::SceneObject> _characterSkin;
    glm::quat _currentRotation{1, 0, 0, 0};
    uint32_t _currentCharacterHash = 0;
};

// The player's bike on display: built once per set of parts, still after three seconds.
class MenuVehicleView final : public MenuViewBase {
public:
    void RebuildVehicleView(bool force);

    static void Describe(engine::TypeBuilder<MenuVehicleView>& type);

    engine::Handle<engine::Transform> _vehiclePoint;
    glm::vec3 _rotationAxis{0, 1, 0};
    float freezeDelay = 3;  // game seconds before the bike's bodies turn kinematic

    engine::SceneObject* vehicle() const { return _vehicle.TryGet(); }

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::shared_ptr<vehicles::VehicleData> CurrentData() const;
    void OnPartEquipped(const meta::VehiclePartEquipGameEventData& data);
    void Build(const vehicles::VehicleData& data);
    void Clear();
    static engine::Routine C_Freeze(engine::Handle<engine::SceneObject> vehicle, float delay);

    std::shared_ptr<meta::VehiclesManager> _vehiclesManager;
    std::shared_ptr<meta::VehicleOverviewManager> _overviewManager;
    std::shared_ptr<meta::VehiclesInventoryManager> _vehiclesInventoryManager;
    engine::Handle<engine::SceneObject> _vehicle;
    int32_t _currentVehicleHash = 0;
    std::unique_ptr<foundation::RoutineSingleton> _freezeRoutine = std::make_unique<foundation::RoutineSingleton>();
    engine::Subscriptions _subscriptions;
    engine::Subscriptions _gameEvents;
};

// The menu's music: asked of the music manager when the menu stands, which keeps a track already playing.
class MenuMusic final : public MenuViewBase {
public:
    engine::Handle<engine::AudioClip> _clip;

    static void Describe(engine::TypeBuilder<MenuMusic>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::entry
