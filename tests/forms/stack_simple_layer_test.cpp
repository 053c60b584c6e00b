/*
 * Contrasts two kinds of layer. The stack layer shows its top screen and keeps the covered ones as
 * elements with saved view data, from which a screen is restored when it is uncovered. The simple
 * layer has no such order: each open adds an independent record with its own form. Closing may
 * leave a form hiding for some frames, so the tests look both right after a call and after several
 * Steps.
 */
#include "forms_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

using ::testing::ElementsAre;

using StackLayerTest = FormsTest;

// Names from the bottom of the stack to the top, so the last one is the screen on show.
std::vector<std::string> Stack(const GUIStackLayer& layer) {
    std::vector<std::string> names;
    for (const auto& element : layer.stackElements()) names.push_back(element.item->name());
    return names;
}

TEST_F(StackLayerTest, OpeningCoversTheTopAndClosingBringsItBackWithItsViewData) {
    BuildScreen();
    GUIForm* first = nullptr;
    stack->OpenForm({Info("Screen1")}, [&](const OpenGUIFormResult& result) { first = result.form; });
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(stack->canGoBack());
    // A value set by hand on the live view; it can come back later only by way of the data saved
    // when Screen2 covers this screen.
    Views(*first)[0]->scroll = 12;

    stack->OpenForm({Info("Screen2")}, nullptr);
    EXPECT_THAT(Stack(*stack), ElementsAre("Screen1", "Screen2"));
    EXPECT_TRUE(stack->canGoBack());
    // The covered screen has given up its form, and just the stack element with its saved data is
    // left to bring it back.
    EXPECT_EQ(stack->FindRecord(Info("Screen1").get())->formState(), GUILayerFormState::None);
    EXPECT_TRUE(stack->stackElements()[0].saved);
    Step(4);

    const int second = stack->FindRecord(Info("Screen2").get())->id();
    stack->CloseForm({second, false}, nullptr);
    EXPECT_THAT(Stack(*stack), ElementsAre("Screen1"));
    // Looked up again through the record, because the pointer in first belongs to the form from
    // before the cover.
    GUIForm* back = stack->FindRecord(Info("Screen1").get())->formInstance();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Views(*back)[0]->scroll, 12);
    EXPECT_FALSE(stack->stackElements()[0].saved);
    // Restoring uses the data up: the flag is cleared and the store emptied, so the next cover
    // starts from nothing.
    EXPECT_EQ(stack->stackElements()[0].data->Count(), 0);
    // The hiding screen is drawn above the one that came back.
    GUIForm* hiding = stack->FindRecord(second)->formInstance();
    ASSERT_NE(hiding, nullptr);
    EXPECT_GT(hiding->transform().GetSiblingIndex(), back->transform().GetSiblingIndex());
    Step(4);
    EXPECT_EQ(stack->FindRecord(second)->formInstance(), nullptr);
}

TEST_F(StackLayerTest, TheSameScreenMayStandTwiceAndCloseAllEmptiesTheStack) {
    BuildScreen();
    stack->OpenForm({Info("Screen1")}, nullptr);
    stack->OpenForm({Info("Screen2")}, nullptr);
    stack->OpenForm({Info("Screen1")}, nullptr);
    EXPECT_THAT(Stack(*stack), ElementsAre("Screen1", "Screen2", "Screen1"));
    // Screen2 is still on its way out, while its stack element stays between the two Screen1
    // entries.
    EXPECT_EQ(stack->FindRecord(Info("Screen2").get())->formState(), GUILayerFormState::Hiding);
    stack->OpenForm({Info("Screen1")}, nullptr);  // already on top
    EXPECT_EQ(stack->stackElements().size(), 3u);
    stack->CloseAllForms();
    EXPECT_TRUE(stack->stackElements().empty());
}

using SimpleLayerTest = FormsTest;

TEST_F(SimpleLayerTest, EveryOpenMakesItsOwnRecordAndInstance) {
    BuildScreen();
    std::vector<GUIForm*> forms;
    for (int i = 0; i < 2; ++i)
        simple->OpenForm({Info("Toast")}, [&](const OpenGUIFormResult& result) { forms.push_back(result.form); });
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_NE(forms[0], forms[1]);
    EXPECT_TRUE(forms[0]->showed());
    std::vector<CloseGUIFormResultCode> closes;
    // Ids count up from 0 in order of opening. The first close removes record 0, so the second
    // finds nothing under that id and answers Unknown, leaving record 1 alone.
    simple->CloseForm({0, false}, [&](const CloseGUIFormResult& result) { closes.push_back(result.resultCode); });
    simple->CloseForm({0, false}, [&](const CloseGUIFormResult& result) { closes.push_back(result.resultCode); });
    EXPECT_THAT(closes, ElementsAre(CloseGUIFormResultCode::Success, CloseGUIFormResultCode::Unknown));
    FormRecordList records;
    simple->GetRecords(records);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->id(), 1);
    EXPECT_TRUE(forms[1]->showed());
    simple->CloseAllForms();
    // The same list is passed again with one record in it, so GetRecords has to empty it before
    // filling.
    simple->GetRecords(records);
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(forms[1]->hided());
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
