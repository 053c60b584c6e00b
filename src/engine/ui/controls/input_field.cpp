/*
 * Edits a text that is held twice: _units in 16-bit code units, which the caret and the limit
 * count in, and _text, the converted copy that callers and events get. Typing, pasting, deleting
 * and SetText all end in Store, the one place that changes both, clamps the caret, refreshes the
 * display and raises onValueChanged. An edit starts in ActivateInputField and normally ends in
 * DeactivateInputField, which raises onEndEdit. While it lasts, OnUpdateSelected reads the keys
 * and ShowCaret places the bar.
 */
#include "engine/ui/controls/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text/utf.h"
#include "engine/core/type.h"
#include "engine/core/type_builder.h"
#include "engine/input/input.h"
#include "engine/os/system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/text/text.h"

namespace mv8k::engine {

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
bool IsLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Writes `text` into the graphic's reflected "text" property.
void Display(Graphic* graphic, const std::string& text) {
    if (!graphic) return;
    // Looks the property up on the graphic's dynamic type, so any described class with a writable
    // "text" works; others are left alone without an error.
    const Type* type = FindTypeOf(typeid(*graphic));
    const Member* member = type ? type->FindMember("text") : nullptr;
    if (!member || !member->canWrite()) return;
    // The dynamic_cast to void* gives the address of the whole object, which CastTo then adjusts
    // to the base that declares the property.
    member->set(type->CastTo(dynamic_cast<void*>(graphic), *member->declaringType), Value(text));
}
}  // namespace

