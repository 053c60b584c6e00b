/*
 * Tests how a layer opens and closes its forms and what it tells the callers and event handlers.
 * Each test builds the screen, sends requests to the base, popup or simple layer, and collects the
 * results in Answers. Popup forms here open within the call, while base forms need frames, which
 * leaves room to join, cancel or turn round a request that is still under way. A record carries
 * the id and state of a form, and outlives the instance when the form is closed by itself.
 */
#include "forms/pool/gui_forms_pool.h"
#include "forms_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Records every layer event as a line.
class Recorder : public ILayerFormStateChangeHandler,
                 public ILayerFormBeforeOpenHandler,
                 public ILayerFormBeforeCloseHandler,
                 public ILayerFormCreateHandler,
                 public ILayerFormDestroyHandler,
                 public ILayerFormBeforeShow,
                 public ILayerFormAfterShow,
                 public ILayerFormBeforeHide,
                 public ILayerFormAfterHide {
public:
    std::vector<std::string> lines;
    // Lines carry the number of the state, so the expected list depends on the values of the enum:
    // 3 is Ready and 0 is None.
    void OnLayerFormStateChanged(const IGUIFormRecord& record) override {
        lines.push_back("state " + std::to_string(static_cast<int>(record.formState())));
    }
    void OnBeforeFormOpen(const OpenGUIFormParams&, const IGUIFormRecord&) override { lines.push_back("open"); }
    void OnBeforeCloseOpen(const CloseGUIFormParams&, const IGUIFormRecord&) override { lines.push_back("close"); }
    void OnAfterFormCreated(const IGUIFormRecord&) override { lines.push_back("created"); }
    void OnBeforeFormDestroyed(const IGUIFormRecord&) override { lines.push_back("destroy"); }
    void OnBeforeFormShow(const IGUIFormRecord&) override { lines.push_back("before show"); }
    void OnAfterFormShow(const IGUIFormRecord&) override { lines.push_back("after show"); }
    void OnBeforeFormHide(const IGUIFormRecord&) override { lines.push_back("before hide"); }
    void OnAfterFormHide(const IGUIFormRecord&) override { lines.push_back("after hide"); }
};

// Collects the answers in the order they come. The callbacks point back at this object, so it has
// to outlive any request that may still answer.
struct Answers {
    std::vector<OpenGUIFormResult> opens;
    std::vector<CloseGUIFormResult> closes;
    OpenFormCallback Open() {
        return [this](const OpenGUIFormResult& result) { opens.push_back(result); };
    }
    CloseFormCallback Close() {
        return [this](const CloseGUIFormResult& result) { closes.push_back(result); };
    }
};

using DefaultLayerTest = FormsTest;

TEST_F(DefaultLayerTest, ASynchronousFormOpensAndClosesWithinTheCallsInEventOrder) {
    BuildScreen();
    Recorder recorder;
    popup->AddEventHandler(&recorder);
    Answers answers;
    popup->OpenForm({Info("Gamma")}, answers.Open());
    ASSERT_EQ(answers.opens.size(), 1u);
    GUIForm* form = answers.opens[0].form;
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->sceneObject().name(), "Gamma");
    EXPECT_TRUE(form->showed());
    for (TestView* view : Views(*form)) EXPECT_EQ(view->shows, 1);
    const auto record = popup->FindRecord(Info("Gamma").get());
    EXPECT_EQ(record->formState(), GUILayerFormState::Ready);

    popup->CloseForm({record->id(), false}, answers.Close());
    ASSERT_EQ(answers.closes.size(), 1u);
    EXPECT_EQ(answers.closes[0].resultCode, CloseGUIFormResultCode::Success);
    // The record lasts beyond the closing and only gives up its instance.
    EXPECT_EQ(record->formInstance(), nullptr);
    EXPECT_FALSE(form->sceneObject().activeSelf());  // back in the pool
    // The state line comes before the open and close lines, and "after hide" comes last, once the
    // state is already 0.
    EXPECT_THAT(recorder.lines, ElementsAre("state 2", "open", "created", "before show", "state 3", "after show",
                                            "state 1", "close", "before hide", "destroy", "state 0", "after hide"));
    // The recorder is a local, so it must be taken out before it ends, or later events of the
    // layer would reach a dead object.
    popup->RemoveEventHandler(&recorder);
}

