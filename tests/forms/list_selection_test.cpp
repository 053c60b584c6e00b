/*
 * Checks selection in three set-ups: a bare group filled by hand, a list whose item forms carry
 * the selection entries, and a group fed by two binding receivers and read by a message component.
 * Entries are passed around as pointers, and items match by identity, so an equal copy of a Thing
 * counts as another item. Events are counted across a whole test, which makes each expected number
 * depend on the calls before it.
 */
#include "forms/lists/gui_list_layouts.h"
#include "forms/selection/gui_list_selection.h"
#include "forms/selection/list_selection_group.h"
#include "forms/selection/selection_group_binding.h"
#include "list_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

using ::testing::ElementsAre;

using ListSelectionTest = ListsTest;

TEST_F(ListSelectionTest, AGroupTellsTheNewEntryThenTheOldOnesAndNeverToggles) {
    auto& object = Inactive("Group");
    auto& group = object.AddComponent<ListSelectionGroup>();
    object.SetActive(true);
    int lists = 0;
    int selections = 0;
    auto a = group.listChanged.Subscribe([&] { ++lists; });
    auto b = group.selectionChanged.Subscribe([&] { ++selections; });
    group.SetList({engine::Value("A"), engine::Value("B"), engine::Value("C")});
    EXPECT_EQ(lists, 1);
    const auto entries = group.list();
    std::vector<std::string> told;
    engine::Subscriptions tells;
    // Every entry's event writes into one shared vector, so the order between entries can be
    // checked and not just the count for each.
    for (ISelectionItem* entry : entries)
        tells += dynamic_cast<ListSelectionGroup::SelectionItem*>(entry)->changed.Subscribe(
            [&told, entry] { told.push_back(entry->item().AsText()); });

    // With nothing selected before, this tells only "A"; the next call tells "B" as the new entry
    // and then "A" as the old one.
    group.Select(entries[0]);
    group.Select(entries[1]);
    EXPECT_THAT(told, ElementsAre("A", "B", "A"));
    EXPECT_TRUE(group.IsSelected(entries[1]));
    EXPECT_FALSE(group.IsSelected(entries[0]));
    group.Select(entries[1]);  // no reselect: nothing
    EXPECT_EQ(selections, 2);
    group.Select(nullptr);  // clears a single selection
    EXPECT_THAT(told, ElementsAre("A", "B", "A", "B"));
    EXPECT_EQ(selections, 3);
    EXPECT_FALSE(group.IsSelected(nullptr));

    SetField(group, "_canReselect", true);
    group.Select(entries[2]);
    told.clear();
    group.Select(entries[2]);  // reselected: told as the new and as the old entry
    EXPECT_THAT(told, ElementsAre("C", "C"));

    group.SetList({engine::Value("D")});  // clears without a selection event
    // It was 3 before; selecting "C" and reselecting it add one each, so 5, and SetList adds none.
    EXPECT_EQ(selections, 5);
    EXPECT_EQ(lists, 2);
    EXPECT_FALSE(group.IsSelected(entries[2]));

    SetField(group, "_multiselection", true);
    const auto more = group.list();
    group.Select(more[0]);
    group.Select(nullptr);  // changes nothing in a multiple selection, but still announces
    EXPECT_TRUE(group.IsSelected(more[0]));
    // From 5, selecting more[0] gives 6 and the null call 7, although the null call leaves the
    // entry selected.
    EXPECT_EQ(selections, 7);
    group.Unselect(more[0]);
    EXPECT_FALSE(group.IsSelected(more[0]));

    // An entry from outside the group's list is refused with a Fault.
    auto& stranger = engine::SceneObject::Create("Stranger").AddComponent<SelectionItemComponent>();
    EXPECT_THROW(group.Select(&stranger), engine::Fault);
}

