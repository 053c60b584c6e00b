/*
 * Connects scene life-cycle calls, bound events and direct calls to lists of message delegates,
 * and evaluates the conditions that select some of them. The Describe functions register the
 * serialized fields and the callable methods with the type builder. The timed classes differ in
 * how they wait: the loop compares a stored due time on each update, while the delayed message
 * runs up to two waits in sequence as routines of its own behaviour. The table initialises its
 * conditions on creation and evaluates them afresh on each Send.
 */
#include "binding/library/binding_messages.h"

#include "engine/core/type_builder.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "foundation/routines/scene_behaviour_utils.h"

namespace mv8k::binding {

void ConditionDelegate::ConditionElement::Describe(engine::TypeBuilder<ConditionElement>& type) {
    type.Field("inverse", &ConditionElement::inverse).Field("property", &ConditionElement::property);
}

void ConditionDelegate::Describe(engine::TypeBuilder<ConditionDelegate>& type) {
    type.Field("inverse", &ConditionDelegate::inverse)
        .Field("conditionMode", &ConditionDelegate::conditionMode)
        .Field("conditions", &ConditionDelegate::conditions);
}

// Stops at the first property that does not resolve, so the elements after it are left untouched.
// An empty list succeeds.
bool ConditionDelegate::Initialize() {
    for (auto& element : conditions)
        if (!element.property.Initialize<bool>(true)) return false;
    return true;
}

bool ConditionDelegate::IsConditionCorrect() {
    const auto holds = [](ConditionElement& element) {
        return PropertyDelegateUtils::Get<bool>(element.property) != element.inverse;
    };
    // The starting value is also the answer for an empty list: true for And, false for Or. The
    // first element that disagrees settles it: with And and the values true, false, true, the
    // second turns the result to false and the third is not read.
    bool result = conditionMode == ConditionMode::And;
    for (auto& element : conditions) {
        if (holds(element) != result) {
            result = !result;
            break;
        }
    }
    // The inversion of the whole comes last, so an empty And with inverse set gives false.
    return result != inverse;
}

void StartMessage::Describe(engine::TypeBuilder<StartMessage>& type) {
    type.Base<engine::SceneBehaviour>().Field("_startMessages", &StartMessage::_startMessages);
}

void EnableMessage::Describe(engine::TypeBuilder<EnableMessage>& type) {
    type.Base<engine::SceneBehaviour>().Field("_enableMessages", &EnableMessage::_enableMessages);
}

void DisableMessage::Describe(engine::TypeBuilder<DisableMessage>& type) {
    type.Base<engine::SceneBehaviour>().Field("_disableMessages", &DisableMessage::_disableMessages);
}

void SendMessageLoop::Describe(engine::TypeBuilder<SendMessageLoop>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_delay", &SendMessageLoop::_delay)
        .Field("_messages", &SendMessageLoop::_messages);
}

void SendMessageLoop::OnUpdate() {
    // The test of _delay lets a delay set to 0 during a wait take effect on the next frame instead
    // of after the old due time.
    if (engine::Time::time() < _nextUpdateAt && _delay > 0) return;
    MessageDelegateUtils::Invoke(_messages);
    // Counted from this frame and not from the missed due time, so lateness adds up: due at 1.0
    // with a delay of 0.5 but run at 1.1, the next call is due at 1.6.
    _nextUpdateAt = engine::Time::time() + _delay;
}

void DelayedMessage::Describe(engine::TypeBuilder<DelayedMessage>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_delay", &DelayedMessage::_delay)
        .Field("_delayPerSibling", &DelayedMessage::_delayPerSibling)
        .Field("_messages", &DelayedMessage::_messages)
        .Method("Restart", &DelayedMessage::Restart)
        .Method("Stop", &DelayedMessage::Stop);
}

void DelayedMessage::Restart() {
    // Ends a wait still running from an earlier Restart, in either stage, so that repeated calls
    // lead to one run of the messages.
    StopAllRoutines();
    foundation::SceneBehaviourUtils::WaitTime(*this, _delay, [this] {
        if (_delayPerSibling <= 0) return MessageDelegateUtils::Invoke(_messages);
        // Read once the wait is over: a list orders its new rows only after they are enabled.
        const float more = _delayPerSibling * static_cast<float>(transform().GetSiblingIndex());
        // With _delay 1, _delayPerSibling 0.1 and sibling index 2, the messages run about 1.2
        // seconds after Restart; the first sibling adds 0.
        foundation::SceneBehaviourUtils::WaitTime(*this, more, [this] { MessageDelegateUtils::Invoke(_messages); });
    });
}

void EventTranslator::Describe(engine::TypeBuilder<EventTranslator>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_event", &EventTranslator::_event)
        .Field("_messages", &EventTranslator::_messages)
        .Method("Send", &EventTranslator::Send);
}

void EventTranslator::OnEnabled() {
    // Resolution is tried on the first enable only; later enables go straight to adding the
    // receiver.
    if (!_event.isInitialized() && !_eventTried) _event.Initialize(true);
    _eventTried = true;
    _subscription = _event.AddReceiver([this] { Send(); });
}

void MessageWithParams::Describe(engine::TypeBuilder<MessageWithParams>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_args", &MessageWithParams::_args)
        .Field("_messages", &MessageWithParams::_messages)
        .Method("Send", &MessageWithParams::Send);
}

void MessageWithParams::Send() {
    _values.clear();
    // All arguments are read before the first message runs, so a message that changes a bound
    // property does not alter what the following ones receive.
    for (auto& argument : _args) _values.push_back(PropertyDelegateUtils::Get<engine::Value>(argument));
    for (auto& message : _messages) {
        // The argument count is fixed at this first initialisation. A message that already holds
        // an error is not initialised again.
        if (!message.isInitialized() && !message.error()) message.Initialize(true, static_cast<int>(_values.size()));
        message.InvokeWithArgs(_values);
    }
}

void MessageTable::MessageState::Describe(engine::TypeBuilder<MessageState>& type) {
    type.Field("condition", &MessageState::condition).Field("messages", &MessageState::messages);
}

void MessageTable::Describe(engine::TypeBuilder<MessageTable>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_stateMode", &MessageTable::_stateMode)
        .Field("_states", &MessageTable::_states)
        .Method("Send", &MessageTable::Send);
}

void MessageTable::OnCreated() {
    // Each condition is initialised on its own, so one that fails does not keep the rows after it
    // from being initialised.
    for (auto& state : _states) state.condition.Initialize();
}

void MessageTable::Send() {
    for (auto& state : _states) {
        // Evaluated after the messages of the earlier rows have run, so in Every mode those
        // messages can change which later rows hold.
        if (!state.condition.IsConditionCorrect()) continue;
        MessageDelegateUtils::Invoke(state.messages);
        // Leaves even when the matching row has no messages, so an empty row can serve to block
        // the ones below it.
        if (_stateMode == StateMode::First) return;
    }
}

}  // namespace mv8k::binding
