/*
 * Keeps a filtered text in step with an input field and offers it as a binding source. Edits
 * arrive through the callbacks of the field, and code and bindings call SetText directly; both
 * ways end in the same SetText, which filters, stores, writes back to the field and announces. A
 * flag raised during the filtering and write-back keeps the callbacks from starting the cycle
 * again. The callbacks are attached on enable and removed on disable.
 */
#include "binding/library/input_field_controller.h"

#include "binding/library/input_field_filters.h"
#include "engine/core/text/utf.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"

namespace mv8k::binding {

namespace {
// Sets a flag for a scope; cleared however the scope ends.
struct FlagScope {
    bool& flag;
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
};
}  // namespace

void InputFieldController::Describe(engine::TypeBuilder<InputFieldController>& type) {
    using T = InputFieldController;
    type.Base<DataSource>()
        .Field("_filter", &T::_filter)
        .Field("_defaultText", &T::_defaultText)
        .Field("_minLength", &T::_minLength)
        .Field("_maxLength", &T::_maxLength)
        .Field("_inputField", &T::_inputField)
        .Property("text", &T::text, static_cast<void (T::*)(std::string)>(&T::SetText))
        .Property("defaultText", &T::defaultText, &T::SetDefaultText)
        .Property("isDefaultNow", &T::isDefaultNow)
        .Property("textLength", &T::textLength)
        .Property("hasMinLength", &T::hasMinLength)
        .Property("hasMaxLength", &T::hasMaxLength)
        .Property("hasCorrectLength", &T::hasCorrectLength)
        .Method("SetText", static_cast<void (T::*)(std::string)>(&T::SetText))
        .Method("ResetText", &T::ResetText);
}

int InputFieldController::textLength() const {
    // Counts UTF-16 units, not bytes or visible characters: "é" as a single code point counts 1,
    // an emoji outside the basic plane 2.
    return static_cast<int>(engine::Utf::ToUtf16(_text).size());
}

void InputFieldController::SetDefaultText(std::string text) {
    _defaultText = std::move(text);
    // Replaces the shown text only while it is still the default, so text entered by the user
    // survives a new default.
    if (_isDefault) SetText(_defaultText, true, false);
    OnDataChanged();
}

IInputFieldFilter* InputFieldController::filter() const {
    return AsInputFieldFilter(_filter);
}

void InputFieldController::OnEnabled() {
    if (!_inputField.isAssigned()) _inputField = GetComponent<engine::InputField>();
    // An assigned filter is kept; otherwise the first component of this object that implements the
    // filter interface is taken and stays for later enables.
    if (_filter.isNone()) {
        for (engine::Component* component : sceneObject().components()) {
            if (dynamic_cast<IInputFieldFilter*>(component)) {
                _filter = engine::Value(component);
                break;
            }
        }
    }
    engine::InputField* field = _inputField.TryGet();
    // Without a field the controller still filters and stores text passed to SetText, but has no
    // callbacks to attach.
    if (!field) return;
    field->characterLimit = _maxLength;
    field->onValidateInput = [this](const std::string& text, int index, char16_t added) {
        return OnValidateInput(text, index, added);
    };
    _fieldEvents += field->onValueChanged.Subscribe([this](const std::string& text) { OnValueChanged(text); });
    _fieldEvents += field->onEndEdit.Subscribe([this](const std::string& text) { OnEndEdit(text); });
}

void InputFieldController::OnDisabled() {
    _fieldEvents.Clear();
    // The callback captures this, so it must not stay on a field that may outlive the controller.
    if (engine::InputField* field = _inputField.TryGet()) field->onValidateInput = nullptr;
}

char16_t InputFieldController::OnValidateInput(const std::string& text, int charIndex, char16_t addedChar) {
    IInputFieldFilter* active = filter();
    // Characters written by SetText have already passed ValidateText as a whole and are let
    // through unchanged.
    if (_ignoreNextCallback || !active) return addedChar;
    return active->ValidateInput(text, charIndex, addedChar);
}

void InputFieldController::OnValueChanged(const std::string& text) {
    if (!_ignoreNextCallback) SetText(text, false, true);
}

// Differs from a value change only in passing isEditing as false, which tells the filter that the
// entry is finished.
void InputFieldController::OnEndEdit(const std::string& text) {
    if (!_ignoreNextCallback) SetText(text, false, false);
}

void InputFieldController::SetText(std::string text, bool isDefault, bool isEditing) {
    _isDefault = isDefault;
    {
        // Without the flag, a change event raised by the write-back would call SetText again and
        // clear _isDefault.
        FlagScope ignore(_ignoreNextCallback);
        if (IInputFieldFilter* active = filter()) text = active->ValidateText(text, isEditing);
        _text = std::move(text);
        // Written back even when the edit came from the field, since the filter may have altered
        // the text.
        if (engine::InputField* field = _inputField.TryGet()) field->SetText(_text);
    }
    // Outside the scope, so a receiver that changes the field in response is handled as a normal
    // edit.
    OnDataChanged();
}

}  // namespace mv8k::binding
