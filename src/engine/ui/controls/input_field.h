#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/image.h"

namespace mv8k::engine {

template <class T>
class TypeBuilder;

// A line (or lines) of text that the player types into once it has the focus: a press gives the focus, typed
// text goes in at the caret, backspace and delete remove, the arrows, home and end move the caret, control-V
// pastes, enter ends the edit (or breaks the line), escape ends it and restores the text it began with. The
// text shows in textComponent (any graphic with a "text" property); the placeholder shows while it is empty.
// Lengths and indexes count 16-bit code units.
class InputField : public Selectable, public IUpdateSelectedHandler {
public:
    enum class ContentType : uint8_t { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Pin, Password };
    enum class LineType : uint8_t { SingleLine, MultiLineSubmit, MultiLineNewline };
    // The character to insert for `added` at `index` of `text`; 0 refuses it.
    using Validator = std::function<char16_t(const std::string& text, int index, char16_t added)>;

    InputField() { pressScale = 1; }

    Handle<Graphic> textComponent;
    Handle<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    int characterLimit = 0;  // 0: none
    bool readOnly = false;
    char16_t asteriskChar = u'*';
    Validator onValidateInput;
    Event<std::string> onValueChanged;  // every change while editing or by code
    Event<std::string> onEndEdit;       // the focus went, or enter or escape ended the edit

    const std::string& text() const { return _text; }
    // Sets the text (cut to the limit) and raises onValueChanged when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int caretPosition() const { return _caret; }
    void SetCaretPosition(int position);
    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnUpdateSelected() override;
    void OnSelect() override;
    void OnDeselect() override;

    // Applies the field's own rules and then onValidateInput to one character; 0 when refused.
    char16_t Validate(const std::u16string& text, int index, char16_t added) const;

    static void Describe(TypeBuilder<InputField>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Insert(const std::u16string& typed);
    void Backspace();
    void Delete();
    void Store(std::u16string text, bool notify);
    void ShowText();
    // The blinking bar at the caret, while the field has the focus.
    void ShowCaret();
    bool multiLine() const { return lineType != LineType::SingleLine; }

    std::string _text;
    std::u16string _units;
    std::string _original;
    int _caret = 0;
    bool _focused = false;
    Handle<Image> _caretImage;
    float _caretBlinkStart = 0;
};

}  // namespace mv8k::engine