TEST_F(DefaultLayerTest, RepeatedOpensJoinAndCloseCancelsAPendingOpen) {
    BuildScreen();
    Answers answers;
    base->OpenForm({Info("Alpha")}, answers.Open());
    // The second open joins the first: both wait for the same template and both get the one
    // instance.
    base->OpenForm({Info("Alpha")}, answers.Open());
    EXPECT_TRUE(answers.opens.empty());
    Step(2);
    ASSERT_EQ(answers.opens.size(), 2u);
    EXPECT_EQ(answers.opens[0].form, answers.opens[1].form);
    EXPECT_EQ(answers.opens[1].resultCode, OpenGUIFormResultCode::Success);

    Answers late;
    base->OpenForm({Info("Beta")}, late.Open());
    const int betaId = base->FindRecord(Info("Beta").get())->id();
    base->CloseForm({betaId, false}, late.Close());  // the template is still loading
    // Both sides are answered inside CloseForm: the opener with Canceled and no form, the closer
    // with Success. The frames stepped below show that no instance comes of the load afterwards.
    ASSERT_EQ(late.opens.size(), 1u);
    EXPECT_EQ(late.opens[0].resultCode, OpenGUIFormResultCode::Canceled);
    EXPECT_EQ(late.opens[0].form, nullptr);
    ASSERT_EQ(late.closes.size(), 1u);
    EXPECT_EQ(late.closes[0].resultCode, CloseGUIFormResultCode::Success);
    Step(3);
    EXPECT_EQ(base->FindRecord(betaId)->formInstance(), nullptr);

    Answers unknown;
    base->CloseForm({99, false}, unknown.Close());
    base->CloseForm({betaId, false}, unknown.Close());  // a record in None
    // An unknown id and a record already in None are both answered at once, so no closer waits for
    // nothing.
    ASSERT_EQ(unknown.closes.size(), 2u);
    EXPECT_EQ(unknown.closes[1].resultCode, CloseGUIFormResultCode::Unknown);
}

TEST_F(DefaultLayerTest, HidingFormsJoinClosesAndReopenTheSameInstance) {
    BuildScreen();
    Answers answers;
    base->OpenForm({Info("Beta")}, answers.Open());
    Step(6);
    ASSERT_EQ(answers.opens.size(), 1u);
    GUIForm* form = answers.opens[0].form;
    const int id = base->FindRecord(Info("Beta").get())->id();

    base->CloseForm({id, false}, answers.Close());
    // The second close joins the hide in progress, and both are answered.
    base->CloseForm({id, false}, answers.Close());
    Step(6);
    ASSERT_EQ(answers.closes.size(), 2u);
    EXPECT_EQ(answers.closes[1].resultCode, CloseGUIFormResultCode::Success);

    base->OpenForm({Info("Beta")}, answers.Open());
    Step(6);
    base->CloseForm({id, false}, answers.Close());
    // One frame is too few for the hide to end. The open turns it round: the third closer hears
    // Canceled at once, and the opener gets the same form after more frames.
    Step(1);
    base->OpenForm({Info("Beta")}, answers.Open());  // while hiding
    ASSERT_EQ(answers.closes.size(), 3u);
    EXPECT_EQ(answers.closes[2].resultCode, CloseGUIFormResultCode::Canceled);
    Step(6);
    ASSERT_EQ(answers.opens.size(), 3u);
    EXPECT_EQ(answers.opens[2].form, form);  // never went through the pool
    EXPECT_EQ(base->formsPool()->RegisterTemplateFromFormInfo(Info("Beta")), 1);
}

