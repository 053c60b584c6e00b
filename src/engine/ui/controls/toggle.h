#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/controls/selectable.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;
class ToggleGroup;

// A control that is on or off: a click flips it. Its graphic (a check mark) shows while it is on. In a group
// at most one is on, and with allowSwitchOff off, one always is.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Handle<Graphic> graphic;
    float fadeDuration = 0.1f;  // seconds the check mark fades in or out
    Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on);
    // Without raising onValueChanged.
    void SetIsOnWithoutNotify(bool on);
    const Handle<ToggleGroup>& group() const { return _group; }
    void SetGroup(Handle<ToggleGroup> group);

    void OnPointerClick(PointerEventData& eventData) override;

    static void Describe(TypeBuilder<Toggle>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowMark(bool instant);

    bool _isOn = false;
    Handle<ToggleGroup> _group;
};

// Keeps at most one of its toggles on.
class ToggleGroup : public SceneBehaviour {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns the others off when `toggle` comes on.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // With allowSwitchOff off: the first toggle comes on when none is.
    void EnsureValidState();

    static void Describe(TypeBuilder<ToggleGroup>& type);

protected:
    void OnStart() override { EnsureValidState(); }

private:
    std::vector<Handle<Toggle>> _toggles;
};

}  // namespace mv8k::engine
