/*
 * Checks the components that connect lists, views and forms to bound data. The fixture keeps one
 * source component; tests write its values, call MarkAsChanged and look at what the list, the
 * receiver or the log shows. Components are put on inactive objects, given their private fields by
 * name and then activated, so they start with complete bindings. The cases go from a list fed by a
 * receiver, through padding, scrolling, change tracking and view events, to opening a form and
 * staggering the effects of a list.
 */
#include "engine/ui/controls/scroll_rect.h"
#include "forms/binding/data_receiver_gui_list_items.h"
#include "forms/binding/data_translator_fill_list_with_empty.h"
#include "forms/binding/gui_view_data_source.h"
#include "forms/binding/gui_view_events.h"
#include "forms/binding/item_model_subscriber.h"
#include "forms/binding/scroll_to_list_element.h"
#include "forms/binding/show_gui_form.h"
#include "forms/lists/gui_list_layouts.h"
#include "forms/lists/gui_list_sequence_effect.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "foundation/change/changeable.h"
#include "list_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class TestChangeable : public foundation::IChangeable {
public:
    static void Describe(engine::TypeBuilder<TestChangeable>& type) { type.Base<foundation::IChangeable>(); }
};

class TestViewSource : public GUIViewDataSource {};

class ListBindingTest : public ListsTest {
protected:
    // The base goes first, because the type and the source object added here build on what it sets
    // up.
    void SetUp() override {
        ListsTest::SetUp();
        engine::Types().Add<TestChangeable>("Test.TestChangeable", "Test");
        auto& object = Inactive("Source");
        source = &object.AddComponent<TestSource>();
        object.SetActive(true);
    }

    // A shown form list fed by a receiver bound to the source's items.
    GUIListUILayoutGroup& BoundList(bool invert = false) {
        auto& list = LooseList<GUIListUILayoutGroup>("Bound");
        auto& receiver = list.sceneObject().AddComponent<DataReceiverGUIListItems>();
        SetField(receiver, "_itemsProperty", Bind(*source, "items"));
        SetField(receiver, "_invertSort", invert);
        // The list is shown before its object is activated, so the items that the receiver passes
        // on at activation are applied at once. Values given to the source before this helper is
        // called are therefore in the list when it returns.
        list.Show();
        list.sceneObject().SetActive(true);
        return list;
    }

    TestSource* source = nullptr;
};

TEST_F(ListBindingTest, AReceiverSetsTheListOnlyWhenTheItemsDiffer) {
    const auto things = MakeThings(3);
    source->items = engine::Value(Things(things));
    auto& list = BoundList(true);
    int changes = 0;
    // Subscribes after the first fill, which is therefore not part of the count.
    auto counting = list.listChanged.Subscribe([&changes] { ++changes; });
    ASSERT_EQ(list.GetCurrentElements().size(), 3u);
    EXPECT_EQ(list.GetCurrentElements()[0].item, engine::Value(things[2]));  // inverted

    source->items = engine::Value(Things(things));  // another list object, equal item by item
    source->MarkAsChanged();
    // The comparison goes item by item. Comparing the collections as objects would rebuild the
    // list on each notification.
    EXPECT_EQ(changes, 0);

    source->items = engine::Value(Things({things[0]}));
    source->MarkAsChanged();
    EXPECT_EQ(changes, 1);
    source->items = engine::Value();  // a missing collection counts as empty
    // The source does not notice an assignment by itself; without this call the receiver would
    // keep the old rows.
    source->MarkAsChanged();
    EXPECT_TRUE(list.GetCurrentElements().empty());
    EXPECT_EQ(Rows().active, 0);
}

TEST_F(ListBindingTest, AHiddenListWhoseSourceEmptiedDoesNotShowItsOldRowsAgain) {
    source->items = engine::Value(Things(MakeThings(2)));
    auto& list = BoundList();
    // Kept from before the hide, since a hidden list reports no elements.
    const auto forms = Forms(list);
    list.Hide();
    // The change arrives while the list is hidden and must be remembered until it is shown.
    source->items = engine::Value(engine::ValueList());
    source->MarkAsChanged();
    list.Show();
    EXPECT_TRUE(list.GetCurrentElements().empty());
    // The old form must not come back even though its item was the last one on display.
    EXPECT_FALSE(forms[0]->showed());
    EXPECT_EQ(Rows().active, 0);
}

