/*
 * Moves an IK point towards a front or a back point, chosen by the body's velocity along its own z
 * axis. Initialize has to find a rigidbody first; until then the updates return early.
 */
#include "vehicles/body/attraction.h"

#include "engine/core/math.h"
#include "engine/core/type_builder.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace mv8k::vehicles {

void Attraction::Initialize(engine::Transform& root) {
    _body = root.GetComponent<engine::Rigidbody>();
}

void Attraction::OnUpdate() {
    engine::Rigidbody* body = _body.TryGet();
    engine::Transform* ik = _ikPoint.TryGet();
    if (!body || !ik) return;
    // In the body's own axes the sign of z tells forwards from backwards whichever way it faces.
    const glm::vec3 local = body->transform().InverseTransformDirection(body->velocity());
    // The margin keeps slow rolling back, such as -1.5, on the front point; -2.5 switches to the
    // back.
    const bool backwards = local.z < -2;
    engine::Transform* target = (backwards ? _backPoint : _frontPoint).TryGet();
    if (!target) return;
    const float rate = backwards ? 3.0f : 5.0f;
    // Covers a share of the remaining distance: in a frame of 0.02 seconds, 0.1 towards the front
    // or 0.06 towards the back.
    ik->SetPosition(engine::math::Lerp(ik->position(), target->position(), engine::Time::deltaTime() * rate));
}

void Attraction::Describe(engine::TypeBuilder<Attraction>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_frontPoint", &Attraction::_frontPoint)
        .Field("_backPoint", &Attraction::_backPoint)
        .Field("_ikPoint", &Attraction::_ikPoint);
}

void MotoPoints::Describe(engine::TypeBuilder<MotoPoints>& type) {
    using P = MotoPoints;
    type.Base<engine::SceneBehaviour>()
        .Field("_rearWheelPosition", &P::_rearWheelPosition)
        .Field("_frontWheelPosition", &P::_frontWheelPosition)
        .Field("_frontFork", &P::_frontFork)
        .Field("_rearFork", &P::_rearFork)
        .Field("_rearWheel", &P::_rearWheel)
        .Field("_frontWheel", &P::_frontWheel)
        .Field("_riderTransform", &P::_riderTransform);
}

}  // namespace mv8k::vehicles
