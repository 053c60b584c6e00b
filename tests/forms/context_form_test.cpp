/*
 * Tests a form that opens at an element of the scene, follows it and closes on the next click. The
 * fixture puts two elements at different positions, and At packs form, element, argument and close
 * event into the parameters for ContextFormUtils::Show. Show opens, moves or closes the form,
 * depending on what is already open and where. The last test drives the close event provider
 * alone, with a counter as the receiver of its message.
 */
#include "forms/context/context_form.h"

#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_record.h"
#include "forms_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

class ContextFormTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        BuildScreen();
        Step();
        a.transform().SetPosition({10, 20, 0});
        b.transform().SetPosition({-5, 7, 0});
    }
    // A fresh argument array and close event are made for every call, so two Shows do not share
    // them.
    ContextFormUtils::OpenParams At(engine::SceneObject& point, const std::string& item = "") {
        ContextFormUtils::OpenParams params;
        params.guiFormInfo = Info("Gamma");
        params.point = engine::Handle<engine::Transform>(&point.transform());
        params.argArray = std::make_shared<GUIFormArgArray>();
        params.argArray->Add("item", engine::Value(item));
        params.closeEvent = ContextFormCloseEventRef::Own(
            std::make_shared<DefaultContextFormCloseEvent>(ContextFormCloseOptions::ByClick));
        return params;
    }
    GUIForm* Form() const { return GUIFormManagerUtils::FindFormInstance(Info("Gamma").get()); }
    // The form must have been opened before, as the record is used unchecked; it outlasts the
    // closing and then reads None.
    GUILayerFormState State() const { return GUIFormManagerUtils::FindRecord(Info("Gamma").get())->formState(); }
    void Click() {
        auto& input = engine::Input::Instance();
        input.BeginFrame();
        input.PressMouse(0, {1, 1});
        input.ReleaseMouse(0, {1, 1});
        // One frame sees both press and release; the new input frame after it keeps the click out
        // of later steps.
        Step();
        input.BeginFrame();
    }
    std::string Item() const { return Views(*Form())[0]->params->Get("item").AsText(); }

    engine::SceneObject& a = engine::SceneObject::Create("A");
    engine::SceneObject& b = engine::SceneObject::Create("B");
};

TEST_F(ContextFormTest, OpensAtTheElementTogglesThereAndMovesToAnother) {
    ContextFormUtils::Show(At(a, "first"));
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Form()->transform().position(), glm::vec3(10, 20, 0));
    // A close asked for in the opening frame (the opening click) is ignored.
    Form()->GetComponent<ContextForm>()->data()->close();
    EXPECT_EQ(State(), GUILayerFormState::Ready);

    ContextFormUtils::Show(At(b, "second"));
    EXPECT_EQ(Form()->transform().position(), glm::vec3(-5, 7, 0));
    EXPECT_EQ(Item(), "second");
    b.transform().SetPosition({1, 2, 3});  // a scrolled element is followed after the updates
    Step();
    EXPECT_EQ(Form()->transform().position(), glm::vec3(1, 2, 3));

    // The same element again means close, even though the item is now empty and not "second".
    ContextFormUtils::Show(At(b));
    Step();
    EXPECT_EQ(State(), GUILayerFormState::None);
}

TEST_F(ContextFormTest, TheNextClickAnywhereClosesIt) {
    ContextFormUtils::Show(At(a));
    // Gets past the opening frame, in which a close is ignored.
    Step();
    EXPECT_EQ(State(), GUILayerFormState::Ready);
    Click();
    Step();
    EXPECT_EQ(State(), GUILayerFormState::None);
}

TEST_F(ContextFormTest, AFormWithoutOwnerOrInstanceIsNotDereferenced) {
    GUIFormManagerUtils::SimpleOpen(Info("Gamma"));  // open, but not as a context form
    ASSERT_NE(Form(), nullptr);
    ContextFormUtils::Show(At(a));
    // Show takes over the form that is already open: it is placed and has a ContextForm
    // afterwards.
    EXPECT_EQ(Form()->transform().position(), glm::vec3(10, 20, 0));
    EXPECT_NE(Form()->GetComponent<ContextForm>(), nullptr);

    auto params = At(a);
    params.guiFormInfo = Info("Alpha");  // its layer loads templates later: no instance yet
    ContextFormUtils::Show(params);
    ContextFormUtils::Show(ContextFormUtils::OpenParams{});
    EXPECT_THAT(logs, ::testing::Contains(::testing::HasSubstr("has no instance to place")));
}

TEST_F(ContextFormTest, TheCloseProviderSkipsAFrameOrStaysOpen) {
    auto& object = engine::SceneObject::Create("Provider");
    auto& counter = object.AddComponent<Counter>();
    auto& provider = object.AddComponent<ContextFormDefaultCloseEventProvider>();
    const engine::Type* type = engine::Types().Find("Velmora.Forms.ContextForms.ContextFormDefaultCloseEventProvider");
    ASSERT_NE(type, nullptr);
    const engine::Member* messages = type->FindMember("_closeMessage");
    std::vector<binding::MessageDelegate> list{
        binding::MessageDelegate(engine::Handle<engine::EngineObject>(&counter), "Count", 0)};
    // The list is set by reflection. The dynamic_cast to void* gives the address of the whole
    // object, which CastTo turns into that of the part declaring the member.
    EXPECT_TRUE(
        messages->set(type->CastTo(dynamic_cast<void*>(&provider), *messages->declaringType), engine::ToValue(list)));
    provider.SkipCurrentClose();
    Click();
    EXPECT_EQ(counter.count, 0);
    // The skip is used up by one click, so this one counts. While keep open is set, a click sends
    // nothing.
    Click();
    EXPECT_EQ(counter.count, 1);
    provider.SetKeepOpen(true);
    Click();
    EXPECT_EQ(counter.count, 1);
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