TEST_F(ListBindingTest, FillingPadsWithNewPlaceholdersUpToTheMinimum) {
    struct Case {
        int minCount;
        int items;  // -1: no collection
        bool atStart;
        std::string shape;  // x an item, e a placeholder
    };
    // Five wanted and three present gives two placeholders, at the end or at the start. Seven
    // items exceed the minimum and pass unchanged, and a missing collection is padded like an
    // empty one.
    for (const Case& c : {Case{5, 3, false, "xxxee"}, Case{5, 3, true, "eexxx"}, Case{5, 7, false, "xxxxxxx"},
                          Case{0, 0, false, ""}, Case{2, -1, false, "ee"}}) {
        source->items = c.items < 0 ? engine::Value() : engine::Value(Things(MakeThings(c.items)));
        // Each case has its own object, with the fields set before activation, so no result
        // carries over.
        auto& object = Inactive("Fill");
        auto& fill = object.AddComponent<DataTranslatorFillListWithEmpty>();
        SetField(fill, "_listProperty", Bind(*source, "items"));
        SetField(fill, "_minCount", c.minCount);
        SetField(fill, "_insertAtStart", c.atStart);
        object.SetActive(true);
        std::string shape;
        // Whatever is not a Thing counts as a placeholder.
        for (const auto& value : fill.list().AsList()) shape += value.AsObject<Thing>() ? 'x' : 'e';
        EXPECT_EQ(shape, c.shape) << c.minCount << " " << c.items;
        // Holds for the empty and the missing collection too: the result is a list in either case.
        EXPECT_TRUE(fill.hasData());
    }
}

TEST_F(ListBindingTest, ScrollingToAnElementNeedsTheVerySameObjectOnAShownList) {
    const auto things = MakeThings(2);
    source->items = engine::Value(Things(things));
    auto& list = BoundList();
    auto& object = Inactive("Scroller");
    auto& scroll = object.AddComponent<engine::ScrollRect>();
    scroll.content = engine::Handle<engine::RectTransform>(&dynamic_cast<engine::RectTransform&>(list.transform()));
    auto& scroller = object.AddComponent<ScrollToListElement>();
    // The first entry is an empty handle, which the search has to pass over to reach the real
    // list.
    SetField(scroller, "_lists", std::vector<engine::Handle<GUIList>>{{}, engine::Handle<GUIList>(&list)});
    scroller.elementProperty = Bind(*source, "current");
    object.SetActive(true);

    // Set after activation and without MarkAsChanged, so the property is read at the time of the
    // scroll call.
    source->current = engine::Value(things[1]);
    scroller.ScrollToElementImmediate();
    EXPECT_TRUE(logs.empty()) << logs.front();
    // A copy with the same content: a match by value would find it and log nothing.
    source->current = engine::Value(std::make_shared<Thing>(*things[1]));
    scroller.ScrollToElement();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_THAT(logs[0], HasSubstr("No list item"));
}

TEST_F(ListBindingTest, AChangeableModelFollowsItsItemOnlyWhileEnabled) {
    auto& object = Inactive("Model");
    auto& model = object.AddComponent<ItemModelIChangeable>();
    auto& receiver = object.AddComponent<CountingReceiver>();
    // Assigned before activation, so the receiver is attached to the model from its first enable.
    receiver.source = engine::Handle<engine::EngineObject>(&model);
    int states = 0;
    auto counting = model.itemStateChanged.Subscribe([&states] { ++states; });
    object.SetActive(true);
    auto a = std::make_shared<TestChangeable>();
    auto b = std::make_shared<TestChangeable>();
    model.SetItem(engine::Value(a));
    // Activation and the first item may already have updated the receiver, so later counts are
    // relative to this.
    const int base = receiver.updates;
    a->MarkAsChanged();
    EXPECT_EQ(states, 1);
    EXPECT_EQ(receiver.updates, base + 1);

    model.SetItem(engine::Value(b));
    model.SetItem(engine::Value(b));  // the same again: attached once, receivers still updated
    // One from the change of a and one for each of the two SetItem calls: 1 + 2 = 3.
    EXPECT_EQ(receiver.updates, base + 3);
    a->MarkAsChanged();
    b->MarkAsChanged();
    // Only b adds one. Still listening to a would make it 3, and so would listening to b twice.
    EXPECT_EQ(states, 2);

    model.SetEnabled(false);
    b->MarkAsChanged();
    auto c = std::make_shared<TestChangeable>();
    // While disabled the model takes the item but does not listen to it; enabling it below
    // attaches c.
    model.SetItem(engine::Value(c));
    c->MarkAsChanged();
    EXPECT_EQ(states, 2);
    model.SetEnabled(true);
    c->MarkAsChanged();
    EXPECT_EQ(states, 3);

    // A Thing is no IChangeable, and the model refuses it with a fault instead of ignoring it.
    EXPECT_THROW(model.SetItem(engine::Value(std::make_shared<Thing>())), engine::Fault);
}

