/*
 * Checks how a list turns items into forms: which forms are reused, when they return to the pool
 * and which events each update raises. The tests open a host form or build a loose list, set
 * items, and compare the form pointers before and after. Pointer equality shows reuse, while the
 * pool's total and active counts show whether a form was made or given back. Later cases cover
 * hidden and asynchronous lists, slots, item providers, markers and a set made from inside a
 * handler.
 */
#include "forms/lists/gui_list_layouts.h"
#include "forms/lists/gui_list_utils.h"
#include "forms/lists/list_item_providers.h"
#include "forms/pool/gui_form_pool_instance.h"
#include "forms/tutorial/ui_element_root.h"
#include "list_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Counts a list's three events from construction on. The handlers capture this, so the struct must
// not be copied or moved. The subscriptions are declared after the counters and therefore
// destroyed before them.
struct EventCounts {
    int state = 0;
    int changed = 0;
    int reposition = 0;
    engine::Subscriptions subscriptions;
    explicit EventCounts(GUIList& list) {
        subscriptions += list.stateChanged.Subscribe([this] { ++state; });
        subscriptions += list.listChanged.Subscribe([this] { ++changed; });
        subscriptions += list.listReposition.Subscribe([this] { ++reposition; });
    }
};

// A record without a form gives "-", so gaps keep their place in the result.
std::vector<std::string> Names(const std::vector<GUIForm*>& forms) {
    std::vector<std::string> names;
    for (GUIForm* form : forms) names.push_back(form ? form->sceneObject().name() : "-");
    return names;
}

using GUIListTest = ListsTest;

