/*
 * Writes small YAML templates into a scratch content folder and checks how the bindings in them
 * are parsed, resolved, copied and reported. A test first writes its files, then either
 * instantiates a template or runs the content check over the whole root. Instantiated templates
 * are judged by the values of their live components and by the errors list the fixture collects;
 * the content check returns its findings instead. The root has to be set and emptied before
 * anything is written or loaded, which SetUp does.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/core/link_receivers.h"
#include "binding/core/table_translator.h"
#include "binding/delegates/delegate_check.h"
#include "binding/library/binding_messages.h"
#include "binding_fixture.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_file.h"
#include "engine/assets/scene_content.h"
#include "engine/scene/clone.h"

namespace mv8k::binding {
namespace {

namespace ContentFiles = engine::ContentFiles;
using engine::SceneObject;
using testing::ElementsAre;
using testing::HasSubstr;

// Templates written into a folder of their own, as content.
class ContentBindingTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        // The folder has a fixed name and is not removed after a test, so files of an earlier test
        // or run are still there. The content check looks at whatever lies under the root, and a
        // leftover CaseN template would add findings to its exact list.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "templates");
        ContentFiles::SetRoot(root.string());
    }
    // The name is relative to the root, without extension, and its folder must already exist;
    // SetUp makes only templates. The temporary stream is closed at the end of the statement, so
    // the text is on disk when Write returns.
    void Write(const std::string& name, const std::string& text) { std::ofstream(root / (name + ".yaml")) << text; }

    const std::filesystem::path root = std::filesystem::temp_directory_path() / "mv8k-binding-content-test";
};

// The receiver sits on Label, yet its source names a component of Panel without any path, and its
// target names Label the way it would be named from Panel. The source member is an int and the
// target a float, so the link also converts.
constexpr const char* panel = R"(name: Panel
components:
  - type: GaugeSource
children:
  - name: Label
    components:
      - type: Gauge
      - type: DataReceiverLinkFloat
        _sourceProperty: "@GaugeSource.count"
        _targetProperty: "@Label/Gauge.level"
)";

TEST_F(ContentBindingTest, ABindingIsOneShortTextAndItsCopyBindsTheCopy) {
    Write("templates/Panel", panel);
    SceneObject* object = engine::SceneContent::Instantiate("templates/Panel");
    ASSERT_NE(object, nullptr);
    // front() on an empty list would be undefined, but the streamed part is evaluated only when
    // the check fails, and then there is an error to show.
    EXPECT_TRUE(errors.empty()) << errors.front();
    auto* source = object->GetComponent<GaugeSource>();
    auto* gauge = object->transform().Find("Label")->sceneObject().GetComponent<Gauge>();
    source->count = 7;
    // Writing the field announces nothing by itself. MarkAsChanged makes the receivers read the
    // source again, so it has to come after the write.
    source->MarkAsChanged();
    EXPECT_EQ(gauge->level, 7.0f);

    SceneObject& copy = engine::Instantiate(*object);
    auto* copiedSource = copy.GetComponent<GaugeSource>();
    auto* copiedGauge = copy.transform().Find("Label")->sceneObject().GetComponent<Gauge>();
    // The value differs from the original's 7 so that a wrong binding shows either way: a receiver
    // still reading the original would not bring 2 to the copy, and one still writing to it would
    // overwrite the 7.
    copiedSource->count = 2;
    copiedSource->MarkAsChanged();
    EXPECT_EQ(copiedGauge->level, 2.0f) << "the copy's receiver reads and writes the copy";
    EXPECT_EQ(gauge->level, 7.0f);
}

// Here the binding lies inside a row of a list, so copying has to redirect nested values too. Only
// the copy's source is switched on: the copy's row holds and gives 3, while the original finds no
// row that holds and stays at its default of 1.
TEST_F(ContentBindingTest, RowsOfATableAreValuesAndTheirCopiesBindTheCopy) {
    Write("templates/Table", R"(name: Table
components:
  - type: GaugeSource
  - type: DataTranslatorIntTable
    _defaultValue: 1
    _states:
      - property: "@GaugeSource.on"
        value: 3
)");
    SceneObject* object = engine::SceneContent::Instantiate("templates/Table");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
    SceneObject& copy = engine::Instantiate(*object);
    auto* copiedSource = copy.GetComponent<GaugeSource>();
    copiedSource->on = true;
    copiedSource->MarkAsChanged();
    EXPECT_EQ(copy.GetComponent<DataTranslatorIntTable>()->value(), 3);
    EXPECT_EQ(object->GetComponent<DataTranslatorIntTable>()->value(), 1);
}

TEST_F(ContentBindingTest, TheContentCheckReportsAMisspeltMemberWithFileAndLine) {
    Write("templates/Panel", panel);
    // The raw string needs a delimiter of its own because the text contains a closing bracket
    // followed by a quote, as in "@Gauge.Ping(1)", which would end a plain raw string there.
    Write("templates/Broken", R"yaml(name: Broken
components:
  - type: GaugeSource
  - type: DataReceiverLinkFloat
    _sourceProperty: "@GaugeSource.cuont"
    _targetProperty: "@Nowhere/Gauge.level"
  - type: DataReceiverLinkBool
    _sourceProperty: "@GaugeSource.on"
    _targetProperty: "Tests.Gauge.shared"
  - type: Gauge
  - type: EventTranslator
    _event: "@Gauge.pnged"
    _messages: ["@Gauge.Ping", "@Gauge.Ping(1)", "@Gauge.Pnig", "@Gauge.Twice(2)"]
  - type: EventTranslator
    _event: "@Gauge.pinged"
)yaml");
    const auto found = engine::ContentCheck::Run();
    std::vector<std::string> texts;
    for (const auto& error : found) texts.push_back(error.text());
    EXPECT_THAT(texts, testing::UnorderedElementsAre(
                           HasSubstr("Broken.yaml:5: Can't find member with name cuont in GaugeSource; expected one "
                                     "of: level, on, count, enabled"),
                           HasSubstr("Broken.yaml:6: no object 'Nowhere' here"),
                           HasSubstr("Broken.yaml:12: Can't find member with name pnged in Gauge; expected one of: "
                                     "pinged, counted, moved"),
                           HasSubstr("Broken.yaml:13: Can't find member with name Pnig in Gauge; expected one of: "
                                     "Ping, Twice, Name"),
                           HasSubstr("Broken.yaml:13: Twice of Gauge has no form with 2 parameters")));
}

TEST_F(ContentBindingTest, MistakesInTheTextAreReportedAtTheirLine) {
    // In order: a type without a member, an unregistered type after "@", an unregistered type in
    // the static form without "@", and a map where a text belongs.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"\"@GaugeSource\"", ":4: a binding such as"},
        {"\"@Nothing.level\"", ":4: no registered type is named 'Nothing'"},
        {"\"Tests.Nothing.level\"", ":4: no registered type is named 'Tests.Nothing'"},
        {"{a: 1}", ":4: a binding such as"},
    };
    int index = 0;
    for (const auto& test : cases) {
        const std::string name = "templates/Case" + std::to_string(index++);
        Write(name, std::string("components:\n  - type: GaugeSource\n  - type: DataReceiverLinkInt\n") +
                        "    _sourceProperty: " + test.text + "\n");
        // Without this, errors[0] would still be the first error of the first case.
        errors.clear();
        engine::SceneContent::Instantiate(name);
        // Then the receiver, which has no source, cannot initialise.
        ASSERT_FALSE(errors.empty()) << test.text;
        // The mistake in the text is reported first and the receiver's failure last; what may
        // stand between them is left open.
        EXPECT_THAT(errors[0], HasSubstr(name + ".yaml" + test.error));
        EXPECT_THAT(errors.back(), HasSubstr("Cant initialize receiver DataReceiverLinkInt"));
    }
}

}  // namespace
}  // namespace mv8k::binding
