#include "engine/ui/rect_transform.h"
#include "forms/references/gui_view_form_reference.h"
#include "forms_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

using FormReferenceTest = FormsTest;

TEST_F(FormReferenceTest, AReferenceHostsItsFormAndSwapsItWhenTheFormInfoChanges) {
    BuildScreen();
    auto args = std::make_shared<GUIFormArgArray>();
    OpenGUIFormParams open{Info("Host")};
    open.argArray = args;
    GUIForm* host = nullptr;
    popup->OpenForm(open, [&](const OpenGUIFormResult& result) { host = result.form; });
    ASSERT_NE(host, nullptr);
    auto* reference = host->transform().Find("Slot")->sceneObject().GetComponent<GUIViewFormReference>();
    ASSERT_NE(reference, nullptr);
    ASSERT_EQ(host->GetViews().size(), 1u);  // the hosted form's views are its own

    GUIForm* gamma = reference->instance();
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(gamma->sceneObject().name(), "Gamma");
    EXPECT_EQ(gamma->transform().parent(), &reference->transform());
    EXPECT_TRUE(gamma->showed());
    for (TestView* view : Views(*gamma)) EXPECT_EQ(view->params, args);
    // Horizontal: the designer's x values, the form's own y values.
    auto& rect = dynamic_cast<engine::RectTransform&>(gamma->transform());
    EXPECT_FLOAT_EQ(rect.anchorMin().x, 0.2f);
    EXPECT_FLOAT_EQ(rect.anchorMax().x, 0.8f);
    EXPECT_FLOAT_EQ(rect.anchorMin().y, 0.5f);

    reference->Init(Info("Gamma"), false);
    EXPECT_EQ(reference->instance(), gamma);  // the same form info: nothing is made again

    reference->Init(Info("Alpha"), true);
    GUIForm* alpha = reference->instance();
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->sceneObject().name(), "Alpha");
    EXPECT_FALSE(gamma->sceneObject().activeSelf());  // back in the pool
    for (TestView* view : Views(*alpha)) EXPECT_EQ(view->params, nullptr);

    // Hidden with its form, kept, and shown again with it.
    popup->CloseForm({popup->FindRecord(Info("Host").get())->id(), false}, nullptr);
    EXPECT_EQ(reference->instance(), alpha);
    EXPECT_TRUE(alpha->hided());
    popup->OpenForm({Info("Host")}, nullptr);
    EXPECT_EQ(reference->instance(), alpha);
    EXPECT_TRUE(alpha->showed());
}

// A reference that was never handed a pool hosts nothing rather than failing.
TEST_F(FormReferenceTest, AReferenceWithoutPoolHostsNothing) {
    BuildScreen();
    auto& reference = engine::SceneObject::Create("Loose").AddComponent<GUIViewFormReference>();
    reference.Show();
    reference.Init(Info("Gamma"), true);
    EXPECT_EQ(reference.instance(), nullptr);
    reference.Hide();
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