TEST_F(GUIListTest, ItemsGetFormsWithArgumentsAndEqualItemsKeepTheirForms) {
    GUIForm& host = Open("ListHost");
    auto& rows = Find<GUIListUILayoutGroup>(host, "Rows");
    EventCounts events(rows);
    const auto things = MakeThings(2);
    rows.SetItems(Things(things));

    const auto first = Forms(rows);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_THAT(Names(first), ElementsAre("ListItem_0", "ListItem_1"));
    for (int i = 0; i < 2; ++i) {
        GUIForm& form = *first[i];
        EXPECT_TRUE(form.showed());
        EXPECT_EQ(&form.transform().parent()->sceneObject(), &rows.sceneObject());
        const auto& params = ViewOf(form).params;
        ASSERT_NE(params, nullptr);
        EXPECT_EQ(params->Get("item"), engine::Value(things[i]));
        EXPECT_EQ(params->Get("index"), engine::Value(i));
        EXPECT_EQ(params->Get("guiList").AsObject<GUIList>(), &rows);
        EXPECT_EQ(ViewOf(form).shows, 1);
    }
    // Sibling order follows item order, which a layout group needs in order to place the rows.
    EXPECT_EQ(&rows.transform().GetChild(1).sceneObject(), &first[1]->sceneObject());
    // One update changes the state twice, when it starts and when it ends, but reports the list
    // change and the reposition once each.
    EXPECT_EQ(events.state, 2);
    EXPECT_EQ(events.changed, 1);
    EXPECT_EQ(events.reposition, 1);

    // Swapped: both forms are reused in the new order, keep their arguments and are not shown again.
    rows.SetItems(Things({things[1], things[0]}));
    const auto swapped = Forms(rows);
    EXPECT_THAT(swapped, ElementsAre(first[1], first[0]));
    // The names follow the new positions although the form objects changed places: the form once
    // named ListItem_1 is now ListItem_0.
    EXPECT_THAT(Names(swapped), ElementsAre("ListItem_0", "ListItem_1"));
    // The arguments are not sent again, so the index is still the one from the first set and no
    // longer the position.
    EXPECT_EQ(ViewOf(*swapped[0]).params->Get("index"), engine::Value(1));
    EXPECT_EQ(ViewOf(*swapped[0]).shows, 1);
    EXPECT_EQ(&rows.transform().GetChild(0).sceneObject(), &first[1]->sceneObject());
    EXPECT_EQ(Rows().total, 2);
    EXPECT_EQ(events.changed, 2);

    // Empty: every form goes back to the pool, and the events still run.
    rows.Clear();
    EXPECT_TRUE(rows.GetCurrentElements().empty());
    EXPECT_EQ(Rows().active, 0);
    // The pointer may still be read, because a pooled form is deactivated and not destroyed.
    EXPECT_FALSE(first[0]->sceneObject().activeSelf());
    // Three updates with two state changes each; Clear counts as an update.
    EXPECT_EQ(events.state, 6);
    EXPECT_EQ(events.changed, 3);
    EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST_F(GUIListTest, PlainValuesReuseFormsByContentAndRecordsAreFoundByIdentity) {
    GUIForm& host = Open("ListHost");
    auto& rows = Find<GUIListUILayoutGroup>(host, "Rows");
    rows.SetItems({engine::Value(1), engine::Value(2)});
    const auto before = Forms(rows);
    // The first 2 takes the form of the old 2, and the 1 takes its own. No form is left for the
    // last 2, because each old form can be claimed once.
    rows.SetItems({engine::Value(2), engine::Value(1), engine::Value(2)});
    const auto after = Forms(rows);
    EXPECT_EQ(after[0], before[1]);
    EXPECT_EQ(after[1], before[0]);
    EXPECT_NE(after[2], nullptr);  // a second equal item takes a new form
    EXPECT_EQ(Rows().total, 3);

    // Two objects with equal content, to tell a search by identity from one by value.
    auto twin = std::make_shared<Thing>(Thing{"same"});
    auto other = std::make_shared<Thing>(Thing{"same"});
    rows.SetItems(Things({twin}));
    GUIListItemRecord record;
    EXPECT_TRUE(GUIListUtils::FindListItemRecord(rows, engine::Value(twin), record));
    EXPECT_EQ(record.form.TryGet(), Forms(rows)[0]);
    EXPECT_FALSE(GUIListUtils::FindListItemRecord(rows, engine::Value(other), record));
    // The record still held the twin's form from the search above; a failed search must clear it.
    EXPECT_EQ(record.form.TryGet(), nullptr);

    rows.AddItems({engine::Value(7)});
    rows.RemoveItems(Things({twin}));
    // The twin is gone and the added 7 stays, so both calls worked on the current items and did
    // not replace the set.
    ASSERT_EQ(rows.GetCurrentElements().size(), 1u);
    EXPECT_EQ(rows.GetCurrentElements()[0].item, engine::Value(7));
}

TEST_F(GUIListTest, AHiddenListAppliesOnlyItsLastSetWhenShownAgain) {
    GUIForm& host = Open("ListHost");
    auto& rows = Find<GUIListUILayoutGroup>(host, "Rows");
    const auto things = MakeThings(3);
    rows.SetItems(Things({things[0]}));
    GUIForm* shown = Forms(rows)[0];

    rows.Hide();
    EXPECT_TRUE(shown->hided());
    EXPECT_TRUE(rows.GetCurrentElements().empty());  // hidden: nothing reported, though the element stands
    rows.SetItems(Things({things[1]}));
    // Replaces the set of the line above before that was applied.
    rows.SetItems(Things({things[0], things[2]}));
    // Neither set made while hidden has touched the forms: the one from the first set is still the
    // only active form.
    EXPECT_EQ(Rows().active, 1);

    rows.Show();
    const auto forms = Forms(rows);
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[0], shown);  // the first item is still there: its form is kept
    EXPECT_TRUE(shown->showed());
    EXPECT_EQ(rows.GetCurrentElements()[1].item, engine::Value(things[2]));
}

