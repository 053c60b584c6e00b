/*
 * Checks how the controller keeps an input field and its own text in step. Text set through the
 * controller and text arriving from the field both pass the filter, and the filtered result ends
 * up in both places. The tests also cover length limits, the default text and a composite that
 * runs several filters in order. Controllers are configured while their object is inactive and
 * used after it is switched on.
 */
#include "binding/library/input_field_controller.h"

#include <gtest/gtest.h>

#include "binding/library/input_field_filters.h"
#include "binding_fixture.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::binding {
namespace {

using engine::SceneObject;
using Mode = CaseInputFieldFilter::CaseMode;

// Sets the mode through reflection by its member name. The setter does not check the range: the
// last test passes 7 here, and the fault comes only when text is validated.
std::shared_ptr<CaseInputFieldFilter> CaseFilter(Mode mode) {
    auto filter = std::make_shared<CaseInputFieldFilter>();
    EXPECT_TRUE(
        engine::TypeOf<CaseInputFieldFilter>()->FindMember("_caseMode")->set(filter.get(), engine::ToValue(mode)));
    return filter;
}

class InputFieldControllerTest : public BindingFixture {
protected:
    // The object stays inactive until configure has run, so the controller wakes up with its
    // settings in place. The counter is cleared and subscribed only after activation, so changes
    // made during start-up are not counted.
    InputFieldController& Controller(std::function<void(InputFieldController&)> configure = {}) {
        SceneObject& object = engine::SceneObject::Create<engine::RectTransform>("Name");
        object.SetActive(false);
        field = &object.AddComponent<engine::InputField>();
        auto& controller = object.AddComponent<InputFieldController>();
        if (configure) configure(controller);
        object.SetActive(true);
        changes = 0;
        subscription = field->onValueChanged.Subscribe([this](const std::string&) { ++changes; });
        return controller;
    }
    engine::InputField* field = nullptr;
    int changes = 0;
    // Held as a member because the counting handler lives only as long as its subscription.
    engine::Subscription subscription;
};

TEST_F(InputFieldControllerTest, LengthsAreCountedInUnitsAndBounded) {
    auto& controller = Controller([](auto& c) { SetField(c, "_minLength", 3); });
    // Only the minimum was configured, so 32 is the controller's default maximum, handed on to the
    // field.
    EXPECT_EQ(field->characterLimit, 32);
    EXPECT_FALSE(controller.hasCorrectLength()) << "an absent text is too short";
    struct Case {
        std::string text;
        int length;
        bool correct;
    };
    // Both bounds are inclusive: 3 and 32 units are correct, 2 is not. The third text is 8 bytes
    // of UTF-8 for four letters of one 16-bit unit each, so its length is 4 and not 8.
    for (const Case& c : {Case{"ab", 2, false}, Case{"abc", 3, true}, Case{"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", 4, true},
                          Case{std::string(32, 'x'), 32, true}}) {
        controller.SetText(c.text);
        EXPECT_EQ(controller.textLength(), c.length) << c.text;
        EXPECT_EQ(controller.hasCorrectLength(), c.correct) << c.text;
    }
    // Relies on the 32-unit text being the last case of the loop.
    EXPECT_TRUE(controller.hasMaxLength());
}

TEST_F(InputFieldControllerTest, TypingAndSettingPassTheFilter) {
    auto& controller = Controller([](auto& c) { SetField(c, "_filter", engine::Value(CaseFilter(Mode::Upper))); });
    EXPECT_EQ(field->onValidateInput("", 0, u'q'), u'Q');
    EXPECT_EQ(field->onValidateInput("", 0, u'\u00e9'), u'\u00c9') << "beyond ASCII";
    field->SetText("rider");  // as the field reports a change while the player types
    EXPECT_EQ(controller.text(), "RIDER");
    EXPECT_EQ(field->text(), "RIDER");
    // Taken only now, because the filtered text written back after "rider" may have raised further
    // changes.
    const int before = changes;
    controller.SetText("dusty");
    EXPECT_EQ(field->text(), "DUSTY");
    EXPECT_EQ(changes, before + 1) << "the field's own notice is ignored, not answered with a second SetText";
    EXPECT_EQ(controller.text(), "DUSTY");
}

TEST_F(InputFieldControllerTest, TheDefaultTextStaysUntilThePlayerTypes) {
    auto& controller = Controller([](auto& c) { SetField(c, "_defaultText", std::string("Rider")); });
    controller.ResetText();
    // The default is showing at this point, so the new default replaces it at once. After the
    // player has typed "Dusty", the same call leaves the text alone.
    controller.SetDefaultText("Racer");
    EXPECT_EQ(controller.text(), "Racer");
    EXPECT_TRUE(controller.isDefaultNow());
    field->SetText("Dusty");
    EXPECT_FALSE(controller.isDefaultNow());
    controller.SetDefaultText("Other");
    EXPECT_EQ(controller.text(), "Dusty");
}

TEST_F(InputFieldControllerTest, ACompositeChainsItsUsableFilters) {
    SceneObject& object = SceneObject::Create("Filters");
    object.SetActive(false);
    auto& composite = object.AddComponent<CompositeInputFieldFilter>();
    // Only the first and last entries are usable. The empty value, the composite itself and the
    // plain text have to be skipped; following the composite into itself would recurse without
    // end. "MiXeD" becomes "mixed" and then "MIXED", and the upper-case result shows that list
    // order is kept.
    SetField(
        composite, "_filters",
        std::vector<engine::Value>{engine::Value(CaseFilter(Mode::Lower)), engine::Value(), engine::Value(&composite),
                                   engine::Value("text"), engine::Value(CaseFilter(Mode::Upper))});
    object.SetActive(true);
    EXPECT_EQ(composite.ValidateText("MiXeD", false), "MIXED");
    EXPECT_EQ(composite.ValidateInput("", 0, u'a'), u'A');
    EXPECT_EQ(CaseFilter(Mode::Lower)->ValidateText("", true), "");
    // A mode outside the enumeration raises a fault instead of letting the text through unchanged.
    EXPECT_THROW(CaseFilter(static_cast<Mode>(7))->ValidateText("x", false), engine::Fault);
}

}  // namespace
}  // namespace mv8k::binding