TEST_F(ListBindingTest, ViewSourcesAndViewEventsFollowShowsAndStackCovers) {
    auto& object = Inactive("Views");
    auto& view = object.AddComponent<TestViewSource>();
    auto& receiver = object.AddComponent<CountingReceiver>();
    receiver.source = engine::Handle<engine::EngineObject>(&view);
    object.SetActive(true);
    view.Show();
    EXPECT_TRUE(view.sourceEnabled());
    // The number of updates on a first show is left open, so it is kept as a base.
    const int shown = receiver.updates;
    EXPECT_GE(shown, 1);
    view.Hide();
    EXPECT_FALSE(view.sourceEnabled());
    view.Show();
    // Hiding adds no update of its own, so the second show accounts for the whole difference.
    EXPECT_EQ(receiver.updates, shown + 1);  // a plain receiver skips the hidden source

    // Open A, cover it, uncover it, close it: show enqueue, hide enqueue, show dequeue, hide dequeue.
    auto& events = Inactive("Stack").AddComponent<GUIViewStackEvents>();
    std::vector<TestPicker*> pickers;
    for (const char* field : {"_showEnqueue", "_hideEnqueue", "_showDequeue", "_hideDequeue"}) {
        auto& picker = events.sceneObject().AddComponent<TestPicker>();
        pickers.push_back(&picker);
        // Each event list gets a picker of its own, so a call to the wrong list shows up as one
        // picker with none and another with two.
        SetField(events, field,
                 std::vector<binding::MessageDelegate>{
                     binding::MessageDelegate(engine::Handle<engine::EngineObject>(&picker), "Ping", 0)});
    }
    events.sceneObject().SetActive(true);
    auto data = std::make_shared<foundation::Hash>();
    events.Show();
    // Saving before a hide marks it as a cover by another form, and loading before a show marks
    // that as the return. The first show and the last hide have no such call before them and count
    // as opening and closing.
    events.OnSaveData(data);
    events.Hide();
    events.OnLoadData(data);
    events.Show();
    events.Hide();
    // Exactly one call each: four transitions, four lists.
    for (TestPicker* picker : pickers) EXPECT_EQ(picker->picks.size(), 1u);
    EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST_F(ListBindingTest, ShowGUIFormOpensWithBoundArgumentsOrSaysWhatIsMissing) {
    source->current = engine::Value(7);
    auto& object = Inactive("Opener");
    auto& opener = object.AddComponent<ShowGUIForm>();
    SetField(opener, "_formReference", std::string("Gamma"));
    SetField(opener, "_customLayerReference", std::string("Stack"));
    auto arg = std::make_shared<ShowGUIForm::ArgData>();
    arg->property = Bind(*source, "current");
    // The same argument twice, to see that the number of entries is kept and that the name lookup
    // still finds the value.
    SetField(opener, "_args", std::vector<std::shared_ptr<ShowGUIForm::ArgData>>{arg, arg});
    object.SetActive(true);
    opener.Show();
    // Searched without a Step in between, because the Stack layer loads its templates immediately.
    GUIForm* gamma = GUIFormManagerUtils::FindFormInstance(stack, Info("Gamma").get());
    ASSERT_NE(gamma, nullptr);
    const auto& params = Views(*gamma)[0]->params;
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->args.size(), 2u);
    EXPECT_EQ(params->Get("item"), engine::Value(7));

    // Two different failures: Orphan has a form entry but no module for its layer, while Nothing
    // has no entry at all. Each leaves its own message, in this order.
    SetField(opener, "_formReference", std::string("Orphan"));
    SetField(opener, "_customLayerReference", std::string(""));
    opener.Show();
    SetField(opener, "_formReference", std::string("Nothing"));
    opener.Show();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_THAT(logs[0], HasSubstr("No module for layer"));
    EXPECT_THAT(logs[1], HasSubstr("No form info"));
}

TEST_F(ListBindingTest, ASequenceStaggersTheEffectsOfTheItemForms) {
    GUIForm& host = Open("ListHost");
    auto& rows = Find<GUIListUILayoutGroup>(host, "Rows");
    auto& sequence = Find<GUIListSequenceEffect>(host, "Rows");
    rows.SetItems(Things(MakeThings(5)));
    // The sequence has picked up the five forms from the list itself; the test does not hand them
    // over.
    ASSERT_EQ(sequence.elementCount(), 5u);
    EXPECT_FLOAT_EQ(sequence.length(), 1.0f);
    sequence.SetNormalizedTime(0.5f);
    std::vector<float> times;
    for (GUIForm* form : Forms(rows)) times.push_back(form->sceneObject().GetComponent<TestEffect>()->normalizedTime());
    // The values fit five runs of 0.2 back to back: at 0.5 the first two are over, the third is at
    // (0.5 - 0.4) / 0.2 = 0.5, and the last two have not begun.
    EXPECT_THAT(times, ElementsAre(1, 1, 0.5f, 0, 0));

    SetField(sequence, "_elementEffectLength", 0.0005f);  // floors to 0 ms: the elements stay at 0
    // The field was changed by name, behind the sequence's back, so the timing has to be worked
    // out again.
    sequence.UpdateList();
    sequence.SetNormalizedTime(0.9f);
    // An element length of zero must not be divided by; even at 0.9 the effects stay at the start.
    for (GUIForm* form : Forms(rows)) EXPECT_EQ(form->sceneObject().GetComponent<TestEffect>()->normalizedTime(), 0);
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
