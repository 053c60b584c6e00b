#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::vehicles {

// One point of the bike that pulls a part of the rider's skeleton in the animator's IK pass.
class RiderIKPoint : public engine::SceneBehaviour {
public:
    std::string pointName;  // the bike transform to follow
    float weight = 1;       // strength of the pull, 0 to 1
    engine::Handle<engine::Transform> point;
    bool runtimePoint = true;  // false: `point` is the designer's and binding leaves it alone

    virtual bool CanUpdate(engine::Animator& animator) const;
    virtual void UpdateIK(engine::Animator& animator) = 0;

    static void Describe(engine::TypeBuilder<RiderIKPoint>& type);
};

// Places the body bone on the point.
class RiderIKPointAvatarBody : public RiderIKPoint {
public:
    void UpdateIK(engine::Animator& animator) override;
    static void Describe(engine::TypeBuilder<RiderIKPointAvatarBody>& type);
};

// Pulls a hand or a foot to the point, in position and rotation.
class RiderIKPointAvatarGoal : public RiderIKPoint {
public:
    engine::AvatarIKGoal goal = engine::AvatarIKGoal::LeftFoot;
    void UpdateIK(engine::Animator& animator) override;
    static void Describe(engine::TypeBuilder<RiderIKPointAvatarGoal>& type);
};

// Turns the body and the head toward the point.
class RiderIKPointAvatarHead : public RiderIKPoint {
public:
    void UpdateIK(engine::Animator& animator) override;
    static void Describe(engine::TypeBuilder<RiderIKPointAvatarHead>& type);
};

// Bends a knee or an elbow toward the point.
class RiderIKPointAvatarHint : public RiderIKPoint {
public:
    engine::AvatarIKHint hint = engine::AvatarIKHint::LeftKnee;
    void UpdateIK(engine::Animator& animator) override;
    static void Describe(engine::TypeBuilder<RiderIKPointAvatarHint>& type);
};

// Poses the animated rider onto a bike: each point follows the bike transform of its name, and the rider
// follows the bike root's position.
class RiderIK : public engine::SceneBehaviour, public engine::IAnimatorIKHandler {
public:
    void Init(engine::Transform& root);
    void UpdateIK();
    void Clear();

    const std::vector<engine::Handle<RiderIKPoint>>& points() const { return _points; }
    void OnUpdate() override;
    void OnAnimatorIK(int layerIndex) override;

    static void Describe(engine::TypeBuilder<RiderIK>& type);

private:
    std::vector<engine::Handle<RiderIKPoint>> _points;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::Transform> _root;
};

// Poses a rider against a set of named transforms without a bike, for previews.
class EditorRiderIK : public engine::SceneBehaviour, public engine::IAnimatorIKHandler {
public:
    engine::Handle<engine::Transform> pointsSource;

    void OnEnabled() override { Evaluate(); }
    void OnUpdate() override { Evaluate(); }
    void OnAnimatorIK(int layerIndex) override;

    static void Describe(engine::TypeBuilder<EditorRiderIK>& type);

private:
    void Evaluate();
};

}  // namespace mv8k::vehicles
