/*
 * Turns engine power into two opposed forces along the line between the sprockets. Initialize
 * fills in the wheel body and wheel sprocket if they are unset, and logs an error if one of the
 * four handles is still empty. UpdateMotor resolves the handles again on each call, so a chain
 * that has lost a part applies no force.
 */
#include "vehicles/physics/moto_chain.h"

#include <strings.h>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "vehicles/physics/moto_dynamic.h"
#include "vehicles/physics/moto_wheel.h"

namespace mv8k::vehicles {

namespace {
// Depth-first and blind to case; an inactive node hides its whole subtree, so a sprocket under a
// disabled part is not found.
engine::Transform* FindByName(engine::Transform& node, const char* name) {
    if (!node.sceneObject().activeInHierarchy()) return nullptr;
    if (strcasecmp(node.sceneObject().name().c_str(), name) == 0) return &node;
    for (engine::Transform* child : node.children())
        if (engine::Transform* found = FindByName(*child, name)) return found;
    return nullptr;
}
}  // namespace

void MotoChain::Initialize(engine::Transform& root) {
    if (!_wheel) {
        auto* dynamic = root.sceneObject().GetComponentInChildren<MotoDynamic>();
        if (MotoWheel* rear = dynamic ? dynamic->rearWheel() : nullptr) _wheel = rear->body();
    }
    if (!_wheelStarPoint) _wheelStarPoint = FindByName(root, "WheelStarPoint");
    if (!_wheel || !_wheelStarPoint || !_engine || !_engineStarPoint)
        engine::Log::Error(engine::LogContext{this}, "The chain misses its wheel, its engine or a sprocket");
}

void MotoChain::UpdateMotor(float power, float targetVelocity) {
    if (targetVelocity < motoPhysics.chainTarget) return;
    engine::Rigidbody* wheel = _wheel.TryGet();
    engine::Rigidbody* engineBody = _engine.TryGet();
    engine::Transform* wheelStar = _wheelStarPoint.TryGet();
    engine::Transform* engineStar = _engineStarPoint.TryGet();
    if (!wheel || !engineBody || !wheelStar || !engineStar) return;
    // The wheel's spin is in rad/s and the target in deg/s: at 10 rad/s the wheel does about 573,
    // so a target of 500 gives no pull.
    if (targetVelocity <= wheel->angularVelocity().x * 57.29578f) return;
    // Points from engine to wheel, hence the minus sign on the wheel's force. With the default
    // multiplier, power 10 pulls the wheel with 100 N and pushes the engine with 90 N.
    const glm::vec3 d = glm::normalize(wheelStar->position() - engineStar->position());
    wheel->AddForceAtPosition(-d * power * powerMultiplier, wheelStar->position());
    engineBody->AddForceAtPosition(d * power * powerMultiplier * motoPhysics.chainEngineShare, engineStar->position());
}

void MotoChain::Describe(engine::TypeBuilder<MotoChain>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_engine", &MotoChain::_engine)
        .Field("_engineStarPoint", &MotoChain::_engineStarPoint)
        .Field("_wheel", &MotoChain::_wheel)
        .Field("_wheelStarPoint", &MotoChain::_wheelStarPoint)
        .Field("powerMultiplier", &MotoChain::powerMultiplier);
}

}  // namespace mv8k::vehicles