TEST_F(DefaultLayerTest, AnOpenOfAReadyFormDeliversItsArgumentsAndBringsItToTheTop) {
    BuildScreen();
    Answers answers;
    popup->OpenForm({Info("Gamma")}, answers.Open());
    popup->OpenForm({Info("Alpha")}, answers.Open());
    GUIForm* gamma = answers.opens[0].form;
    // Gamma was opened first, so Alpha lies above it at index 1.
    EXPECT_EQ(gamma->transform().GetSiblingIndex(), 0u);
    auto args = std::make_shared<GUIFormArgArray>();
    args->Add("item", 4);
    OpenGUIFormParams again{Info("Gamma")};
    again.argArray = args;
    // The open form is not built again. It moves from 0 to 1, above Alpha, and its views and
    // record get the very same argument array.
    popup->OpenForm(again, answers.Open());
    ASSERT_EQ(answers.opens.size(), 3u);
    EXPECT_EQ(answers.opens[2].form, gamma);
    EXPECT_EQ(gamma->transform().GetSiblingIndex(), 1u);
    for (TestView* view : Views(*gamma)) EXPECT_EQ(view->params, args);
    EXPECT_EQ(popup->FindRecord(Info("Gamma").get())->argArray(), args);
}

TEST_F(DefaultLayerTest, CloseAllDropsPendingCallbacksAndIdsGoOn) {
    BuildScreen();
    Answers answers;
    base->OpenForm({Info("Alpha")}, answers.Open());
    popup->OpenForm({Info("Gamma")}, answers.Open());
    const int firstId = base->FindRecord(Info("Alpha").get())->id();
    // Unlike CloseForm, this drops the pending open without any answer.
    base->CloseAllForms();
    popup->CloseAllForms();
    Step(3);
    EXPECT_EQ(answers.opens.size(), 1u);  // Gamma's, at once; Alpha's is dropped
    FormRecordList records;
    popup->GetRecords(records);
    EXPECT_TRUE(records.empty());
    base->OpenForm({Info("Alpha")}, answers.Open());
    // The old record is gone but its id is not given out again, so a caller that kept it cannot
    // hit the new record.
    EXPECT_EQ(base->FindRecord(Info("Alpha").get())->id(), firstId + 1);
}

// Left open by the design; settled: an open without template answers Failed, so no opener waits for good.
TEST_F(DefaultLayerTest, AFormWithoutTemplateAnswersFailed) {
    BuildScreen();
    Answers answers;
    base->OpenForm({Info("Missing")}, answers.Open());
    Step(2);
    ASSERT_EQ(answers.opens.size(), 1u);
    EXPECT_EQ(answers.opens[0].resultCode, OpenGUIFormResultCode::Failed);
    EXPECT_EQ(base->FindRecord(Info("Missing").get())->formState(), GUILayerFormState::None);
    EXPECT_THAT(logs, ElementsAre(HasSubstr("Missing has no template")));
    // The base layer needed frames for its answer, while this layer fails within the call.
    simple->OpenForm({Info("Missing")}, answers.Open());
    ASSERT_EQ(answers.opens.size(), 2u);
    EXPECT_EQ(answers.opens[1].resultCode, OpenGUIFormResultCode::Failed);
}

TEST_F(DefaultLayerTest, ACallbackMayOpenTheFormItWasToldOfAgain) {
    BuildScreen();
    Answers answers;
    base->OpenForm({Info("Alpha")}, answers.Open());
    Step(2);
    const int id = base->FindRecord(Info("Alpha").get())->id();
    // The open comes from inside the close callback, so the record must be ready for a new start
    // by then. The id checked below is the old one: the record is used again.
    base->CloseForm({id, false}, [&](const CloseGUIFormResult&) { base->OpenForm({Info("Alpha")}, answers.Open()); });
    Step(3);
    ASSERT_EQ(answers.opens.size(), 2u);
    EXPECT_NE(answers.opens[1].form, nullptr);
    EXPECT_EQ(base->FindRecord(id)->formState(), GUILayerFormState::Ready);
}

TEST_F(DefaultLayerTest, TheCloserOfAFormClosesItsRecord) {
    BuildScreen();
    Answers answers;
    popup->OpenForm({Info("Gamma")}, answers.Open());
    answers.opens[0].form->Close();
    EXPECT_EQ(popup->FindRecord(Info("Gamma").get())->formState(), GUILayerFormState::None);
    // No layer stands behind this closer, and Close must get through that without a fault.
    LayerDefaultGUIFormClose orphan(nullptr, 0);
    orphan.Close();  // logged at information level only
    EXPECT_TRUE(logs.empty());
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