TEST_F(GUIListTest, AnAsynchronousUpdateSpansFramesAndHidingMidwayClearsTheList) {
    auto& list = LooseList<GUIListUILayoutGroup>("Async", true);
    // The mode and the activation come before the first set, so that the update can run across
    // frames.
    list.asyncMode = true;
    list.sceneObject().SetActive(true);
    list.Show();
    // Subscribes after Show, so the counts below belong to the update alone.
    EventCounts events(list);

    list.SetItems(Things(MakeThings(3)));
    EXPECT_TRUE(list.isUpdating());
    // The first form is made within SetItems itself, and each frame adds one more. The records
    // exist from the start, with empty form handles.
    EXPECT_THAT(Names(Forms(list)), ElementsAre("ListItem_0", "-", "-"));
    Step();
    EXPECT_THAT(Names(Forms(list)), ElementsAre("ListItem_0", "ListItem_1", "-"));

    list.Hide();
    // Hiding ends the updating state at once, but the change event waits until the routine runs
    // again, hence the 0 below.
    EXPECT_FALSE(list.isUpdating());
    EXPECT_EQ(events.changed, 0);
    Step(3);  // the routine finds nothing left and ends: forms recycled, events raised
    EXPECT_EQ(events.changed, 1);
    EXPECT_EQ(Rows().active, 0);
    // The interrupted set is dropped and not resumed: showing again must not bring the items back.
    list.Show();
    EXPECT_TRUE(list.GetCurrentElements().empty());
}

TEST_F(GUIListTest, ASurplusFormIsDeactivatedAndActiveAgainOnceItHasASlot) {
    GUIForm& host = Open("ListHost");
    auto& slots = Find<GUIListUISlots>(host, "Slots");
    // Three items for the two slots A and B, so one form is left over.
    const auto things = MakeThings(3);
    slots.SetItems(Things(things));
    const auto forms = Forms(slots);
    ASSERT_EQ(forms.size(), 3u);
    EXPECT_EQ(forms[0]->transform().parent(), host.transform().Find("Slots/A"));
    EXPECT_EQ(forms[1]->transform().parent(), host.transform().Find("Slots/B"));
    // An assertion rather than an expectation, because logs[0] is read next.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_THAT(logs[0], HasSubstr("Not enough slots to show all items: ListItem_2"));
    // The surplus item does get a form and keeps its record; the form is just switched off.
    EXPECT_FALSE(forms[2]->sceneObject().activeSelf());

    slots.SetItems(Things({things[2]}));
    // The former surplus form is matched by its item, so the same object moves into slot A and
    // must be switched on again.
    EXPECT_EQ(Forms(slots)[0], forms[2]);
    EXPECT_EQ(forms[2]->transform().parent(), host.transform().Find("Slots/A"));
    EXPECT_TRUE(forms[2]->sceneObject().activeSelf());
    EXPECT_TRUE(forms[2]->showed());
}

TEST_F(GUIListTest, ATemplateProviderTakesItsClassAndClonesWithoutAPool) {
    auto& prototype = engine::SceneObject::Create<engine::RectTransform>("Cell");
    // The prototype stays inactive, while its clones have to become active, as checked below.
    prototype.SetActive(false);
    prototype.AddComponent<TestView>();
    // The object stays inactive until both provider fields are set and the list is added, so
    // nothing starts half configured.
    auto& object = Inactive("Cells");
    auto& provider = object.AddComponent<DynamicTemplateGUIListItemProvider>();
    // The fields are set by their reflected names, as content would do it; a renamed field breaks
    // the test here.
    SetField(provider, "_template", engine::Handle<engine::SceneObject>(&prototype));
    SetField(provider, "_typeName", std::string("Test.Thing,Test"));
    auto& list = object.AddComponent<GUIListUILayoutGroup>();
    object.SetActive(true);
    list.Show();

    list.SetItems({Things(MakeThings(1))[0], engine::Value(5)});
    const auto forms = Forms(list);
    ASSERT_EQ(forms.size(), 2u);
    ASSERT_NE(forms[0], nullptr);
    EXPECT_EQ(forms[1], nullptr);  // not a Thing: no provider answers
    EXPECT_EQ(forms[0]->transform().parent(), &list.transform());
    EXPECT_TRUE(forms[0]->sceneObject().activeSelf());
    // No pool instance on the clone, which is why Clear below destroys it instead of keeping it.
    EXPECT_EQ(forms[0]->sceneObject().GetComponent<GUIFormPoolInstance>(), nullptr);
    EXPECT_EQ(ViewOf(*forms[0]).shows, 1);

    list.Clear();  // nothing can reuse an unpooled clone: it goes
    // The form can still be asked, since destruction is only marked at this point.
    EXPECT_TRUE(forms[0]->sceneObject().isDestroying());
}

