#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator_controller.h"
#include "engine/anim/avatar_ik.h"
#include "engine/anim/internal/pose_mixer.h"
#include "engine/core/event.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/scene/transform.h"

namespace mv8k::engine {

class Animator;

// A behaviour on the animator's object that poses goals in each inverse-kinematics pass.
class IAnimatorIKHandler {
public:
    virtual ~IAnimatorIKHandler() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

// Runs a controller's states on its object's tree: integer and trigger parameters choose the transitions,
// a state's clip is sampled (two while cross-fading), then the inverse-kinematics pass poses limbs and head.
class Animator : public SceneBehaviour {
public:
    // The same text gives the same id in every run.
    static int StringToHash(const std::string& name);

    const std::shared_ptr<AnimatorController>& controller() const { return _controller; }
    // Parameters back to their defaults; the default state is entered at the next update.
    void SetController(std::shared_ptr<AnimatorController> controller);
    void Rebind();

    float speed = 1;

    // Unknown parameters log a warning and read 0.
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    int GetInteger(int id) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;

    // Jumps to the state at the time given in lengths of its clip; its enter callback runs at the next update.
    bool Play(const std::string& stateName, float normalizedTime = 0);
    // Moves on by `deltaTime` scaled seconds (times speed), samples and runs the inverse kinematics.
    void Update(float deltaTime);

    const AnimatorState* currentState() const;
    bool IsInState(const std::string& name) const;
    float currentNormalizedTime() const;
    bool isInTransition() const { return _next >= 0; }

    // Raised with the state's name whenever a state is entered, after its state behaviours.
    Event<std::string> stateEntered;

    // The skeleton the inverse kinematics works on.
    void SetLimb(AvatarIKGoal goal, Transform* upper, Transform* lower, Transform* end);
    std::vector<Handle<Transform>> LimbBones(AvatarIKGoal goal) const;
    void SetHeadBone(Transform* head) { _head = head; }

    // Goals and weights hold for the pass they are set in; weights go back to 0 after it.
    void SetIKPosition(AvatarIKGoal goal, glm::vec3 position);
    void SetIKRotation(AvatarIKGoal goal, glm::quat rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    void SetIKHintPosition(AvatarIKHint hint, glm::vec3 position);
    void SetIKHintPositionWeight(AvatarIKHint hint, float weight);
    // Turns the body and head toward the look-at position: `weight` overall, the body's and head's shares,
    // and how far from the animated pose they may turn (clamp 0: freely, 1: not at all). Eyes have no bones.
    void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                         float clampWeight = 0.5f);
    void SetLookAtPosition(glm::vec3 position);
    // The body bone's world placement for this pass.
    void SetBodyPosition(glm::vec3 position);
    void SetBodyRotation(glm::quat rotation);

    static void Describe(TypeBuilder<Animator>& type);

protected:
    void OnAttached() override;

private:
    struct Limb {
        Handle<Transform> upper, lower, end;
        glm::vec3 goalPosition{0};
        glm::quat goalRotation{1, 0, 0, 0};
        float positionWeight = 0, rotationWeight = 0;
        glm::vec3 hint{0};
        float hintWeight = 0;
    };
    struct Parameter {
        int id = 0;
        AnimatorParameterType type = AnimatorParameterType::Int;
        int value = 0;
    };

    // Unknown ones log a warning.
    Parameter* FindParameter(const std::string& name);
    const Parameter* FindParameter(int id) const;
    int StateIndex(const std::string& name) const;
    WrapMode WrapOf(const AnimatorState& state) const;
    float StateTime(int state, float time) const;
    float NormalizedTime(int state, float time) const;
    bool Holds(const AnimatorTransition& transition) const;
    void CheckTransitions();
    void Enter(int state);
    void Sample();
    void RunIK();

    std::shared_ptr<AnimatorController> _controller;
    std::vector<Parameter> _parameters;
    int _current = -1, _next = -1;
    float _time = 0, _nextTime = 0;
    float _fade = 0, _fadeDuration = 0;
    int _pendingEnter = -1;

    std::array<Limb, 4> _limbs;
    Handle<Transform> _head, _body;
    float _lookWeight = 0, _lookBody = 0, _lookHead = 1, _lookClamp = 0.5f;
    glm::vec3 _lookAt{0};
    bool _bodyPositionSet = false, _bodyRotationSet = false;
    glm::vec3 _bodyPosition{0};
    glm::quat _bodyRotation{1, 0, 0, 0};

    // Kept from pass to pass for their memory; a pass that starts inside another takes fresh ones.
    internal::PoseMixer _mixer;
    // The object's IK handlers, found again when the scene's structure count has moved since (a component
    // added or taken away); a pass that starts inside another finds its own.
    std::vector<IAnimatorIKHandler*> _ikHandlers;
    std::vector<Handle<Component>> _ikAlive;
    uint64_t _ikStructure = noStructure;
    static constexpr uint64_t noStructure = ~uint64_t{0};
};

}  // namespace mv8k::engine
