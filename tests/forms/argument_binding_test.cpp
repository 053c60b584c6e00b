/*
 * Tests how views in the scene get the value for their key: from an argument delivered by
 * OnParams, or else from a value table on an object above them. The fixture sets up a chain of
 * three objects, with tables higher up and views on the leaf, so distance decides between tables.
 * Views keep what they read until OnParams, OnHierarchyChanged or a table's change report makes
 * them read again. Further tests cover callbacks, a colour translator and the table components
 * that publish messages and bound properties.
 */
#include <map>

#include "app/db/db_text.h"
#include "forms/args/gui_form_value_tables.h"
#include "forms/args/gui_view_form_arg.h"
#include "forms/print/print_translators.h"
#include "forms_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

// A table of plain values.
class TestTable : public engine::SceneBehaviour, public IValueTable {
public:
    std::map<std::string, engine::Value> values;
    // A missing key still writes value, as null, and only the result tells it from a stored null.
    // The map compares keys exactly, case included.
    bool GetValue(std::string_view key, engine::Value& value) const override {
        const auto found = values.find(std::string(key));
        value = found == values.end() ? engine::Value() : found->second;
        return found != values.end();
    }
    static void Describe(engine::TypeBuilder<TestTable>& type) { type.Base<engine::SceneBehaviour>(); }
};

class ArgumentBindingTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        engine::Types().Add<TestTable>("Test.TestTable", "Test");
    }
    static std::shared_ptr<GUIFormArgArray> Args() { return std::make_shared<GUIFormArgArray>(); }
    template <class V>
    static std::shared_ptr<GUIFormArgArray> With(const std::string& key, V value) {
        auto args = Args();
        args->Add(key, std::move(value));
        return args;
    }

    // Far holds Near and Near holds Leaf. The later initialisers use the object before them, so
    // the order of these members matters.
    engine::SceneObject& far = engine::SceneObject::Create("Far");
    engine::SceneObject& near = engine::SceneObject::Create("Near", &far.transform());
    engine::SceneObject& leaf = engine::SceneObject::Create("Leaf", &near.transform());
};

TEST_F(ArgumentBindingTest, ADeliveredArgumentHidesTheTablesAndTheNearestTableWins) {
    auto& farTable = far.AddComponent<TestTable>();
    farTable.values["item"] = engine::Value("far");
    auto& view = leaf.AddComponent<GUIViewFormArg>();
    // No key is set on the view, so this relies on its default, "item".
    EXPECT_EQ(view.value(), engine::Value("far"));

    auto& nearTable = near.AddComponent<TestTable>();
    nearTable.values["item"] = engine::Value("near");
    EXPECT_EQ(view.value(), engine::Value("far"));  // tables are read again only when told
    view.OnHierarchyChanged();
    EXPECT_EQ(view.value(), engine::Value("near"));

    view.OnParams(With("item", engine::Value("A")));
    EXPECT_EQ(view.value(), engine::Value("A"));
    // An array without the key hides nothing: the view falls back to the tables.
    view.OnParams(With("other", engine::Value(1)));
    EXPECT_EQ(view.value(), engine::Value("near"));
    // Argument keys match whatever their case, and a delivered null counts as a value: it hides
    // "near" and hasValue stays true.
    view.OnParams(With("ITEM", engine::Value()));
    EXPECT_TRUE(view.value().isNull());
    EXPECT_TRUE(view.hasValue());

    nearTable.values.clear();
    farTable.values.clear();
    // With no argument and both tables empty the value is null again, but this time hasValue is
    // false.
    view.OnParams(Args());
    nearTable.MarkAsChanged();
    EXPECT_TRUE(view.value().isNull());
    EXPECT_FALSE(view.hasValue());
}

