/*
 * Checks how changes travel from data sources to receivers, and through translators, which are
 * both at once. Probes and the ProbeTranslator write to one shared journal, so its contents show
 * which object was updated and in what order. A test builds objects inactive, enables them, clears
 * the journal of the updates that enabling caused, then calls MarkAsChanged and compares the
 * journal.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/core/data_translator.h"
#include "binding/core/item_model.h"
#include "binding_fixture.h"
#include "engine/core/object_store.h"

namespace mv8k::binding {
namespace {

using engine::EngineObject;
using engine::Handle;
using testing::ElementsAre;
using testing::HasSubstr;

// A receiver that writes its tag into the journal on each update.
class Probe : public DataReceiver {
public:
    // Has to be set before the first update, because OnUpdateReceiver uses it without a null
    // check; AddProbe does this while the object is still inactive.
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    std::vector<Handle<EngineObject>> sources;
    // Runs after the tag is written, so a change made from here shows up in the journal behind
    // this update.
    std::function<void()> onUpdate;
    bool initResult = true;

    static void Describe(engine::TypeBuilder<Probe>& type) { type.Base<DataReceiver>(); }

protected:
    bool Init() override { return initResult; }
    void GetDataSources(IDataSourceApplier& applier) override {
        for (const auto& source : sources) applier.ApplyDataSource(source);
    }
    void OnUpdateReceiver() override {
        journal->push_back(tag);
        if (onUpdate) onUpdate();
    }
};

// A translator that reports a change when told to.
class ProbeTranslator : public DataTranslator {
public:
    std::vector<std::string>* journal = nullptr;
    std::vector<Handle<EngineObject>> sources;
    bool reportChange = false;

    static void Describe(engine::TypeBuilder<ProbeTranslator>& type) { type.Base<DataTranslator>(); }

protected:
    void GetDataSources(IDataSourceApplier& applier) override {
        for (const auto& source : sources) applier.ApplyDataSource(source);
    }
    void PrepareData(bool& changed) override {
        journal->push_back("prepare");
        changed = reportChange;
    }
    void ClearData() override { journal->push_back("clear"); }
};

class BindingCoreTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        engine::Types().Add<Probe>("Tests.Probe", "Tests");
        engine::Types().Add<ProbeTranslator>("Tests.ProbeTranslator", "Tests");
    }
    // The object is returned inactive with its fields filled in, and the caller switches it on
    // with Enable. Inactive gets a copy of tag, since tag is moved into the probe afterwards. A
    // null source leaves the probe without sources.
    Probe& AddProbe(std::string tag, EngineObject* source, int priority = 0, engine::Transform* parent = nullptr) {
        engine::SceneObject& object = Inactive(tag, parent);
        Probe& probe = object.AddComponent<Probe>();
        probe.journal = &journal;
        probe.tag = std::move(tag);
        probe.priority = priority;
        if (source) probe.sources.emplace_back(source);
        return probe;
    }
    static void Enable(engine::Component& component) { component.sceneObject().SetActive(true); }

    // Created while the fixture is constructed, thus before SetUp runs.
    GaugeSource& source = engine::SceneObject::Create("Source").AddComponent<GaugeSource>();
};

TEST_F(BindingCoreTest, ReceiversAreUpdatedInPriorityOrderWhenTheirSourceChanges) {
    Enable(AddProbe("first 5", &source, 5));
    Enable(AddProbe("0", &source, 0));
    Enable(AddProbe("second 5", &source, 5));
    journal.clear();
    source.MarkAsChanged();
    // Lower priority numbers go first, and equal ones keep the order in which they were enabled.
    EXPECT_THAT(journal, ElementsAre("0", "first 5", "second 5"));
}

TEST_F(BindingCoreTest, AChangeDuringAPassIsOneMorePassAfterIt) {
    int marks = 1;
    Probe& probe = AddProbe("a", &source);
    probe.onUpdate = [&] {
        if (marks-- > 0) source.MarkAsChanged();
    };
    Enable(AddProbe("b", &source, 1));
    Enable(probe);
    journal.clear();
    // Enabling the probe has already used up the first mark, so it is set again. The change then
    // comes while "a" is updating, yet "b" still gets its turn before the second pass: a, b, a, b
    // and not a, a, b, b.
    marks = 1;
    source.MarkAsChanged();
    EXPECT_THAT(journal, ElementsAre("a", "b", "a", "b"));
}

TEST_F(BindingCoreTest, AReceiverThatAlwaysNotifiesStopsAfterTheBound) {
    Probe& probe = AddProbe("a", &source);
    bool loop = false;
    probe.onUpdate = [&] {
        if (loop) source.MarkAsChanged();
    };
    Enable(probe);
    journal.clear();
    // Switched on after Enable, so the update that enabling causes does not start a chain. The
    // change below gives one update and 100 repeats, 101 in all, before the error ends it.
    loop = true;
    source.MarkAsChanged();
    EXPECT_EQ(journal.size(), 101u);
    EXPECT_THAT(errors, ElementsAre("Invoking stack overflow: 100"));
    loop = false;
    journal.clear();
    source.MarkAsChanged();
    EXPECT_EQ(journal.size(), 1u) << "the next change starts a new chain";
}

TEST_F(BindingCoreTest, DisabledSourcesAndReceivers) {
    Probe& probe = AddProbe("probe", &source);
    Enable(probe);
    journal.clear();
    source.enabledSource = false;
    source.MarkAsChanged();
    EXPECT_TRUE(journal.empty()) << "a receiver waits for all its sources";

    source.enabledSource = true;
    probe.SetEnabled(false);
    // This change arrives while the probe is disabled; it is not lost, but delivered as one update
    // when the probe is enabled again.
    source.MarkAsChanged();
    EXPECT_TRUE(journal.empty());
    probe.SetEnabled(true);
    EXPECT_THAT(journal, ElementsAre("probe")) << "it catches up when enabled again";

    Probe& lonely = AddProbe("lonely", nullptr);
    Enable(lonely);
    source.MarkAsChanged();
    EXPECT_THAT(journal, ElementsAre("probe", "lonely", "probe")) << "no sources: updated on enable only";
}

TEST_F(BindingCoreTest, AReceiverThatCannotInitializeIsLoggedAndStaysInert) {
    engine::SceneObject& panel = engine::SceneObject::Create("Panel");
    Probe& probe = AddProbe("probe", &source, 0, &panel.transform());
    probe.initResult = false;
    Enable(probe);
    // Switching the component off and on neither brings it to life nor logs the error a second
    // time. The message ends with the object's path from its root.
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    source.MarkAsChanged();
    EXPECT_TRUE(journal.empty());
    EXPECT_THAT(errors, ElementsAre("Cant initialize receiver Probe\nPanel/probe"));
}

TEST_F(BindingCoreTest, ATranslatorAnnouncesItsFirstDataChangesAndLosses) {
    engine::SceneObject& object = Inactive("Translator");
    ProbeTranslator& translator = object.AddComponent<ProbeTranslator>();
    translator.journal = &journal;
    translator.sources.emplace_back(&source);
    Enable(translator);
    // The translator is a receiver of source and at the same time the source of this probe, so
    // "prepare" has to come before "receiver".
    Enable(AddProbe("receiver", &translator));
    EXPECT_THAT(journal, ElementsAre("prepare", "receiver")) << "the first data counts, changed or not";

    journal.clear();
    source.MarkAsChanged();
    EXPECT_THAT(journal, ElementsAre("prepare"));
    translator.reportChange = true;
    source.MarkAsChanged();
    EXPECT_THAT(journal, ElementsAre("prepare", "prepare", "receiver"));

    journal.clear();
    source.enabledSource = false;
    source.MarkAsChanged();
    // The second change finds the data already cleared, so "clear" is written once for two marks.
    source.MarkAsChanged();
    EXPECT_THAT(journal, ElementsAre("clear")) << "its receiver waits for the translator as a source";
    EXPECT_FALSE(translator.sourceEnabled());
}

TEST_F(BindingCoreTest, DestroyedReceiversAndSourcesLeaveNothingBehind) {
    Probe& probe = AddProbe("probe", &source);
    Enable(probe);
    engine::ObjectStore::Instance().DestroyImmediate(probe.sceneObject());
    // Collect runs before the change is marked, so the source's own list can be checked for
    // leftovers as well as the journal.
    engine::ObjectStore::Instance().Collect();
    journal.clear();
    source.MarkAsChanged();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(source.receivers().size(), 0u);
}

}  // namespace
}  // namespace mv8k::binding
