#pragma once

#include "vehicles/data/vehicle_data.h"

namespace mv8k::engine {
class SceneObject;
class Transform;
}  // namespace mv8k::engine

namespace mv8k::vehicles {

class CharacterData;

// A piece of a physics bike that the physics root initialises once the bike is assembled.
class IVehiclePhysicsComponent {
public:
    virtual void Initialize(engine::Transform& root) = 0;

protected:
    ~IVehiclePhysicsComponent() = default;
};

// The initialiser of a physics bike.
class IVehiclePhysicsController {
public:
    virtual void Initialize() = 0;

protected:
    ~IVehiclePhysicsController() = default;
};

// A piece that turns the bike's stats into its physics settings.
class IVehicleStatsApplier {
public:
    virtual void ApplyStats(const VehicleStatContainer& stats) = 0;

protected:
    ~IVehicleStatsApplier() = default;
};

// A display bike that dresses itself from bike data.
class IVehicleSkin {
public:
    virtual engine::SceneObject& skinObject() = 0;
    virtual engine::Transform& skinTransform() = 0;
    virtual void SetData(std::shared_ptr<VehicleData> data) = 0;

protected:
    ~IVehicleSkin() = default;
};

// A rider that dresses itself from rider data.
class ICharacterSkin {
public:
    virtual engine::SceneObject& skinObject() = 0;
    virtual engine::Transform& skinTransform() = 0;
    virtual void SetData(std::shared_ptr<CharacterData> data) = 0;

protected:
    ~ICharacterSkin() = default;
};

}  // namespace mv8k::vehicles
