#pragma once

#include <string>

#include "binding/core/data_source.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/value.h"
#include "engine/ui/controls/input_field.h"

namespace mv8k::binding {

class IInputFieldFilter;

// Makes an input field a binding source: the text, filtered as it is typed and set, and whether its length
// is within bounds (16-bit units). It holds either a user text or the default text.
class InputFieldController : public DataSource {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) { SetText(std::move(text), false, false); }
    void ResetText() { SetText(_defaultText, true, false); }
    const std::string& defaultText() const { return _defaultText; }
    void SetDefaultText(std::string text);
    bool isDefaultNow() const { return _isDefault; }
    int textLength() const;
    bool hasMinLength() const { return textLength() >= _minLength; }
    bool hasMaxLength() const { return textLength() <= _maxLength; }
    bool hasCorrectLength() const { return hasMinLength() && hasMaxLength(); }

    static void Describe(engine::TypeBuilder<InputFieldController>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void SetText(std::string text, bool isDefault, bool isEditing);
    char16_t OnValidateInput(const std::string& text, int charIndex, char16_t addedChar);
    // The player typed; the field's new text.
    void OnValueChanged(const std::string& text);
    void OnEndEdit(const std::string& text);
    IInputFieldFilter* filter() const;

    engine::Value _filter;
    std::string _defaultText;
    int _minLength = 0;
    int _maxLength = 32;
    bool _isDefault = false;
    engine::Handle<engine::InputField> _inputField;
    std::string _text;
    bool _ignoreNextCallback = false;
    engine::Subscriptions _fieldEvents;
};

}  // namespace mv8k::binding
