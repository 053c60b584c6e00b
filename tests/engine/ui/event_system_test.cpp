/*
 * Sends mouse, touch and key input through the UI and checks which handlers hear of it. A test
 * builds boxes on the fixture's canvas, sends input at a canvas point, lets frames pass, and
 * compares a journal of strings with the expected calls, so both the receivers and their order are
 * checked. Several tests go on from the state their earlier steps left, so those steps can't be
 * reordered freely.
 */
#include "engine/ui/events/event_system.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

namespace mv8k::engine {
namespace {

// Writes each pointer call to the journal under the object's name, followed by the component's
// name for a click or "down" for a press. The journal pointer has no null check, so it must be set
// before the first press.
struct Clicks : SceneBehaviour, IPointerClickHandler, IPointerDownHandler {
    std::vector<std::string>* journal = nullptr;
    void OnPointerClick(PointerEventData&) override { journal->push_back(sceneObject().name() + "." + name()); }
    void OnPointerDown(PointerEventData&) override { journal->push_back(sceneObject().name() + ".down"); }
};

class EventSystemTest : public UiTest {
protected:
    // The click callback keeps its own copy of the name, since the parameter is gone once this
    // returns, but only a reference to the journal, which must therefore outlive the last click. A
    // press leaves no entry of its own.
    Button& NewButton(std::string name, glm::vec2 position, std::vector<std::string>& journal) {
        Image& image = Box(name, nullptr, {200, 80}, position, {0.2f, 0.2f, 0.25f, 1});
        auto& button = image.sceneObject().AddComponent<Button>();
        subscriptions.Add(button.onClick.Subscribe([&journal, name] { journal.push_back(name + ".onClick"); }));
        return button;
    }
    // The canvas point at the centre, in screen pixels.
    glm::vec2 Centre(glm::vec2 offset = {0, 0}) { return Screen(canvasRect().rect().size() / 2.0f + offset); }

    Subscriptions subscriptions;
};

TEST_F(EventSystemTest, AClickGoesToTheFrontMostObjectAndEveryHandlerOnIt) {
    std::vector<std::string> journal;
    NewButton("back", {0, 0}, journal);
    Button& front = NewButton("front", {50, 0}, journal);
    auto& extra = front.sceneObject().AddComponent<Clicks>();
    extra.SetName("extra");
    extra.journal = &journal;
    // Both buttons are 200 wide: the back one spans x -100 to 100, the front one -50 to 150. At 20
    // they overlap; at -80 only the back one is there.
    Click(Centre({20, 0}));
    EXPECT_EQ(journal, (std::vector<std::string>{"front.down", "front.onClick", "front.extra"}));

    // Over the back one alone, the back one.
    journal.clear();
    Click(Centre({-80, 0}));
    EXPECT_EQ(journal, (std::vector<std::string>{"back.onClick"}));

    // A press that is released elsewhere, or a drag, clicks nothing.
    journal.clear();
    Drag(Centre({-80, 0}), Centre({-80, 300}), 3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventSystemTest, APressOnAChildReachesTheNearestAncestorWithAHandler) {
    std::vector<std::string> journal;
    Button& button = NewButton("button", {0, 0}, journal);
    // The icon has no handler but lies in front of the button's middle, so the pointer hits it and
    // the click has to travel up to its parent.
    Box("icon", &Rt(button), {40, 40}, {0, 0}, {1, 1, 1, 1});
    Click(Centre());
    EXPECT_EQ(journal, (std::vector<std::string>{"button.onClick"}));
    // The button gave way while pressed and came back.
    EXPECT_EQ(button.transform().localScale(), glm::vec3(1));
}

TEST_F(EventSystemTest, ButtonsGiveWayWhilePressed) {
    std::vector<std::string> journal;
    Button& button = NewButton("button", {0, 0}, journal);
    int sounds = 0;
    subscriptions.Add(Selectable::pressed().Subscribe([&](Selectable&) { ++sounds; }));
    // The mouse is driven step by step here, because the scale has to be read between press and
    // release, each with its own frame.
    Input::Instance().MoveMouse(Centre());
    Frame();
    Input::Instance().PressMouse(0, Centre());
    Frame();
    EXPECT_LT(button.transform().localScale().x, 1);
    EXPECT_EQ(sounds, 1);
    Input::Instance().ReleaseMouse(0, Centre());
    Frame();
    EXPECT_EQ(button.transform().localScale(), glm::vec3(1));
}

TEST_F(EventSystemTest, CanvasGroupsAndMasksDecideWhatIsHit) {
    std::vector<std::string> journal;
    NewButton("under", {0, 0}, journal);
    // Made after the button, the cover lies in front of it. It has no handler, yet the click stops
    // there: being hit and handling a click are separate things.
    Image& cover = Box("cover", nullptr, {400, 400}, {0, 0}, {0, 0, 0, 0.5f});
    auto& group = cover.sceneObject().AddComponent<CanvasGroup>();
    Click(Centre());
    EXPECT_TRUE(journal.empty());  // the cover takes the click

    group.blocksRaycasts = false;
    Click(Centre());
    EXPECT_EQ(journal, (std::vector<std::string>{"under.onClick"}));
    group.blocksRaycasts = true;
    cover.raycastTarget = false;
    Click(Centre());
    EXPECT_EQ(journal, (std::vector<std::string>{"under.onClick", "under.onClick"}));

    // Inert under a group that isn't interactable.
    journal.clear();
    cover.sceneObject().SetActive(false);
    auto& inert = SceneObject::Create<RectTransform>("inert", &canvasRect()).AddComponent<CanvasGroup>();
    Button& other = NewButton("other", {0, 300}, journal);
    other.transform().SetParent(&inert.transform(), false);
    inert.SetInteractable(false);
    EXPECT_EQ(other.currentSelectionState(), Selectable::SelectionState::Disabled);
    Click(Centre({0, 300}));
    EXPECT_TRUE(journal.empty());

    // A masked-out part of a button doesn't take clicks.
    RectTransform& window = Node("window", nullptr, {100, 100}, {0, -300});
    window.sceneObject().AddComponent<Image>();
    window.sceneObject().AddComponent<Mask>();
    Button& wide = NewButton("wide", {0, 0}, journal);
    // Passing false keeps the button's local position (0, 0), which now counts from the window, so
    // the button moves down to y -300 with it.
    wide.transform().SetParent(&window, false);
    Rt(wide).SetSizeDelta({600, 80});
    // The window shows x -50 to 50 while the button reaches from -300 to 300. So 200 is on the
    // button but outside the mask, and 20 is inside both.
    Click(Centre({200, -300}));
    EXPECT_TRUE(journal.empty());
    Click(Centre({20, -300}));
    EXPECT_EQ(journal, (std::vector<std::string>{"wide.onClick"}));
}

TEST_F(EventSystemTest, TouchesPressAndClickApart) {
    std::vector<std::string> journal;
    NewButton("left", {-400, 0}, journal);
    NewButton("right", {400, 0}, journal);
    Input& input = Input::Instance();
    input.TouchEvent(1, Centre({-400, 0}), TouchPhase::Began);
    input.TouchEvent(2, Centre({400, 0}), TouchPhase::Began);
    Frame();
    // The second finger lifts first, so the click must follow the finger that ended and not the
    // order in which they went down.
    input.TouchEvent(2, Centre({400, 0}), TouchPhase::Ended);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"right.onClick"}));
    input.TouchEvent(1, Centre({-400, 0}), TouchPhase::Ended);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"right.onClick", "left.onClick"}));
}

