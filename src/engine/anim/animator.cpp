/*
 * Runs a state machine of clips and then inverse kinematics on one object. SetController calls
 * Rebind, which copies the parameters and picks the first state. Setters change the parameter
 * values, and Update reads them in CheckTransitions, moves the clip times on, fires clip events,
 * blends the poses in Sample and ends in RunIK. While _next is not negative, a fade from _current
 * to _next is running. Clip events can re-enter through Play or SetController, so Update compares
 * its state before and after firing them. IK weights last for one RunIK.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/internal/clip_events.h"
#include "engine/anim/internal/pose_mixer.h"
#include "engine/core/log.h"
#include "engine/core/text/text_hash.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_changes.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine {

// Parameters are stored and compared by this id, not by name. A caller can keep the id and use the
// GetInteger overload that takes it, which saves hashing on each read.
int Animator::StringToHash(const std::string& name) {
    return static_cast<int>(HashText(name));
}

void Animator::Describe(TypeBuilder<Animator>& type) {
    using Self = Animator;
    // The bones of a limb from content: upper, lower and end, as in SetLimb.
    auto limb = [&type](std::string name, AvatarIKGoal goal) {
        type.Property(
            std::move(name), [goal](const Self& self) { return self.LimbBones(goal); },
            [goal](Self& self, const std::vector<Handle<Transform>>& bones) {
                // A list with fewer than three bones leaves the rest null, and RunIK then skips
                // the limb.
                auto bone = [&](std::size_t i) { return i < bones.size() ? bones[i].TryGet() : nullptr; };
                self.SetLimb(goal, bone(0), bone(1), bone(2));
            });
    };
    type.Base<SceneBehaviour>()
        .Property("controller", &Self::controller, &Self::SetController)
        .Property(
            "head", [](const Self& self) { return self._head; },
            [](Self& self, const Handle<Transform>& head) { self._head = head; })
        .Property(
            "body", [](const Self& self) { return self._body; },
            [](Self& self, const Handle<Transform>& body) { self._body = body; })
        .Field("speed", &Self::speed)
        .Property("isInTransition", &Self::isInTransition)
        .Method("SetInteger", static_cast<void (Self::*)(const std::string&, int)>(&Self::SetInteger))
        .Method("GetInteger", static_cast<int (Self::*)(const std::string&) const>(&Self::GetInteger))
        .Method("SetTrigger", static_cast<void (Self::*)(const std::string&)>(&Self::SetTrigger))
        .Method("ResetTrigger", static_cast<void (Self::*)(const std::string&)>(&Self::ResetTrigger))
        .Method("Play", &Self::Play)
        .Method("IsInState", &Self::IsInState)
        .Event("stateEntered", &Self::stateEntered);
    limb("leftFoot", AvatarIKGoal::LeftFoot);
    limb("rightFoot", AvatarIKGoal::RightFoot);
    limb("leftHand", AvatarIKGoal::LeftHand);
    limb("rightHand", AvatarIKGoal::RightHand);
}

// Needs no counterpart on destruction, since the system drops handles that are no longer alive.
void Animator::OnAttached() {
    AnimationSystem::Instance().Add(*this);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    _controller = std::move(controller);
    Rebind();
}

// Starts over: parameter values return to their defaults, a running fade is dropped and times go
// to 0. The state's enter callbacks do not run here; _pendingEnter leaves them to the next Update.
void Animator::Rebind() {
    _parameters.clear();
    _current = _next = _pendingEnter = -1;
    _time = _nextTime = _fade = 0;
    if (!_controller) return;
    for (const auto& parameter : _controller->parameters)
        _parameters.push_back({StringToHash(parameter.name), parameter.type,
                               parameter.type == AnimatorParameterType::Int ? parameter.defaultInt : 0});
    // Without a named default the first state is taken. An unknown name or an empty state list
    // leaves _current at -1, and Update then runs only the IK.
    int first = _controller->defaultState.empty() ? 0 : StateIndex(_controller->defaultState);
    if (first >= 0 && first < static_cast<int>(_controller->states.size())) _current = _pendingEnter = first;
}

// Used by the setters, so a misspelt name is logged and the write has no effect. The overload by
// id stays silent, so reads of an unknown parameter just give 0 or false.
Animator::Parameter* Animator::FindParameter(const std::string& name) {
    const int id = StringToHash(name);
    for (auto& parameter : _parameters)
        if (parameter.id == id) return &parameter;
    Log::Warning(LogContext{this}, "Parameter '{0}' does not exist.", name);
    return nullptr;
}

const Animator::Parameter* Animator::FindParameter(int id) const {
    for (const auto& parameter : _parameters)
        if (parameter.id == id) return &parameter;
    return nullptr;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (auto* parameter = FindParameter(name)) parameter->value = value;
}
int Animator::GetInteger(const std::string& name) const {
    return GetInteger(StringToHash(name));
}
int Animator::GetInteger(int id) const {
    const auto* parameter = FindParameter(id);
    return parameter ? parameter->value : 0;
}
void Animator::SetTrigger(const std::string& name) {
    if (auto* parameter = FindParameter(name)) parameter->value = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (auto* parameter = FindParameter(name)) parameter->value = 0;
}
bool Animator::GetTrigger(const std::string& name) const {
    const auto* parameter = FindParameter(StringToHash(name));
    return parameter && parameter->value != 0;
}

// Names are compared exactly and the first match wins; -1 means no such state or no controller.
int Animator::StateIndex(const std::string& name) const {
    if (!_controller) return -1;
    for (std::size_t i = 0; i < _controller->states.size(); ++i)
        if (_controller->states[i].name == name) return static_cast<int>(i);
    return -1;
}

// During a fade this is still the state being left, because _current changes only when the fade
// ends. The pointer leads into the controller's own state list.
const AnimatorState* Animator::currentState() const {
    return _current >= 0 ? &_controller->states[static_cast<std::size_t>(_current)] : nullptr;
}
bool Animator::IsInState(const std::string& name) const {
    const auto* state = currentState();
    return state && state->name == name;
}
float Animator::currentNormalizedTime() const {
    return _current >= 0 ? NormalizedTime(_current, _time) : 0;
}

// The state's own mode goes first, then the clip's. If both are Default the clip holds its end,
// unlike WrapClipTime, which would loop.
WrapMode Animator::WrapOf(const AnimatorState& state) const {
    if (state.wrapMode != WrapMode::Default) return state.wrapMode;
    auto* clip = state.clip.TryGet();
    return clip && clip->wrapMode != WrapMode::Default ? clip->wrapMode : WrapMode::ClampForever;
}

// The time to sample the pose at. The stored time keeps growing: for a looping clip of 2 seconds,
// a stored 5 is sampled at 1.
float Animator::StateTime(int state, float time) const {
    const auto& data = _controller->states[static_cast<std::size_t>(state)];
    auto* clip = data.clip.TryGet();
    return clip ? WrapClipTime(time, clip->length(), WrapOf(data)) : 0;
}

// Counts passes without wrapping, so 5 seconds of a 2 second clip is 2.5. An exit time of 1
// therefore stays reached on later passes. A missing or empty clip gives 0.
float Animator::NormalizedTime(int state, float time) const {
    auto* clip = _controller->states[static_cast<std::size_t>(state)].clip.TryGet();
    float length = clip ? clip->length() : 0;
    return length > 0 ? time / length : 0;
}

bool Animator::Play(const std::string& stateName, float normalizedTime) {
    int state = StateIndex(stateName);
    if (state < 0) {
        Log::Warning(LogContext{this}, "Animator has no state '{0}'", std::string(stateName));
        return false;
    }
    auto* clip = _controller->states[static_cast<std::size_t>(state)].clip.TryGet();
    _current = _pendingEnter = state;
    _next = -1;
    _time = clip && std::isfinite(normalizedTime) ? normalizedTime * clip->length() : 0;
    return true;
}

// All conditions must pass, so a transition without conditions depends on its exit time alone, or
// holds at once if it has none. An unknown parameter blocks it. Greater and Less are strict: with
// a threshold of 3, Greater needs at least 4.
bool Animator::Holds(const AnimatorTransition& transition) const {
    if (transition.hasExitTime && currentNormalizedTime() < transition.exitTime) return false;
    for (const auto& condition : transition.conditions) {
        const Parameter* parameter = FindParameter(StringToHash(condition.parameter));
        if (!parameter) return false;
        int value = parameter->value;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                if (value == 0) return false;
                break;
            case AnimatorConditionMode::Equals:
                if (value != condition.threshold) return false;
                break;
            case AnimatorConditionMode::NotEqual:
                if (value == condition.threshold) return false;
                break;
            case AnimatorConditionMode::Greater:
                if (value <= condition.threshold) return false;
                break;
            case AnimatorConditionMode::Less:
                if (value >= condition.threshold) return false;
                break;
        }
    }
    return true;
}

// Takes the first transition in list order that holds, and at most one per call. Nothing is
// checked while a fade runs, so a fade cannot be interrupted from here.
void Animator::CheckTransitions() {
    if (_current < 0 || _next >= 0) return;
    const std::string& from = _controller->states[static_cast<std::size_t>(_current)].name;
    for (const auto& transition : _controller->transitions) {
        if (!transition.from.empty() && transition.from != from) continue;
        // A transition from any state does not restart the state it leads to.
        if (transition.from.empty() && transition.to == from) continue;
        int to = StateIndex(transition.to);
        if (to < 0 || !Holds(transition)) continue;
        // Only the transition that is taken uses up its triggers; a trigger that led nowhere stays
        // set for later frames.
        for (auto& parameter : _parameters)
            for (const auto& condition : transition.conditions)
                if (parameter.type == AnimatorParameterType::Trigger &&
                    parameter.id == StringToHash(condition.parameter))
                    parameter.value = 0;
        if (transition.duration > 0) {
            // _current stays on the old state until Update finishes the fade, yet Enter below
            // already announces the new one.
            _next = to;
            _nextTime = 0;
            _fade = 0;
            _fadeDuration = transition.duration;
        } else {
            _current = to;
            _time = 0;
        }
        Enter(to);
        return;
    }
}

// Runs the state's behaviours first, then the stateEntered event. A behaviour that throws is
// logged and does not keep the others or the event from running.
void Animator::Enter(int state) {
    auto controller = _controller;  // a callback may change the controller
    const AnimatorState& data = controller->states[static_cast<std::size_t>(state)];
    // Iterates over a copy, so a callback that edits the state's list does not disturb the loop.
    auto behaviours = data.behaviours;
    for (const auto& behaviour : behaviours) {
        try {
            behaviour->OnStateEnter(*this, data);
        } catch (const std::exception& fault) {
            Log::Fault("OnStateEnter", fault, this);
        }
    }
    stateEntered.Invoke(data.name);
}

void Animator::Update(float deltaTime) {
    // IK works without a controller too, for handlers that pose the object by themselves.
    if (!_controller || _current < 0) {
        RunIK();
        return;
    }
    float step = deltaTime * speed;
    if (_pendingEnter >= 0) {
        int state = _pendingEnter;
        // Cleared before the callbacks, so that a Play from inside one can set it again for the
        // next Update.
        _pendingEnter = -1;
        Enter(state);
        // A callback may have removed the controller or left no current state.
        if (!_controller || _current < 0) return;
    }
    CheckTransitions();
    auto controller = _controller;  // event handlers may change it
    // The new time is stored before the events fire, and the events get the span from the old time
    // to the new one. The state's speed multiplies the animator's.
    auto advance = [&](int state, float& time) {
        const AnimatorState& data = controller->states[static_cast<std::size_t>(state)];
        float from = time;
        time += step * data.speed;
        if (auto* clip = data.clip.TryGet()) internal::FireClipEvents(*clip, WrapOf(data), from, time, sceneObject());
    };
    int current = _current, next = _next;
    advance(current, _time);
    if (next >= 0) advance(next, _nextTime);
    // An event switched the controller or state, so the local indices no longer describe what
    // plays. Posing waits for the next Update.
    if (_controller != controller || _current != current || _next != next) return;  // replayed by an event
    if (_next >= 0) {
        // The frame that starts a fade already counts. With a duration of 0.25 and steps of 0.1
        // the fade goes 0.4, 0.8, 1.2 and ends in the third Update.
        _fade += _fadeDuration > 0 ? step / _fadeDuration : 1;
        if (_fade >= 1) {
            _current = _next;
            // The new state keeps the time it gained during the fade, so its clip does not jump
            // back to the start.
            _time = _nextTime;
            _next = -1;
            _fade = 0;
        }
    }
    Sample();
    RunIK();
}

void Animator::Sample() {
    // The mixer leaves the member while in use and returns at the end, so a nested call would not
    // work on the same one.
    internal::PoseMixer mixer = std::move(_mixer);
    auto add = [&](int state, float time, float weight) {
        auto* clip = _controller->states[static_cast<std::size_t>(state)].clip.TryGet();
        if (clip) mixer.Add(*clip, StateTime(state, time), weight, transform());
    };
    if (_next >= 0) {
        // The two weights add up to 1: a fade of 0.4 mixes 0.6 of the old pose with 0.4 of the
        // new. A state without a live clip adds nothing.
        add(_current, _time, 1 - _fade);
        add(_next, _nextTime, _fade);
    } else {
        add(_current, _time, 1);
    }
    mixer.Apply();
    _mixer = std::move(mixer);
}

void Animator::SetLimb(AvatarIKGoal goal, Transform* upper, Transform* lower, Transform* end) {
    Limb& limb = _limbs[static_cast<std::size_t>(goal)];
    limb.upper = upper;
    limb.lower = lower;
    limb.end = end;
}

std::vector<Handle<Transform>> Animator::LimbBones(AvatarIKGoal goal) const {
    const Limb& limb = _limbs[static_cast<std::size_t>(goal)];
    return {limb.upper, limb.lower, limb.end};
}

// The goal is kept between frames but has no effect until a position weight above 0 is set for the
// coming solve.
void Animator::SetIKPosition(AvatarIKGoal goal, glm::vec3 position) {
    _limbs[static_cast<std::size_t>(goal)].goalPosition = position;
}
void Animator::SetIKRotation(AvatarIKGoal goal, glm::quat rotation) {
    _limbs[static_cast<std::size_t>(goal)].goalRotation = rotation;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    _limbs[static_cast<std::size_t>(goal)].positionWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    _limbs[static_cast<std::size_t>(goal)].rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}
// Hints index the same limb array as goals, so a hint belongs to the limb whose goal has the same
// numeric value.
void Animator::SetIKHintPosition(AvatarIKHint hint, glm::vec3 position) {
    _limbs[static_cast<std::size_t>(hint)].hint = position;
}
void Animator::SetIKHintPositionWeight(AvatarIKHint hint, float weight) {
    _limbs[static_cast<std::size_t>(hint)].hintWeight = std::clamp(weight, 0.0f, 1.0f);
}

// The overall weight scales the other two in RunIK: a weight of 0.5 with a headWeight of 0.8 turns
// the head by 0.4.
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
    (void)eyesWeight;
    _lookWeight = std::clamp(weight, 0.0f, 1.0f);
    _lookBody = std::clamp(bodyWeight, 0.0f, 1.0f);
    _lookHead = std::clamp(headWeight, 0.0f, 1.0f);
    _lookClamp = std::clamp(clampWeight, 0.0f, 1.0f);
}
void Animator::SetLookAtPosition(glm::vec3 position) {
    _lookAt = position;
}

// Only recorded here and applied after the handlers have run. The flag is needed because every
// position, the origin included, is a valid request.
void Animator::SetBodyPosition(glm::vec3 position) {
    _bodyPosition = position;
    _bodyPositionSet = true;
}
void Animator::SetBodyRotation(glm::quat rotation) {
    _bodyRotation = rotation;
    _bodyRotationSet = true;
}

// Calls the handlers first, since they set the goals and weights, then moves the body, turns body
// and head, and solves the limbs last, against the body as already placed.
void Animator::RunIK() {
    // The handler list is rebuilt only when the scene's structure number differs from the one
    // stored with it.
    const uint64_t structure = SceneChanges::structure();
    std::vector<IAnimatorIKHandler*> handlers = std::move(_ikHandlers);
    std::vector<Handle<Component>> alive = std::move(_ikAlive);
    const bool known = _ikStructure == structure;
    // While the lists are moved out the members hold no valid cache, so a nested call has to
    // collect the handlers anew.
    _ikStructure = noStructure;
    if (!known) {
        handlers.clear();
        alive.clear();
        sceneObject().GetComponents(handlers);
        for (auto* handler : handlers) alive.emplace_back(dynamic_cast<Component*>(handler));
    }
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        // The handler is a plain pointer, so the handle at the same index tells whether it may
        // still be called. An earlier handler in this loop may have destroyed it.
        Component* component = alive[i].TryGet();
        if (!component || !component->isActiveAndEnabled()) continue;
        try {
            handlers[i]->OnAnimatorIK(0);
        } catch (const std::exception& fault) {
            Log::Fault("OnAnimatorIK", fault, component);
        }
    }
    _ikHandlers = std::move(handlers);
    _ikAlive = std::move(alive);
    // Stores the number read before the handlers ran. If one of them changed the structure, the
    // next call sees a difference and collects again.
    _ikStructure = structure;

    if (auto* body = _body.TryGet()) {
        if (_bodyPositionSet && _bodyRotationSet)
            body->SetPositionAndRotation(_bodyPosition, _bodyRotation);
        else if (_bodyPositionSet)
            body->SetPosition(_bodyPosition);
        else if (_bodyRotationSet)
            body->SetRotation(_bodyRotation);
    }
    if (_lookWeight > 0) {
        if (auto* body = _body.TryGet()) TurnToward(*body, _lookAt, _lookWeight * _lookBody, _lookClamp);
        if (auto* head = _head.TryGet()) TurnToward(*head, _lookAt, _lookWeight * _lookHead, _lookClamp);
    }
    for (Limb& limb : _limbs) {
        Transform *upper = limb.upper.TryGet(), *lower = limb.lower.TryGet(), *end = limb.end.TryGet();
        if (upper && lower && end) {
            if (limb.positionWeight > 0) {
                // The weight blends from where the clip put the end bone: from x = 0 to a goal at
                // x = 2, a weight of 0.25 aims at 0.5.
                glm::vec3 goal = glm::mix(end->position(), limb.goalPosition, limb.positionWeight);
                SolveTwoBoneIK(*upper, *lower, *end, goal, limb.hint, limb.hintWeight);
            }
            // Done after the position solve, so that solve cannot undo the goal rotation.
            if (limb.rotationWeight > 0)
                end->SetRotation(glm::normalize(glm::slerp(end->rotation(), limb.goalRotation, limb.rotationWeight)));
        }
        // Cleared for limbs without bones as well, so that no weight lingers until bones are
        // assigned. Goals and hints keep their values.
        limb.positionWeight = limb.rotationWeight = limb.hintWeight = 0;
    }
    _lookWeight = 0;
    _bodyPositionSet = _bodyRotationSet = false;
}

}  // namespace mv8k::engine
