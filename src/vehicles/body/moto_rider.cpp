/*
 * Turns contacts of the rider's body into a kill of the bike found at Initialize. A hard hit kills
 * at once; softer ones are counted, and the first starts a clock that the stay callback checks.
 * Without a bike, or on a layer outside _mask, a contact is ignored.
 */
#include "vehicles/body/moto_rider.h"

#include <glm/glm.hpp>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "vehicles/physics/moto_dynamic.h"

namespace mv8k::vehicles {

void MotoRider::Initialize(engine::Transform& root) {
    _moto = root.sceneObject().GetComponentInChildren<MotoDynamic>();
}

MotoDynamic* MotoRider::Bike() const {
    MotoDynamic* bike = _moto.TryGet();
    if (!bike) engine::Log::Warning("No bike");
    return bike;
}

bool MotoRider::Counts(const engine::Collision& collision) const {
    const engine::Collider* other = collision.collider.TryGet();
    return other && (_mask & (1u << other->sceneObject().layer())) != 0;
}

void MotoRider::OnCollisionEnter(const engine::Collision& collision) {
    MotoDynamic* bike = Bike();
    if (!bike || !Counts(collision)) return;
    const glm::vec3 v = collision.relativeVelocity;
    // Squares are compared, which saves a root: a hit at 9 m/s gives 81 and kills, one at 8 m/s
    // gives 64 and is counted instead.
    if (glm::dot(v, v) >= killSpeedSquared) return bike->Kill();
    if (_collisionsCount++ <= 0) _collisionStartTime = engine::Time::time();
}

void MotoRider::OnCollisionStay(const engine::Collision& collision) {
    MotoDynamic* bike = Bike();
    if (!bike || !Counts(collision)) return;
    if (_collisionStartTime > 0 && engine::Time::time() - _collisionStartTime > lastingContact) bike->Kill();
}

void MotoRider::OnCollisionExit(const engine::Collision& collision) {
    if (!Bike() || !Counts(collision)) return;
    // With no contact left the time becomes -1, which fails the > 0 test in OnCollisionStay.
    if (--_collisionsCount <= 0) _collisionStartTime = -1;
}

void MotoRider::OnDie() {
    sceneObject().SetActive(false);
}

void MotoRider::KillRider() {
    if (MotoDynamic* bike = Bike()) bike->Kill();
}

void MotoRider::Describe(engine::TypeBuilder<MotoRider>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_mask", &MotoRider::_mask)
        .Method("KillRider", &MotoRider::KillRider)
        .Method("OnDie", &MotoRider::OnDie);
}

}  // namespace mv8k::vehicles
