/*
 * Checks small components one at a time: interpolating sources, a switcher, a list model, a link
 * button and a translator for factory records. Where it matters how often a source announces
 * itself, the test attaches a Counter, a receiver whose only work is to count its updates. Count
 * attaches it and sets it to zero, so a test sees just the announcements made after that call. The
 * remaining tests read the component's accessors or collect the warnings it logs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/library/data_source_lerp.h"
#include "binding/library/list_model.h"
#include "binding/library/simple_switcher.h"
#include "binding/library/url_button.h"
#include "binding/translators/data_translator_factory_item_type_info.h"
#include "binding_fixture.h"
#include "engine/core/fault.h"

namespace mv8k::binding {
namespace {

using engine::SceneObject;
using engine::Value;

class SmallSourcesTest : public BindingFixture {
protected:
    // Counts the updates of a source's receivers.
    class Counter : public DataReceiver {
    public:
        // Assigned while the object is still inactive, so that it is in place when GetDataSources
        // hands it to the applier.
        engine::Handle<engine::EngineObject> source;
        int updates = 0;
        static void Describe(engine::TypeBuilder<Counter>& type) { type.Base<DataReceiver>(); }

    protected:
        bool canUpdateDisabled() const override { return true; }
        void GetDataSources(IDataSourceApplier& applier) override { applier.ApplyDataSource(source); }
        void OnUpdateReceiver() override { ++updates; }
    };

    void SetUp() override {
        BindingFixture::SetUp();
        // Registered for each test after the base fixture is set up, so that Count can add the
        // type as a component.
        engine::Types().Add<Counter>("Tests.Counter", "Tests");
    }
    // Attaches a counter to the source and returns it. Activation can cause an update of its own,
    // so the number is set to zero afterwards.
    Counter& Count(engine::EngineObject& source) {
        SceneObject& object = Inactive("Counter");
        Counter& counter = object.AddComponent<Counter>();
        counter.source = &source;
        object.SetActive(true);
        counter.updates = 0;
        return counter;
    }
};

TEST_F(SmallSourcesTest, LerpsClampRoundDownAndAnnounceEveryWrite) {
    struct Case {
        int from, to;
        float time;
        int value, unclamped;
    };
    auto& ints = SceneObject::Create("Int").AddComponent<DataSourceLerpInt>();
    // Integer results round down and not toward zero: halfway values of 5.5 and -5.5 become 5 and
    // -6. The clamped value keeps the time within 0 and 1, while the unclamped one goes on past
    // the ends: time 1.5 gives 10 and 15, time -0.5 gives 0 and -5.
    for (const Case& c : {Case{0, 10, 0.55f, 5, 5}, Case{0, -10, 0.55f, -6, -6}, Case{0, 10, 1.5f, 10, 15},
                          Case{0, 10, -0.5f, 0, -5}}) {
        ints.SetFrom(c.from);
        ints.SetTo(c.to);
        ints.SetTime(c.time);
        EXPECT_EQ(ints.value(), c.value) << c.to << " at " << c.time;
        EXPECT_EQ(ints.valueUnclamped(), c.unclamped) << c.to << " at " << c.time;
    }
    auto& floats = SceneObject::Create("Float").AddComponent<DataSourceLerpFloat>();
    floats.SetFrom(2);
    floats.SetTo(4);
    // Attached after both ends are set, so the two updates counted below come from the two SetTime
    // calls.
    Counter& counter = Count(floats);
    floats.SetTime(-1);
    floats.SetTime(-1);
    EXPECT_EQ(counter.updates, 2) << "the same value is announced again";
    EXPECT_FLOAT_EQ(floats.value(), 2);
    // Time -1 between 2 and 4 gives 2 + (-1) * 2 = 0, while the clamped value stays at the lower
    // end.
    EXPECT_FLOAT_EQ(floats.valueUnclamped(), 0);
    // Casting a NaN to int is undefined in C++, so it has to be caught before the cast.
    ints.SetTime(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(ints.valueUnclamped(), 0) << "NaN gives no undefined cast";
}

TEST_F(SmallSourcesTest, ASwitcherRaisesItsEventOnlyForAChange) {
    auto& switcher = SceneObject::Create("Switch").AddComponent<SimpleSwitcher>();
    switcher.defaultState = true;
    int raised = 0;
    auto subscription = switcher.stateChanged.Subscribe([&] { ++raised; });
    Counter& counter = Count(switcher);
    // Nothing is stored yet, so the switch starts from the default true and stores false.
    switcher.Switch();
    EXPECT_FALSE(switcher.currentState());
    EXPECT_EQ(raised, 1);
    switcher.Activate();
    // The state is already stored as true, so this second call raises nothing and the two calls
    // add one event.
    switcher.Activate();
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(switcher.hasState());
    switcher.ResetState();
    EXPECT_TRUE(switcher.currentState());
    EXPECT_FALSE(switcher.hasState());
    EXPECT_EQ(raised, 2) << "a reset raises no event";
    // The three updates are the switch, the first activation and the reset. The reset reaches the
    // receivers although it raises no event.
    EXPECT_EQ(counter.updates, 3);
    // The current state is already true, but only through the default. What counts as a change is
    // measured against the stored state, and there is none after the reset.
    switcher.Activate();
    EXPECT_EQ(raised, 3) << "without a state, writing the default still stores and notifies";
}

TEST_F(SmallSourcesTest, AListModelShowsItsSizeAndEnds) {
    auto& model = SceneObject::Create("List").AddComponent<ListModel>();
    EXPECT_EQ(model.count(), 0) << "no list reads as empty";
    EXPECT_TRUE(model.firstElement().isNone());
    // An empty list and a missing one read alike: no elements, and none at the ends.
    model.SetItem(Value(engine::ValueList{}));
    EXPECT_FALSE(model.hasElements());
    EXPECT_TRUE(model.lastElement().isNone());
    model.SetItem(Value(engine::ValueList{Value(1), Value("two"), Value(3)}));
    EXPECT_EQ(model.count(), 3);
    EXPECT_EQ(model.firstElement(), Value(1));
    EXPECT_EQ(model.lastElement(), Value(3));
    // SetItem accepts a value of any kind; the Fault comes only when count has to read it as a
    // list.
    model.SetItem(Value("not a list"));
    EXPECT_THROW(model.count(), engine::Fault);
}

TEST_F(SmallSourcesTest, ALinkButtonOpensOnlyCheckedAddresses) {
    Gauge& gauge = SceneObject::Create("Gauge").AddComponent<Gauge>();
    std::vector<std::string> warnings;
    // Only warnings are kept, so other log lines cannot disturb the comparison at the end.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line, const auto*) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    SceneObject& object = Inactive("Link");
    auto& button = object.AddComponent<UrlButton>();
    SetField(button, "_linkProperty", Bind(gauge, "label"));
    object.SetActive(true);
    gauge.label = "file:///etc/passwd";
    button.OpenLink();
    // This address has a web scheme but contains a line break, which is enough to refuse it. Each
    // refused call leaves one warning.
    gauge.label = "https://example.org/a\nb";
    button.OpenLink();
    EXPECT_THAT(warnings,
                testing::ElementsAre(testing::HasSubstr("Refused to open"), testing::HasSubstr("Refused to open")));
}

TEST_F(SmallSourcesTest, TheFactoryRecordFollowsTheValuesExactClass) {
    Gauge& gauge = SceneObject::Create("Gauge").AddComponent<Gauge>();
    SceneObject& object = Inactive("TypeInfo");
    auto& translator = object.AddComponent<DataTranlatorFactoryItemTypeInfo>();
    SetField(translator, "_sourceProperty", Bind(gauge, "any"));
    object.SetActive(true);
    // Having data depends here on the binding and not on the value: the translator has data while
    // the bound value is still none, and only its record is null.
    EXPECT_TRUE(translator.hasData());
    EXPECT_EQ(translator.typeInfo(), nullptr) << "no value, no record";
    gauge.any = Value(engine::ValueList{});
    // The gauge's field is written directly, so the test asks the translator itself to read it
    // again.
    translator.UpdateReceiver();
    EXPECT_EQ(translator.typeInfo(), nullptr) << "a class without a record";
}

}  // namespace
}  // namespace mv8k::binding