TEST_F(EventSystemTest, TogglesInAGroupKeepOneOn) {
    auto& group = Node("group", nullptr, {10, 10}).sceneObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // Centres at x 0, 200 and 400 with a width of 100 leave gaps, so a click at 400 reaches
        // toggles[2] alone.
        auto& toggle = Box("t" + std::to_string(i), nullptr, {100, 100}, {i * 200.0f, 0}, {1, 1, 1, 1})
                           .sceneObject()
                           .AddComponent<Toggle>();
        toggle.SetGroup(&group);
        toggles.push_back(&toggle);
    }
    toggles[0]->SetIsOn(true);
    Click(Centre({400, 0}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    Click(Centre({400, 0}));  // the last one on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    group.allowSwitchOff = true;
    Click(Centre({400, 0}));
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(EventSystemTest, AnInputFieldTakesTypedTextWhileFocused) {
    Image& box = Box("name", nullptr, {400, 60}, {0, 0}, {1, 1, 1, 1});
    auto& field = box.sceneObject().AddComponent<InputField>();
    // The limit doesn't count UTF-8 bytes: "Rider Øn" below is eight characters but nine bytes,
    // and "ë" is the one cut off.
    field.characterLimit = 8;
    std::vector<std::string> changes, ends;
    subscriptions.Add(field.onValueChanged.Subscribe([&](std::string text) { changes.push_back(text); }));
    subscriptions.Add(field.onEndEdit.Subscribe([&](std::string text) { ends.push_back(text); }));
    Input& input = Input::Instance();
    input.TypeText("ignored");
    Frame();
    EXPECT_EQ(field.text(), "");

    Click(Centre());
    ASSERT_TRUE(field.isFocused());
    input.TypeText("Rider");
    Frame();
    input.TypeText(" Ønë");
    Frame();
    EXPECT_EQ(field.text(), "Rider Øn");  // eight units at most
    input.PressKey(Key::Backspace);
    Frame();
    input.PressKey(Key::Backspace);  // held: the system repeats it
    Frame();
    EXPECT_EQ(field.text(), "Rider ");
    input.TypeText("Ø");
    Frame();
    input.ReleaseKey(Key::Backspace);
    // The caret stands after "Ø"; one step left puts it between the space and "Ø", which is where
    // "!" goes in.
    input.PressKey(Key::Left);
    Frame();
    input.ReleaseKey(Key::Left);
    input.TypeText("!");
    Frame();
    EXPECT_EQ(field.text(), "Rider !Ø");
    input.PressKey(Key::Return);
    Frame();
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Rider !Ø"}));
    EXPECT_EQ(changes.back(), "Rider !Ø");

    // Escape restores the text the edit began with; numbers refuse letters.
    input.ReleaseKey(Key::Return);
    field.contentType = InputField::ContentType::IntegerNumber;
    field.SetText("");
    Click(Centre());
    input.TypeText("-4a2");
    Frame();
    EXPECT_EQ(field.text(), "-42");
    input.PressKey(Key::Escape);
    Frame();
    EXPECT_EQ(field.text(), "");
    EXPECT_FALSE(field.isFocused());
}

}  // namespace
}  // namespace mv8k::engine
