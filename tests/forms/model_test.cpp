/*
 * Covers single forms and views, mostly without a manager: view order, the show and hide states,
 * saved view data and closing, and then the argument array that carries values and callbacks to a
 * form. State changes are counted over a whole test, so each expected total builds on the earlier
 * ones. Step stands for frames, which matter only where an appearance takes time.
 */
#include "forms/model/gui_form_utils.h"
#include "forms_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using FormModelTest = FormsTest;

TEST_F(FormModelTest, ViewsAreSortedByPriorityAndNestedFormsKeepTheirOwn) {
    BuildScreen();
    GUIForm* form = nullptr;
    popup->OpenForm({Info("Alpha")}, [&](const OpenGUIFormResult& result) { form = result.form; });
    ASSERT_NE(form, nullptr) << ::testing::PrintToString(logs);
    std::vector<std::string> names;
    for (const auto& view : form->GetViews()) names.push_back(view->name());
    EXPECT_THAT(names, ElementsAre("Header", "Body"));  // -1 before 5; Nested's view belongs to Nested
    // Compares addresses: both calls return a reference to the same container, so a caller may
    // hold on to it between calls.
    EXPECT_EQ(&form->GetViews(), &form->GetViews());
    for (const auto& view : form->GetViews()) EXPECT_EQ(view->parent(), form);
}

TEST_F(FormModelTest, ShowWaitsForItsAppearancesAndAHideAbandonsIt) {
    BuildScreen();
    auto& object = engine::SceneObject::Create("Form");
    auto& form = object.AddComponent<GUIForm>();
    auto& appearance = object.AddComponent<TestAppearance>();
    // Three frames leave room to look at the form, and to hide it, while the show is still
    // running.
    appearance.frames = 3;
    int changes = 0;
    auto subscription = form.stateChanged.Subscribe([&] { ++changes; });

    form.Show(false);
    EXPECT_EQ(changes, 1);
    // Both are true during a show, so state() is what tells a show from a hide.
    EXPECT_TRUE(form.showing() && form.hiding());
    Step(2);
    EXPECT_EQ(form.state(), GUIFormState::Showing);
    form.Hide(true);  // the show's completion never comes
    EXPECT_EQ(form.state(), GUIFormState::Hided);
    // One change for the start of the show and two for the immediate hide make 3.
    EXPECT_EQ(changes, 3);
    // Five frames are more than the appearance's three, so a completion left over from the
    // abandoned show would appear here as another change.
    Step(5);
    EXPECT_EQ(form.state(), GUIFormState::Hided);
    EXPECT_EQ(changes, 3);

    form.Show(false);
    Step(4);
    EXPECT_TRUE(form.showed());
    // The four frames cover the three of the appearance; start and end of this show take 3 to 5.
    EXPECT_EQ(changes, 5);

    auto& bare = engine::SceneObject::Create("Bare").AddComponent<GUIForm>();
    int bareChanges = 0;
    auto bareSubscription = bare.stateChanged.Subscribe([&] { ++bareChanges; });
    bare.Show(false);
    EXPECT_TRUE(bare.showed());
    // Without an appearance nothing has to be waited for, so both changes happen inside Show.
    EXPECT_EQ(bareChanges, 2);
}

TEST_F(FormModelTest, ARepeatedViewShowIsLoggedAndIgnored) {
    auto& object = engine::SceneObject::Create("Root");
    auto& view = engine::SceneObject::Create("Scroll", &object.transform()).AddComponent<TestView>();
    view.Show();
    view.Show();
    EXPECT_EQ(view.shows, 1);
    // The log names the path from the root object down and ends with the component's type.
    EXPECT_THAT(logs, ElementsAre("already showed in Root/Scroll/TestView"));
    view.Hide();
    view.Hide();
    EXPECT_EQ(view.hides, 1);
    EXPECT_THAT(logs.back(), HasSubstr("already hided"));
}

