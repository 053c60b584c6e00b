/*
 * Checks the components that turn text keys and database records into displayed text, and how a
 * language switch travels through them. SetUp stores a few texts, and SwitchLanguage replaces one
 * of them and raises the text-changed event. Listening components then announce themselves, and a
 * TextSourceProbe bound to one of their members records the value that arrives. Some components
 * take their record from a DBResource on an object above them, so those tests build the parent
 * first and create the component's object under it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/db/db_list.h"
#include "app/db/db_resource.h"
#include "app/db/db_text.h"
#include "binding/library/db_text_sources.h"
#include "binding/translators/data_translator_db_item_value.h"
#include "binding_fixture.h"
#include "engine/assets/content_file.h"

namespace mv8k::binding {
namespace {

using engine::SceneObject;
using engine::Value;

// Counts its updates and keeps the last value it read.
class TextSourceProbe : public DataReceiver {
public:
    PropertyDelegate property;
    int updates = 0;
    Value last;
    static void Describe(engine::TypeBuilder<TextSourceProbe>& type) { type.Base<DataReceiver>(); }

protected:
    // The probe initializes only if its property binds. The property's target is then also the
    // source it listens to, and every update reads the value afresh.
    bool Init() override { return property.Initialize<Value>(true); }
    void GetDataSources(IDataSourceApplier& applier) override { applier.ApplyDataSource(property.GetTarget()); }
    void OnUpdateReceiver() override {
        ++updates;
        last = property.GetValue<Value>();
    }
};

class TextSourcesTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        engine::Types().Add<TextSourceProbe>("Tests.Probe", "Tests");
        engine::ContentFiles::SetRoot("tests/binding/fixtures");
        app::DBText::SetText("Hello", "Hello");
        app::DBText::SetText("Crate", "Crate");
        // A record's own texts are stored under its name, an @ and the text's key, so the key
        // Title on the record Crate finds this entry.
        app::DBText::SetText("Crate@Title", "Wooden crate");
        app::DBText::SetText("Crate@Stock", "{0} of {1} left");
    }
    void TearDown() override {
        // Texts are set through static calls and would otherwise stay for the next test. They are
        // reset before the base fixture is taken down.
        app::ResetState();
        BindingFixture::TearDown();
    }
    // Creates a probe on one member of the source. Activation runs a first update, so the probe
    // already holds the current value when it is returned, and tests compare later updates with a
    // number taken beforehand.
    TextSourceProbe& Watch(engine::EngineObject& source, std::string member) {
        SceneObject& object = Inactive("TextSourceProbe");
        TextSourceProbe& probe = object.AddComponent<TextSourceProbe>();
        probe.property = Bind(source, std::move(member));
        object.SetActive(true);
        return probe;
    }
    // The text is replaced before the event is raised, so a listener that reads it during the
    // event finds the new one.
    static void SwitchLanguage(const std::string& key, const std::string& text) {
        app::DBText::SetText(key, text);
        app::DBText::textChanged().Invoke();
    }
    // Looks a record up by name. Asking twice for the same name must give the same object, which
    // the item text test relies on.
    static std::shared_ptr<app::IDBItem> Record(const std::string& name) {
        return app::DBList::GetItem<app::DBItem>(name, true);
    }
};

TEST_F(TextSourcesTest, ALanguageSwitchReachesEnabledSourcesOnly) {
    SceneObject& object = Inactive("Text");
    auto& source = object.AddComponent<DataSourceLocalizedText>();
    source.key = "Hello";
    object.SetActive(true);
    TextSourceProbe& probe = Watch(source, "localizedText");
    EXPECT_EQ(probe.last, Value("Hello"));

    const int before = probe.updates;
    SwitchLanguage("Hello", "Bonjour");
    EXPECT_EQ(probe.updates, before + 1);
    EXPECT_EQ(probe.last, Value("Bonjour"));

    source.SetEnabled(false);
    SwitchLanguage("Hello", "Hallo");
    EXPECT_EQ(probe.updates, before + 1) << "a disabled source is not told";
    source.SetEnabled(true);
    // The text changed while the source was disabled and the probe was not told, so the test
    // announces the source itself to have the new text read.
    source.MarkAsChanged();
    EXPECT_EQ(probe.last, Value("Hallo"));

    // The key is a plain field: a new key shows only after the source is marked as changed.
    source.key = "Missing.Key";
    source.MarkAsChanged();
    EXPECT_EQ(probe.last, Value("Missing.Key")) << "a missing text shows its key";
}

TEST_F(TextSourcesTest, TheRecordAboveNamesTheText) {
    SceneObject& root = SceneObject::Create("Root");
    root.AddComponent<app::DBResource>().SetItem(Record("Crate").get());
    // Placed under the root, so the search upwards from this object finds the record Crate.
    SceneObject& object = Inactive("Title", &root.transform());
    auto& source = object.AddComponent<DataSourceDBResourceLocalizedText>();
    source.key = "Title";
    object.SetActive(true);
    EXPECT_EQ(source.localizedText(), Value("Wooden crate"));
    source.key = "";
    EXPECT_EQ(source.localizedText(), Value("Crate"));

    // With no record above it, this source returns none. The formatted text, by contrast, refuses
    // to initialize in that case.
    auto& orphan = SceneObject::Create("Orphan").AddComponent<DataSourceDBResourceLocalizedText>();
    EXPECT_TRUE(orphan.localizedText().isNone());
}

TEST_F(TextSourcesTest, AFormattedTextFillsTheRecordsTextWithItsArguments) {
    Gauge& gauge = SceneObject::Create("Gauge").AddComponent<Gauge>();
    gauge.count = 3;
    gauge.label = "10";
    SceneObject& root = SceneObject::Create("Root");
    root.AddComponent<app::DBResource>().SetItem(Record("Crate").get());
    SceneObject& object = Inactive("Stock", &root.transform());
    auto& text = object.AddComponent<DataTranslatorDBResourceLocalizedFormattedText>();
    SetField(text, "_key", std::string("Stock"));
    // The order of the list gives the placeholder numbers: count fills {0} with 3 and label fills
    // {1} with 10.
    SetField(text, "_argsProperties", std::vector<PropertyDelegate>{Bind(gauge, "count"), Bind(gauge, "label")});
    EXPECT_EQ(text.localizedText(), Value("Stock")) << "the raw key before any data";
    object.SetActive(true);
    EXPECT_EQ(text.localizedText(), Value("3 of 10 left"));

    // No argument changes here. The language switch alone makes the component fetch the pattern
    // again and fill it with the arguments it has.
    SwitchLanguage("Crate@Stock", "Noch {0} von {1}");
    EXPECT_EQ(text.localizedText(), Value("Noch 3 von 10"));
}

TEST_F(TextSourcesTest, AFormattedTextWithoutARecordAboveDoesNotInitialize) {
    SceneObject& object = Inactive("Lonely");
    auto& text = object.AddComponent<DataTranslatorDBResourceLocalizedFormattedText>();
    object.SetActive(true);
    // The component needs a record above it. Without one it stays uninitialized and logs an error,
    // rather than settling for its raw key.
    EXPECT_FALSE(text.initialized());
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("Cant initialize receiver")));
}

TEST_F(TextSourcesTest, AnItemTextFollowsTheRecordAndTheLanguage) {
    Gauge& gauge = SceneObject::Create("Gauge").AddComponent<Gauge>();
    gauge.any = Value(Record("Crate"));
    SceneObject& object = Inactive("ItemText");
    auto& text = object.AddComponent<DataTranslatorDBItemText>();
    SetField(text, "_itemProperty", Bind(gauge, "any"));
    object.SetActive(true);
    TextSourceProbe& probe = Watch(text, "text");
    // No text key is configured here, and what the component shows is the record's Title text.
    EXPECT_EQ(probe.last, Value("Wooden crate"));

    const int before = probe.updates;
    gauge.any = Value(Record("Crate"));
    // The lookup returns the same record object, so even an update requested by hand passes
    // nothing on to the probe.
    text.UpdateReceiver();
    EXPECT_EQ(probe.updates, before) << "the same record object is no change";

    // The record is still the same, but its text is not, and that does count as a change: the
    // probe gets exactly one update.
    SwitchLanguage("Crate@Title", "Caisse");
    EXPECT_EQ(probe.updates, before + 1);
    EXPECT_EQ(probe.last, Value("Caisse"));

    gauge.any = Value();
    text.UpdateReceiver();
    // Losing the record disables the component as a source, so its receivers can tell a missing
    // record from an empty text.
    EXPECT_FALSE(text.sourceEnabled()) << "no record, no data";
}

}  // namespace
}  // namespace mv8k::binding