TEST_F(GUIListTest, AFormProviderTakesItsClassFromThePool) {
    GUIForm& host = Open("TypedList");
    auto& rows = Find<GUIListUILayoutGroup>(host, "Rows");
    // The same mixed set as in the template test, so that the two providers can be compared.
    rows.SetItems({Things(MakeThings(1))[0], engine::Value(5)});
    const auto forms = Forms(rows);
    ASSERT_EQ(forms.size(), 2u);
    ASSERT_NE(forms[0], nullptr);
    EXPECT_EQ(forms[1], nullptr);  // not a Thing: no provider answers
    // Unlike a template clone, this form belongs to a pool.
    EXPECT_NE(forms[0]->sceneObject().GetComponent<GUIFormPoolInstance>(), nullptr);
    // Two records but one active form: the item without a provider keeps an empty record and takes
    // nothing from the pool.
    EXPECT_EQ(Rows().active, 1);
}

TEST_F(GUIListTest, ListItemsCarryTheMarkerWhileTheyAreCurrent) {
    GUIForm& host = Open("TypedList");
    auto& rows = Find<GUIListUILayoutGroup>(host, "Rows");
    const auto things = MakeThings(2);
    rows.SetItems(Things(things));
    const auto forms = Forms(rows);
    ASSERT_EQ(forms.size(), 2u);
    auto* second = forms[1]->sceneObject().GetComponent<UIElementRoot>();
    // The marker comes with being a current item of the list, not with a call made by the test.
    EXPECT_EQ(second->markerCount(), 1u);
    EXPECT_NE(UIElementRoot::FindElementWithMarkers({"ROW"}), nullptr);

    rows.SetItems(Things({things[0]}));
    // This form is reused for the same item, and a second marking would raise the count to 2.
    EXPECT_EQ(forms[0]->sceneObject().GetComponent<UIElementRoot>()->markerCount(), 1u) << "not marked twice";
    // The removed form is back in the pool and must not be found by its old marker.
    EXPECT_EQ(second->markerCount(), 0u);
}

TEST_F(GUIListTest, AStartHandlerThatSetsOtherItemsWins) {
    GUIForm& host = Open("ListHost");
    auto& rows = Find<GUIListUILayoutGroup>(host, "Rows");
    const auto things = MakeThings(3);
    // Lets the handler act a single time. The exchange clears the flag before the inner SetItems
    // runs, so the state events of that call do not recurse.
    bool once = true;
    auto replace = rows.stateChanged.Subscribe([&] {
        if (rows.isUpdating() && std::exchange(once, false)) rows.SetItems(Things({things[2]}));
    });
    // The handler runs inside this call, at the start of the update, when isUpdating is already
    // true. The inner set finishes first, and the outer one must then give way instead of applying
    // its two items.
    rows.SetItems(Things({things[0], things[1]}));
    const auto records = rows.GetCurrentElements();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].item, engine::Value(things[2]));
    EXPECT_FALSE(rows.isUpdating());
    // No form of the outer set may be left active.
    EXPECT_EQ(Rows().active, 1);
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