TEST_F(FormModelTest, ViewDataLivesUnderTheViewsDataCode) {
    auto& object = engine::SceneObject::Create("Form");
    auto& form = object.AddComponent<GUIForm>();
    auto& view = engine::SceneObject::Create("Scroll", &object.transform()).AddComponent<TestView>();
    auto data = std::make_shared<foundation::Hash>();
    GUIFormUtils::LoadViewsData(form, data);
    EXPECT_EQ(view.scroll, -1);  // a new empty child
    // Loading writes too: it adds an entry for a view that had none, under object name and type
    // name joined by a dot. Renaming either would lose data saved earlier.
    ASSERT_TRUE(data->ContainsKey("Scroll.TestView"));
    view.scroll = 7;
    GUIFormUtils::SaveViewsData(form, data);
    // Overwritten so that the 7 checked below can come only from the saved data.
    view.scroll = 0;
    GUIFormUtils::LoadViewsData(form, data);
    EXPECT_EQ(view.scroll, 7);
    GUIFormUtils::SetViewsParams(form, nullptr);
    EXPECT_EQ(view.params, nullptr);
}

TEST_F(FormModelTest, CloseGoesThroughTheRootsCloseComponent) {
    auto& form = engine::SceneObject::Create("Form").AddComponent<GUIForm>();
    form.Close();  // no close component: nothing
    struct Closer : IGUIFormClose {
        int closes = 0;
        void Close() override { ++closes; }
    };
    auto closer = std::make_shared<Closer>();
    auto& component = form.sceneObject().AddComponent<GUIFormCloseComponent>();
    // The component is there but has no closer yet, so this call does nothing either; only the
    // third Close reaches the closer.
    form.Close();
    component.SetFormClose(closer);
    form.Close();
    EXPECT_EQ(closer->closes, 1);
}

TEST(FormArgArrayTest, KeysIgnoreCaseAndTheEarliestWins) {
    GUIFormArgArray args;
    args.Add("item", 1).Add("Item", 2).Add("none", engine::Value());
    engine::Value value;
    for (const char* key : {"item", "ITEM", "iTeM"}) {
        EXPECT_TRUE(args.GetValue(key, value)) << key;
        EXPECT_EQ(value, engine::Value(1)) << key;
        EXPECT_TRUE(args.Has(key));
    }
    EXPECT_TRUE(args.GetValue("none", value));
    // A key may hold an empty value: GetValue returns true for "none" and false for "missing",
    // while Get gives an empty value for both. Use Has or GetValue to tell them apart.
    EXPECT_TRUE(value.isNone());
    EXPECT_FALSE(args.GetValue("missing", value));
    EXPECT_TRUE(args.Get("missing").isNone());
    // Keys must match in full; a shared beginning is not enough.
    EXPECT_FALSE(GUIFormArgUtils::IsSameKey("item", "items"));
}

TEST(FormArgArrayTest, TypedCallbacksConvertTheirArgumentsAndOnlyMarkAsChangedRaises) {
    GUIFormArgArray args;
    int changes = 0;
    auto subscription = args.changed.Subscribe([&] { ++changes; });
    std::vector<std::string> calls;
    args.Add("plain", std::function<void()>([&] { calls.push_back("plain"); }));
    args.Add("one", std::function<void(std::string)>([&](std::string text) { calls.push_back("one:" + text); }));
    args.Add("two", std::function<void(int, std::string)>(
                        [&](int n, std::string text) { calls.push_back(std::to_string(n) + text); }));
    EXPECT_EQ(changes, 0);
    args.Get("plain").Call();
    const engine::Value none[] = {engine::Value()};
    // An empty value converts to an empty string, which gives "one:" with nothing after it.
    args.Get("one").Call(none);
    const engine::Value pair[] = {engine::Value(3), engine::Value("x")};
    args.Get("two").Call(pair);
    EXPECT_THAT(calls, ElementsAre("plain", "one:", "3x"));
    const engine::Value wrong[] = {engine::Value("three"), engine::Value("x")};
    // "three" does not convert to an int, so the call throws before the callback can run with a
    // wrong number.
    EXPECT_THROW(args.Get("two").Call(wrong), engine::Fault);
    args.MarkAsChanged();
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
