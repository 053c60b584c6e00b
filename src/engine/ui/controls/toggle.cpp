/*
 * Keeps a toggle's on state, its check mark and its group's one-at-a-time rule in step. Changes
 * asked for from outside go through Set, which checks the rule, tells the group and then raises
 * the event. The group switches the other toggles off by writing their state directly, so its own
 * rule can't refuse them. A toggle is registered with its group only while active and enabled, so
 * the group's queries and resets cover just those toggles.
 */
#include "engine/ui/controls/toggle.h"

#include <algorithm>

#include "engine/core/type_builder.h"

namespace mv8k::engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    // Read once; the handle yields null when there is no group, and the rule is then skipped.
    ToggleGroup* owner = _group.TryGet();
    // The last one on in a group that must keep one stays on.
    if (!on && owner && !owner->allowSwitchOff && owner->isActiveAndEnabled() && owner->ActiveToggles().size() <= 1)
        return;
    _isOn = on;
    // The others go off, and raise their events, before this toggle raises its own.
    if (on && owner && owner->isActiveAndEnabled()) owner->NotifyToggleOn(*this, notify);
    ShowMark(!isActiveAndEnabled());
    if (notify) onValueChanged(_isOn);
}

void Toggle::SetGroup(Handle<ToggleGroup> handle) {
    ToggleGroup* group = handle.TryGet();
    if (group == _group.TryGet()) return;
    // Uses the old group, so it must run before _group is replaced.
    if (ToggleGroup* old = _group.TryGet()) old->UnregisterToggle(*this);
    _group = group;
    if (group && isActiveAndEnabled()) group->RegisterToggle(*this);
    if (group && _isOn && isActiveAndEnabled()) group->NotifyToggleOn(*this);
}

void Toggle::ShowMark(bool instant) {
    if (Graphic* mark = graphic.TryGet()) mark->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0.0f : fadeDuration);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    if (ToggleGroup* owner = _group.TryGet()) {
        owner->RegisterToggle(*this);
        // Coming on screen is no change of value, so the others go off without events.
        if (_isOn) owner->NotifyToggleOn(*this, false);
    }
    ShowMark(true);
}

void Toggle::OnDisabled() {
    if (ToggleGroup* owner = _group.TryGet()) owner->UnregisterToggle(*this);
    Selectable::OnDisabled();
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Selectable>()
        .Field("graphic", &Toggle::graphic)
        .Field("fadeDuration", &Toggle::fadeDuration)
        .Property("isOn", &Toggle::isOn, &Toggle::SetIsOn)
        .Property("group", &Toggle::group, &Toggle::SetGroup)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify)
        .Event("onValueChanged", &Toggle::onValueChanged);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Dropping an earlier entry first keeps one entry per toggle, however often it registers; it
    // moves to the end.
    UnregisterToggle(toggle);
    _toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(_toggles, [&](const Handle<Toggle>& h) { return h == nullptr || h.TryGet() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // A copy, because an onValueChanged handler may register or unregister toggles during the
    // loop.
    const std::vector<Handle<Toggle>> toggles = _toggles;
    for (const auto& handle : toggles)
        if (Toggle* other = handle.TryGet(); other && other != &toggle && other->_isOn) {
            other->_isOn = false;
            other->ShowMark(!other->isActiveAndEnabled());
            if (notify) other->onValueChanged(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& handle : _toggles)
        if (Toggle* toggle = handle.TryGet(); toggle && toggle->_isOn) on.push_back(toggle);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff;
    // Lifts the rule for the loop, or Set would refuse to switch off the last toggle that is on.
    allowSwitchOff = true;
    const std::vector<Handle<Toggle>> toggles = _toggles;
    for (const auto& handle : toggles)
        if (Toggle* toggle = handle.TryGet()) toggle->Set(false, notify);
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    // The first live toggle in order of registration is chosen; dead handles are passed over.
    for (const auto& handle : _toggles)
        if (Toggle* toggle = handle.TryGet()) {
            toggle->SetIsOn(true);
            return;
        }
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
    type.Base<SceneBehaviour>()
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

}  // namespace mv8k::engine