TEST_F(ArgumentBindingTest, ACallbackViewCallsThePassedCallbackOrItsDefaults) {
    auto& view = leaf.AddComponent<GUIViewFormArgCallback>();
    int calls = 0;
    view.OnParams(With("item", std::function<void()>([&] { ++calls; })));
    view.SendCallback();
    EXPECT_EQ(calls, 1);

    std::vector<std::string> received;
    view.OnParams(With("item", std::function<void(std::string, std::string, std::string)>(
                                   [&](std::string a, std::string b, std::string c) {
                                       received = {a, b, c};
                                   })));
    // Each delegate reads the view's own key, so three of them pass "item" three times.
    const binding::PropertyDelegate keyOfView(engine::Handle<engine::EngineObject>(&view), "key");
    SetField(view, "callbackArgs", engine::ToValue(std::vector<binding::PropertyDelegate>(3, keyOfView)));
    view.SendCallback();
    EXPECT_EQ(received, (std::vector<std::string>{"item", "item", "item"}));

    SetField(view, "callbackArgs", engine::ToValue(std::vector<binding::PropertyDelegate>(5, keyOfView)));
    // Cleared so that the three old strings cannot pass for a call; with five arguments the
    // callback is not run and the count is logged.
    received.clear();
    view.SendCallback();
    EXPECT_TRUE(received.empty());
    EXPECT_THAT(logs, ::testing::Contains(::testing::HasSubstr("Unsupported arg count (5)")));

    auto& counter = leaf.AddComponent<Counter>();
    SetField(view, "callbackArgs", engine::ToValue(std::vector<binding::PropertyDelegate>{}));
    SetField(view, "defaultCallback",
             engine::ToValue(std::vector<binding::MessageDelegate>{
                 binding::MessageDelegate(engine::Handle<engine::EngineObject>(&counter), "Count", 0)}));
    // An empty array takes the passed callback away, which leaves the default list to run.
    view.OnParams(Args());
    view.SendCallback();
    EXPECT_EQ(counter.count, 1);
}

TEST_F(ArgumentBindingTest, AColourTranslatorOffersItsDefaultUntilTheTableHasTheKey) {
    auto& table = near.AddComponent<TestTable>();
    auto& translator = leaf.AddComponent<GUIFormColorTranslator>();
    const engine::Color white{1, 1, 1, 1};
    SetField(translator, "defaultValue", engine::ToValue(white));
    translator.UpdateReceiver();
    EXPECT_EQ(translator.value(), white);
    EXPECT_FALSE(translator.hasFormValue());
    // The table holds the same white as the default, so only hasFormValue can show where the value
    // came from.
    table.values["Value"] = engine::ToValue(white);
    translator.UpdateReceiver();
    EXPECT_TRUE(translator.hasFormValue());
    // A value of the wrong type is a fault, not a reason to fall back to the default.
    table.values["Value"] = engine::Value("not a colour");
    EXPECT_THROW(translator.UpdateReceiver(), engine::Fault);
}

TEST_F(ArgumentBindingTest, ACallbackTableOffersItsMessagesAsCallbacks) {
    auto& counter = near.AddComponent<Counter>();
    auto& table = near.AddComponent<GUIFormCallbackTable>();
    std::vector<GUIFormCallbackTable::CallbackData> callbacks(1);
    callbacks[0].key = "Buy";
    callbacks[0].message = binding::MessageDelegate(engine::Handle<engine::EngineObject>(&counter), "Count", 0);
    table.callbacks = callbacks;
    auto& view = leaf.AddComponent<GUIViewFormArgCallback>();
    view.key = "buy";
    // The view's "buy" finds the table's "Buy" once the hierarchy change makes it look.
    view.OnHierarchyChanged();
    view.SendCallback();
    EXPECT_EQ(counter.count, 1);
}

TEST_F(ArgumentBindingTest, AValueTablePublishesBoundValuesToTheViewsBelow) {
    // The source's key "price" is read as "DEFAULT@price" in the text database.
    app::DBText::SetText("DEFAULT@price", "250");
    auto& source = near.AddComponent<UILocalizedTextDataSource>();
    source.key = "price";
    auto& table = near.AddComponent<GUIFormValueTable>();
    table.values[0].key = "Price";
    table.values[0].valueProperty =
        binding::PropertyDelegate(engine::Handle<engine::EngineObject>(&source), "localizedText");
    table.ForceInit();
    auto& view = leaf.AddComponent<GUIViewFormArg>();
    view.key = "price";
    view.OnHierarchyChanged();
    EXPECT_EQ(view.value(), engine::Value("250"));

    app::DBText::SetText("DEFAULT@price", "300");
    source.MarkAsChanged();  // the table reports every change of its sources to the views
    EXPECT_EQ(view.value(), engine::Value("300"));
    engine::Value value;
    EXPECT_FALSE(table.GetValue("Missing", value));
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
