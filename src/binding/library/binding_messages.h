#pragma once

#include <vector>

#include "binding/delegates/binding_record.h"
#include "binding/delegates/event_delegate.h"
#include "binding/delegates/message_delegate.h"
#include "binding/delegates/property_delegate.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::binding {

// A boolean made of bound properties: all of them (And) or any (Or), each and the whole optionally inverted.
struct ConditionDelegate : BindingRecord {
    enum class ConditionMode { And = 0, Or = 1 };
    struct ConditionElement : BindingRecord {
        bool inverse = false;
        PropertyDelegate property;
        static void Describe(engine::TypeBuilder<ConditionElement>& type);
    };

    bool inverse = false;
    ConditionMode conditionMode = ConditionMode::And;
    std::vector<ConditionElement> conditions;

    bool Initialize();
    bool IsConditionCorrect();
    static void Describe(engine::TypeBuilder<ConditionDelegate>& type);
};

// Calls its messages once, when it starts running.
class StartMessage : public engine::SceneBehaviour {
public:
    static void Describe(engine::TypeBuilder<StartMessage>& type);

protected:
    void OnStart() override { MessageDelegateUtils::Invoke(_startMessages); }

private:
    std::vector<MessageDelegate> _startMessages;
};

// Calls its messages each time it becomes enabled.
class EnableMessage : public engine::SceneBehaviour {
public:
    static void Describe(engine::TypeBuilder<EnableMessage>& type);

protected:
    void OnEnabled() override { MessageDelegateUtils::Invoke(_enableMessages); }

private:
    std::vector<MessageDelegate> _enableMessages;
};

// Calls its messages each time it becomes disabled.
class DisableMessage : public engine::SceneBehaviour {
public:
    static void Describe(engine::TypeBuilder<DisableMessage>& type);

protected:
    void OnDisabled() override { MessageDelegateUtils::Invoke(_disableMessages); }

private:
    std::vector<MessageDelegate> _disableMessages;
};

// Calls its messages at most once per `_delay` seconds of scaled time, at once after each enable; with no
// delay on every frame.
class SendMessageLoop : public engine::SceneBehaviour {
public:
    static void Describe(engine::TypeBuilder<SendMessageLoop>& type);

protected:
    void OnEnabled() override { _nextUpdateAt = 0; }
    void OnUpdate() override;

private:
    float _delay = 0.5f;  // seconds of scaled time
    std::vector<MessageDelegate> _messages;
    float _nextUpdateAt = 0;
};

// Calls its messages `_delay` seconds of scaled time after the last Restart, and `_delayPerSibling` more for each
// object before its own under the same parent (counted when `_delay` is over), so that the rows of a list follow
// one another; Stop cancels a pending call.
class DelayedMessage : public engine::SceneBehaviour {
public:
    void Restart();
    void Stop() { StopAllRoutines(); }
    static void Describe(engine::TypeBuilder<DelayedMessage>& type);

private:
    float _delay = 0;            // seconds of scaled time
    float _delayPerSibling = 0;  // seconds of scaled time
    std::vector<MessageDelegate> _messages;
};

// Calls its messages each time a bound event fires while it is enabled.
class EventTranslator : public engine::SceneBehaviour {
public:
    void Send() { MessageDelegateUtils::Invoke(_messages); }
    static void Describe(engine::TypeBuilder<EventTranslator>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override { _subscription.End(); }

private:
    EventDelegate _event;
    std::vector<MessageDelegate> _messages;
    engine::Subscription _subscription;
    bool _eventTried = false;  // an event that does not resolve is logged once
};

// Calls its messages with the values of bound properties as their arguments.
class MessageWithParams : public engine::SceneBehaviour {
public:
    void Send();
    static void Describe(engine::TypeBuilder<MessageWithParams>& type);

private:
    std::vector<PropertyDelegate> _args;
    std::vector<MessageDelegate> _messages;
    std::vector<engine::Value> _values;  // reused argument list
};

// Calls the messages of the first row whose condition holds, or of every such row.
class MessageTable : public engine::SceneBehaviour {
public:
    enum class StateMode { First = 0, Every = 1 };
    struct MessageState : BindingRecord {
        ConditionDelegate condition;
        std::vector<MessageDelegate> messages;
        static void Describe(engine::TypeBuilder<MessageState>& type);
    };

    void Send();
    static void Describe(engine::TypeBuilder<MessageTable>& type);

protected:
    void OnCreated() override;

private:
    StateMode _stateMode = StateMode::First;
    std::vector<MessageState> _states;
};

}  // namespace mv8k::binding