void InputField::SetText(std::string text) {
    Store(Utf::ToUtf16(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Store(Utf::ToUtf16(text), false);
}

// Line breaks go before the limit is applied, so they do not use it up: with a limit of 3, a
// single-line field turns "ab\ncd" into "abcd" and then "abc". The event comes last, when text,
// caret and display already agree, so a handler may read or set them.
void InputField::Store(std::u16string units, bool notify) {
    if (!multiLine()) std::erase_if(units, [](char16_t c) { return c == u'\n' || c == u'\r'; });
    if (characterLimit > 0 && static_cast<int>(units.size()) > characterLimit)
        units.resize(static_cast<std::size_t>(characterLimit));
    const bool changed = units != _units;
    _units = std::move(units);
    _text = Utf::FromUtf16(_units);
    _caret = std::clamp(_caret, 0, static_cast<int>(_units.size()));
    ShowText();
    if (changed && notify) onValueChanged(_text);
}

void InputField::SetCaretPosition(int position) {
    _caretBlinkStart = Time::unscaledTime();
    _caret = std::clamp(position, 0, static_cast<int>(_units.size()));
}

// The mask has one character for each code unit, which keeps caret indexes valid in the shown
// text. It runs even when the text did not change, and the placeholder is enabled only while the
// text is empty.
void InputField::ShowText() {
    std::string shown = _text;
    if (contentType == ContentType::Password || contentType == ContentType::Pin)
        shown =
            Utf::FromUtf16(std::u16string(_units.size(), contentType == ContentType::Password ? asteriskChar : u'*'));
    Display(textComponent.TryGet(), shown);
    if (Graphic* hint = placeholder.TryGet()) hint->SetEnabled(_units.empty());
}

// In the switch, break accepts the character as far as the content type goes and passes it on to
// onValidateInput, which may replace or refuse it; return 0 refuses it outright.
char16_t InputField::Validate(const std::u16string& text, int index, char16_t added) const {
    const bool hasMinus = !text.empty() && text[0] == u'-';
    switch (contentType) {
        case ContentType::IntegerNumber:
            // Nothing may go in before a leading minus: in "-12" a digit at index 0 is refused, at
            // index 1 it is taken.
            if (IsDigit(added) && !(index == 0 && hasMinus)) break;
            if (added == u'-' && index == 0 && !hasMinus) break;
            return 0;
        case ContentType::DecimalNumber:
            if (IsDigit(added) && !(index == 0 && hasMinus)) break;
            // One point at most: "1.5" refuses another wherever the caret is.
            if (added == u'.' && text.find(u'.') == std::u16string::npos) break;
            if (added == u'-' && index == 0 && !hasMinus) break;
            return 0;
        case ContentType::Alphanumeric:
            if (IsDigit(added) || IsLetter(added)) break;
            return 0;
        case ContentType::Pin:
            if (IsDigit(added)) break;
            return 0;
        case ContentType::Standard:
        case ContentType::Password:
            if (added < 0x20 && added != u'\n' && added != u'\t') return 0;
            break;
    }
    // The index still counts 16-bit units of `text`, not bytes of the converted string.
    if (onValidateInput) return onValidateInput(Utf::FromUtf16(text), index, added);
    return added;
}

// Works on a copy and stores once, so a paste raises onValueChanged at most once. Each character
// is validated against the text as built so far: "-5-" typed into an empty integer field gives
// "-5", because the second minus is no longer at index 0. A refused character is skipped, while a
// full field ends the loop.
void InputField::Insert(const std::u16string& typed) {
    _caretBlinkStart = Time::unscaledTime();
    std::u16string units = _units;
    int caret = _caret;
    for (char16_t c : typed) {
        if (c == u'\r') c = u'\n';
        if (c == u'\n' && !multiLine()) continue;
        if (characterLimit > 0 && static_cast<int>(units.size()) >= characterLimit) break;
        const char16_t accepted = Validate(units, caret, c);
        if (accepted == 0) continue;
        units.insert(units.begin() + caret, accepted);
        ++caret;
    }
    // Set before Store, which clamps it to the new length and may run handlers that read it.
    _caret = caret;
    Store(std::move(units), true);
}

void InputField::Backspace() {
    if (_caret <= 0) return;
    std::u16string units = _units;
    // With one pair after "a" the caret is at 3; the unit at 2 is a low half, so units 1 and 2 go
    // and the caret ends at 1.
    int from = _caret - 1;
    // A surrogate pair goes as one character.
    if (from > 0 && units[static_cast<std::size_t>(from)] >= 0xDC00 && units[static_cast<std::size_t>(from)] < 0xE000)
        --from;
    units.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(_caret - from));
    _caret = from;
    Store(std::move(units), true);
}

void InputField::Delete() {
    if (_caret >= static_cast<int>(_units.size())) return;
    std::u16string units = _units;
    const auto at = static_cast<std::size_t>(_caret);
    // A high half at the caret takes the unit after it along, unless it is the last unit. The
    // caret stays where it is, as the following text moves up to it.
    const std::size_t count = units[at] >= 0xD800 && units[at] < 0xDC00 && at + 1 < units.size() ? 2 : 1;
    units.erase(at, count);
    Store(std::move(units), true);
}

// A press and a selection can both lead here for the same edit; returning while focused keeps
// _original as the text the edit began with, which escape restores.
void InputField::ActivateInputField() {
    if (_focused || readOnly || !IsInteractable()) return;
    _focused = true;
    _original = _text;
    _caret = static_cast<int>(_units.size());
}

// The flag is cleared before onEndEdit, so a second call, even from a handler, does not raise the
// event again.
void InputField::DeactivateInputField() {
    if (!_focused) return;
    _focused = false;
    if (Image* caret = _caretImage.TryGet()) caret->sceneObject().SetActive(false);
    onEndEdit(_text);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnUpdateSelected() {
    if (!_focused) return;
    const Input& input = Input::Instance();
    const bool control = input.GetKey(Key::LeftControl) || input.GetKey(Key::RightControl);
    if (input.GetKeyDown(Key::Escape)) {
        // Restoring first means onEndEdit reports the original text. The field may stay selected
        // without focus; a left press then starts a new edit.
        SetText(_original);
        DeactivateInputField();
        return;
    }
    if (input.GetKeyDown(Key::Return)) {
        if (lineType == LineType::MultiLineNewline) {
            Insert(u"\n");
        } else {
            // The edit ends before the selection is cleared, so the OnDeselect that may follow
            // finds nothing to end. The selection is read afterwards because an onEndEdit handler
            // may have selected something else, which must stay.
            DeactivateInputField();
            if (EventSystem* system = EventSystem::current();
                system && system->currentSelectedGameObject() == &sceneObject())
                system->SetSelectedGameObject(nullptr);
            return;
        }
    }
    // Held, these repeat as the system repeats them.
    if (input.GetKeyDownOrRepeat(Key::Backspace)) Backspace();
    if (input.GetKeyDownOrRepeat(Key::Delete)) Delete();
    if (input.GetKeyDownOrRepeat(Key::Left)) SetCaretPosition(_caret - 1);
    if (input.GetKeyDownOrRepeat(Key::Right)) SetCaretPosition(_caret + 1);
    if (input.GetKeyDown(Key::Home)) SetCaretPosition(0);
    if (input.GetKeyDown(Key::End)) SetCaretPosition(static_cast<int>(_units.size()));
    if (control && input.GetKeyDown(Key::V)) Insert(Utf::ToUtf16(System::GetClipboardText()));
    // Characters typed with control held are ignored, so that pasting does not also insert a V.
    if (!control && !input.inputString().empty()) Insert(Utf::ToUtf16(input.inputString()));
    ShowCaret();
}

void InputField::ShowCaret() {
    // Needs a Text, whose generator knows where characters lie; with another kind of graphic the
    // field still edits but shows no bar.
    auto* text = dynamic_cast<Text*>(textComponent.TryGet());
    if (!text) return;
    if (!_caretImage) {
        // A thin bar in the text's colour, placed from the text's pivot.
        auto& bar = SceneObject::Create<RectTransform>("Caret", &text->transform());
        auto& rect = static_cast<RectTransform&>(bar.transform());
        const glm::vec2 pivot = text->rectTransform().pivot();
        rect.SetAnchorMin(pivot);
        rect.SetAnchorMax(pivot);
        rect.SetPivot({0, 1});
        auto& image = bar.AddComponent<Image>();
        // Otherwise the bar could take pointer hits meant for the field.
        image.raycastTarget = false;
        _caretImage = &image;
    }
    Image& image = *_caretImage;
    const float sinceTyping = Time::unscaledTime() - _caretBlinkStart;
    // Shown for the first half of each second: at 0.3 yes, at 0.7 no, at 1.2 yes. Insert and
    // SetCaretPosition restart the count, so the bar shows right after them.
    const bool visible = _focused && std::fmod(sinceTyping, 1.0f) < 0.5f;
    image.sceneObject().SetActive(visible);
    if (!visible) return;
    const TextGenerator& generator = text->cachedTextGenerator();
    const auto characters = generator.characters();
    const auto lines = generator.lines();
    const float scale = text->pixelsPerUnit() > 0 ? text->pixelsPerUnit() : 1.0f;
    glm::vec2 at(0);
    // Used when no characters were generated. Like the cursor positions it is in scaled units,
    // divided out below: size 20 at scale 2 gives 48, then 24.
    float height = text->fontSize() * 1.2f * scale;
    if (!characters.empty()) {
        const int index = std::clamp(_caret, 0, static_cast<int>(characters.size()) - 1);
        at = characters[static_cast<std::size_t>(index)].cursorPos;
        // The last line starting at or before the index wins, which relies on lines being in
        // order: with starts 0, 5 and 9, index 6 takes the second.
        for (const TextLineInfo& line : lines)
            if (line.startCharIdx <= index) height = static_cast<float>(line.height);
    }
    auto& rect = static_cast<RectTransform&>(image.transform());
    rect.SetAnchoredPosition(at / scale);
    rect.SetSizeDelta({2, height / scale});
    image.SetColor(text->color());
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

// The fields for the graphics are plain handles, so one assigned since the last Store gets its
// text here.
void InputField::OnEnabled() {
    Selectable::OnEnabled();
    ShowText();
}

// Drops the focus without raising onEndEdit; a DeactivateInputField that comes later returns at
// once.
void InputField::OnDisabled() {
    _focused = false;
    Selectable::OnDisabled();
}

// "text" is written through SetText, so reflected writes obey the limit and raise onValueChanged.
// The limit and line type are plain fields and affect existing text only at the next Store.
void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Base<Selectable>()
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("contentType", &InputField::contentType)
        .Field("lineType", &InputField::lineType)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("readOnly", &InputField::readOnly)
        .Property("text", &InputField::text, &InputField::SetText)
        .Property("caretPosition", &InputField::caretPosition, &InputField::SetCaretPosition)
        .Property("isFocused", &InputField::isFocused)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField)
        .Event("onValueChanged", &InputField::onValueChanged)
        .Event("onEndEdit", &InputField::onEndEdit);
}

}  // namespace mv8k::engine
