#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "engine/physics/contact_receiver.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/scene_behaviour.h"
#include "vehicles/data/vehicle_contracts.h"

namespace mv8k::vehicles {

class MotoDynamic;

// Watches the rider body's contacts: a hard hit, or a touch of a counted layer that lasts over 0.5 s, kills
// the bike.
class MotoRider : public engine::SceneBehaviour, public engine::IContactReceiver, public IVehiclePhysicsComponent {
public:
    static constexpr float killSpeedSquared = 75;  // (m/s)²
    static constexpr float lastingContact = 0.5f;  // s

    engine::LayerMask _mask = 0;

    void Initialize(engine::Transform& root) override;
    void KillRider();
    void OnDie();
    int collisionsCount() const { return _collisionsCount; }
    float collisionStartTime() const { return _collisionStartTime; }

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    static void Describe(engine::TypeBuilder<MotoRider>& type);

private:
    bool Counts(const engine::Collision& collision) const;
    MotoDynamic* Bike() const;

    engine::Handle<MotoDynamic> _moto;
    float _collisionStartTime = 0;
    int32_t _collisionsCount = 0;
};

}  // namespace mv8k::vehicles
