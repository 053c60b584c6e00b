/*
 * Drives form managers through the GUIForms registry and the GUIFormManagerUtils helpers: finding
 * layers across two managers, opening, refreshing and closing by form info, and what is left once
 * a manager is destroyed. BuildScreen makes the first manager, and Step then advances the frames
 * that templates and appearances need. Callbacks are answered even when there is nothing to open
 * or close, so callers can wait for them without checking first.
 */
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/pool/gui_forms_pool.h"
#include "forms_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using FormManagerTest = FormsTest;

TEST_F(FormManagerTest, LayersAreFoundByTheFirstManagerOnly) {
    int changes = 0;
    // Subscribed before BuildScreen, so that the first manager's own announcement is counted.
    auto subscription = GUIForms::layerListChanged().Subscribe([&] { ++changes; });
    BuildScreen();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(GUIForms::GetLayer(LayerInfo("Base").get()), base);
    EXPECT_EQ(GUIForms::GetLayers().size(), 4u);

    // A second manager with an empty and a duplicate layer, and one layer the first has not.
    {
        engine::SceneGraph::Batch batch;
        auto& root = engine::SceneObject::Create<engine::RectTransform>("Second");
        engine::SceneObject::Create<engine::RectTransform>("Empty", &root.transform()).AddComponent<GUIDefaultLayer>();
        AddLayer<GUIDefaultLayer>(root.transform(), "Base");
        AddLayer<GUIDefaultLayer>(root.transform(), "Base");
        root.AddComponent<GUIFormManager>();
    }
    EXPECT_THAT(logs, ElementsAre("Empty layer at Second/Empty", "Duplicate layer Base"));
    // Three layers were added, but the empty one and one of the two named "Base" are dropped with
    // a log line, so 4 grows to 5.
    EXPECT_EQ(GUIForms::GetLayers().size(), 5u);
    EXPECT_EQ(GUIForms::GetLayer(LayerInfo("Base").get()), base);
    // One manager raises one event, however many layers it brings.
    EXPECT_EQ(changes, 2);

    bool called = false;
    GUIFormManagerUtils::SimpleOpenParams orphan;
    orphan.formInfo = Info("Orphan");
    // Becomes true only if the callback runs and gets a null form, which is the answer when no
    // form can be opened.
    orphan.callback = [&](GUIForm* form) { called = form == nullptr; };
    GUIFormManagerUtils::SimpleOpen(orphan);
    EXPECT_TRUE(called);
}

TEST_F(FormManagerTest, SimpleOpenRefreshesAnOpeningFormAndSimpleCloseAlwaysAnswers) {
    BuildScreen();
    std::vector<GUIForm*> opened;
    GUIFormManagerUtils::SimpleOpenParams params;
    params.formInfo = Info("Alpha");
    params.callback = [&](GUIForm* form) { opened.push_back(form); };
    GUIFormManagerUtils::SimpleOpen(params);
    GUIFormManagerUtils::SimpleOpen(params);
    // Both calls share one callback, and only one answer has come so far, a null; the other
    // follows with the form once the frames have run.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], nullptr);  // still waiting for its template
    Step(2);
    ASSERT_EQ(opened.size(), 2u);
    ASSERT_NE(opened[1], nullptr);
    EXPECT_TRUE(GUIFormManagerUtils::IsActiveForm(Info("Alpha").get()));

    // A refresh with restarts: the appearance replays, the views restart.
    params.restartAppearanceOnRefresh = true;
    params.restartViews = true;
    // A new array shows where a refresh sends its arguments: the views get this pointer, while the
    // record still holds the null of the first opening.
    params.argArray = std::make_shared<GUIFormArgArray>();
    GUIFormManagerUtils::SimpleOpen(params);
    for (TestView* view : Views(*opened[1])) {
        // One show from the opening and one from the restart.
        EXPECT_EQ(view->shows, 2);
        EXPECT_EQ(view->params, params.argArray);
    }
    EXPECT_EQ(base->FindRecord(Info("Alpha").get())->argArray(), nullptr);  // the record keeps its own

    int closed = 0;
    GUIFormManagerUtils::SimpleCloseParams close;
    close.formInfo = Info("Beta");
    close.callback = [&] { ++closed; };
    GUIFormManagerUtils::SimpleClose(close);  // never opened
    EXPECT_EQ(closed, 1);
    close.formInfo = Info("Alpha");
    GUIFormManagerUtils::SimpleClose(close);
    // No Step is needed, so this close ends within the call.
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(GUIFormManagerUtils::IsActiveForm(Info("Alpha").get()));
}

TEST_F(FormManagerTest, AHidingFormIsStillActive) {
    BuildScreen();
    GUIFormManagerUtils::SimpleOpen(Info("Beta"));
    Step(6);
    GUIFormManagerUtils::SimpleClose(Info("Beta"));
    // The close has only begun the hiding; the form counts as active until that ends, within the
    // next six frames.
    EXPECT_TRUE(GUIFormManagerUtils::IsActiveForm(Info("Beta").get()));
    Step(6);
    EXPECT_FALSE(GUIFormManagerUtils::IsActiveForm(Info("Beta").get()));
    EXPECT_EQ(GUIFormManagerUtils::FindFormInstance(Info("Beta").get()), nullptr);
}

TEST_F(FormManagerTest, AnEndedManagerLeavesTheRegistryAndItsPoolDestroysWhatComesBack) {
    auto& manager = BuildScreen();
    GUIFormManagerUtils::SimpleOpen(Info("Gamma"));
    // Kept so that the pool can still be asked about its state after its manager is gone.
    auto pool = manager.formsPool();
    engine::ObjectStore::Instance().DestroyImmediate(manager.sceneObject());
    EXPECT_TRUE(GUIForms::GetInstances().empty());
    EXPECT_TRUE(pool->isDestroyed());
    EXPECT_EQ(GUIFormManagerUtils::FindRecord(Info("Gamma").get()), nullptr);
    bool called = false;
    GUIFormManagerUtils::SimpleCloseParams close;
    close.formInfo = Info("Gamma");
    close.callback = [&] { called = true; };
    // With no manager left there is no record to close, and the callback is still called at once.
    GUIFormManagerUtils::SimpleClose(close);
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
