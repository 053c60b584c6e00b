/*
 * Follows a form hosted inside another form's slot: it is made when the host opens, gets the
 * host's arguments, is swapped when the form info changes, and is hidden and shown along with the
 * host. A second fixture-based test leaves the reference without a pool. The last test binds a
 * translator to a small data source and checks which form info it reads from a record.
 */
#include "app/db/db_list.h"
#include "engine/ui/rect_transform.h"
#include "forms/references/data_translator_db_item_gui_form_reference_info.h"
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
    // Checked without stepping a frame: the open has to finish, callback included, before OpenForm
    // returns.
    ASSERT_NE(host, nullptr);
    auto* reference = host->transform().Find("Slot")->sceneObject().GetComponent<GUIViewFormReference>();
    ASSERT_NE(reference, nullptr);
    ASSERT_EQ(host->GetViews().size(), 1u);  // the hosted form's views are its own

    GUIForm* gamma = reference->instance();
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(gamma->sceneObject().name(), "Gamma");
    EXPECT_EQ(gamma->transform().parent(), &reference->transform());
    EXPECT_TRUE(gamma->showed());
    // The same argument object, compared by pointer, reaches the hosted form's views.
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
    // Init was given no arguments, and those the host was opened with aren't passed on to the
    // swapped form.
    for (TestView* view : Views(*alpha)) EXPECT_EQ(view->params, nullptr);

    // Hidden with its form, kept, and shown again with it.
    popup->CloseForm({popup->FindRecord(Info("Host").get())->id(), false}, nullptr);
    EXPECT_EQ(reference->instance(), alpha);
    EXPECT_TRUE(alpha->hided());
    popup->OpenForm({Info("Host")}, nullptr);
    // The swap outlives the host's closing: reopening shows Alpha again and doesn't go back to
    // Gamma.
    EXPECT_EQ(reference->instance(), alpha);
    EXPECT_TRUE(alpha->showed());
}

// A reference that was never handed a pool hosts nothing rather than failing.
TEST_F(FormReferenceTest, AReferenceWithoutPoolHostsNothing) {
    BuildScreen();
    auto& reference = engine::SceneObject::Create("Loose").AddComponent<GUIViewFormReference>();
    // Show, Init and Hide must each cope with having no instance, so all three are called.
    reference.Show();
    reference.Init(Info("Gamma"), true);
    EXPECT_EQ(reference.instance(), nullptr);
    reference.Hide();
}

}  // namespace
}  // namespace mv8k::forms::testing_forms

namespace mv8k::forms::testing_forms {
namespace {

// Holds the record that the translator reads.
class RecordHolder : public binding::DataSource {
public:
    engine::Value record;
    // Registers the field under the name "record", which is how the PropertyDelegate below refers
    // to it.
    static void Describe(engine::TypeBuilder<RecordHolder>& type) {
        type.Base<binding::DataSource>().Field("record", &RecordHolder::record);
    }
};

TEST_F(FormsTest, ARecordNamesItsFormThroughItsFormSubAsset) {
    engine::Types().Add<RecordHolder>("Test.RecordHolder", "Test");
    auto& holder = engine::SceneObject::Create("Holder").AddComponent<RecordHolder>();
    engine::SceneObject& object = engine::SceneObject::Create("Translator");
    // Kept inactive until the property and the record are both set, so that the translator first
    // becomes active with something to read.
    object.SetActive(false);
    auto& translator = object.AddComponent<DataTranslatorDBItemGUIFormReferenceInfo>();
    const engine::Type* type = engine::TypeOf<DataTranslatorDBItemGUIFormReferenceInfo>();
    const engine::Member* member = type->FindMember("_itemProperty");
    // The field is written through reflection. It may be declared in a base class, and the setter
    // works on the declaring type, so the pointer is cast to that type first.
    ASSERT_TRUE(member->set(type->CastTo(&translator, *member->declaringType),
                            engine::ToValue(binding::PropertyDelegate(&holder, "record"))));
    holder.record = engine::Value(app::DBList::GetItem<GUIFormInfo>("Alpha"));
    object.SetActive(true);
    // The result is Beta, the form named by Alpha's sub-asset, and not the record itself.
    EXPECT_EQ(translator.formInfo(), Info("Beta"));
    holder.record = engine::Value(app::DBList::GetItem<GUIFormInfo>("Beta"));
    // Assigning the field is a plain write that notifies nobody; this call announces the new
    // record to the translator, which is already active by now.
    holder.MarkAsChanged();
    EXPECT_EQ(translator.formInfo(), nullptr) << "a record without a form sub-asset names none";
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