TEST_F(ListSelectionTest, TheFacadeStepsThroughTheItemFormsOfAListAndWraps) {
    GUIForm& host = Open("ListHost");
    auto& rows = Find<GUIListUILayoutGroup>(host, "Rows");
    auto& selection = Find<GUIListSelection>(host, "Rows");
    auto& facade = Find<SelectionGroupFacade>(host, "Rows");
    const auto things = MakeThings(3);
    rows.SetItems(Things(things));
    ASSERT_EQ(selection.list().size(), 3u);
    std::vector<int> selected(3), unselected(3);
    engine::Subscriptions counts;
    // The forms come in record order, so forms[i] belongs to things[i]; the item check in the loop
    // confirms the pairing before the counters rely on it.
    const auto forms = Forms(rows);
    for (int i = 0; i < 3; ++i) {
        auto& entry = *forms[i]->sceneObject().GetComponent<SelectionItemComponent>();
        EXPECT_EQ(entry.item(), engine::Value(things[i]));
        counts += entry.becomeSelected.Subscribe([&selected, i] { ++selected[i]; });
        counts += entry.becomeUnselected.Subscribe([&unselected, i] { ++unselected[i]; });
    }

    EXPECT_EQ(facade.GetSelectedIndex(), -1);
    // Stepping forward with no selection (index -1) lands on the first item.
    facade.SelectNext();
    EXPECT_EQ(selection.selectedItem(), engine::Value(things[0]));
    facade.SelectPrevious();  // from the first to the last
    EXPECT_EQ(facade.GetSelectedIndex(), 2);
    facade.SelectNext();  // from the last to the first
    EXPECT_EQ(facade.GetSelectedIndex(), 0);
    // The index went 0, 2, 0: item 0 was selected twice and left once, item 2 was selected once
    // and left once, and item 1 was never touched.
    EXPECT_THAT(selected, ElementsAre(2, 0, 1));
    EXPECT_THAT(unselected, ElementsAre(1, 0, 1));

    facade.SelectItem(engine::Value(std::make_shared<Thing>(*things[1])));
    EXPECT_EQ(facade.GetSelectedIndex(), 0);  // an equal copy is not the item
    facade.SelectItem(engine::Value(things[1]));
    EXPECT_EQ(facade.selectedItem(), engine::Value(things[1]));
    EXPECT_TRUE(forms[1]->sceneObject().GetComponent<SelectionItemComponent>()->isSelected());

    // The list keeps the selected item's form; the selection survives the list change.
    rows.SetItems(Things({things[1], things[2]}));
    EXPECT_EQ(selection.list().size(), 2u);
    // The selection follows the item and not its position: things[1] moved from index 1 to index 0
    // and is still selected.
    EXPECT_EQ(selection.selectedItem(), engine::Value(things[1]));
    EXPECT_EQ(facade.selectedItemCount(), 1);
    facade.ClearSelection();
    EXPECT_FALSE(facade.hasSelectedItem());
    EXPECT_EQ(selection.selectedTransform(), nullptr);
}

TEST_F(ListSelectionTest, ReceiversFillAndSelectFromBindingsAndTheMessageGetsTheItem) {
    auto& sourceObject = Inactive("Source");
    auto& source = sourceObject.AddComponent<TestSource>();
    const auto things = MakeThings(3);
    source.items = engine::Value(Things(things));
    source.current = engine::Value(things[1]);
    sourceObject.SetActive(true);

    auto& object = Inactive("Group");
    auto& group = object.AddComponent<ListSelectionGroup>();
    auto& picker = object.AddComponent<TestPicker>();
    auto& message = object.AddComponent<SelectionGroupMessage>();
    SetField(message, "_selectMessage",
             std::vector<binding::MessageDelegate>{
                 binding::MessageDelegate(engine::Handle<engine::EngineObject>(&picker), "Pick", 1)});
    SetField(object.AddComponent<DataReceiverListSelectionGroup>(), "_sourceProperty", Bind(source, "items"));
    SetField(object.AddComponent<DataReceiverSelectionGroupItem>(), "_sourceProperty", Bind(source, "current"));
    // Activation comes after all fields are written, because the receivers read their sources
    // here: the group is filled and things[1] selected by the time the call returns.
    object.SetActive(true);

    ASSERT_EQ(group.list().size(), 3u);
    EXPECT_TRUE(group.IsSelected(group.list()[1]));
    // Exactly one call with things[1], so filling the list made no call of its own.
    EXPECT_THAT(picker.picks, ElementsAre(engine::Value(things[1])));

    // The receiver clears the selection when its value is not in the list, while SelectItem on the
    // facade leaves the old selection in place.
    source.current = engine::Value(std::make_shared<Thing>(*things[2]));  // equal, not the same: clears
    source.MarkAsChanged();
    EXPECT_FALSE(group.IsSelected(group.list()[1]));
    EXPECT_EQ(picker.picks.size(), 1u);  // nothing selected: no call

    const auto kept = group.list();
    source.MarkAsChanged();  // the same list: the entries stay
    // The lists hold entry pointers, so equality here means the very same entries and not just
    // equal items.
    EXPECT_EQ(group.list(), kept);
    EXPECT_TRUE(logs.empty()) << logs.front();
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
