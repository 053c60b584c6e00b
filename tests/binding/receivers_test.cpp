/*
 * Runs link receivers, an activity switch, table translators and a change-message receiver against
 * one shared source and one target. Each test adds its component to an inactive object, fills in
 * the fields by name and then activates the object, which is when initialization and the first
 * update take place. After that a change is made by writing the source's fields and calling
 * MarkAsChanged, and its effect is read from the target or from the component. Failed
 * initializations show up in the errors that the fixture collects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/core/link_receivers.h"
#include "binding/core/table_translator.h"
#include "binding_fixture.h"
#include "engine/core/object_store.h"

namespace mv8k::binding {
namespace {

using engine::Handle;
using engine::SceneObject;
using testing::ElementsAre;

class ReceiversTest : public BindingFixture {
protected:
    GaugeSource& source = SceneObject::Create("Source").AddComponent<GaugeSource>();
    Gauge& gauge = SceneObject::Create("Gauge").AddComponent<Gauge>();
};

TEST_F(ReceiversTest, LinksCopyAndConvertOnEveryChange) {
    SceneObject& object = Inactive("Links");
    auto& number = object.AddComponent<DataReceiverLinkFloat>();
    SetField(number, "_sourceProperty", Bind(source, "count"));
    SetField(number, "_targetProperty", Bind(gauge, "level"));
    auto& flag = object.AddComponent<DataReceiverLinkBool>();
    SetField(flag, "_sourceProperty", Bind(source, "on"));
    SetField(flag, "_targetProperty", Bind(gauge, "on"));
    SetField(flag, "_inverse", true);
    object.SetActive(true);
    // Activation alone already copies the values: the source's flag is false, so the inverted link
    // writes true.
    EXPECT_TRUE(gauge.on);
    // Both fields are written before the single notification, which updates both links: count 3
    // arrives as the float 3.0, and the flag, now true, arrives inverted as false.
    source.count = 3;
    source.on = true;
    source.MarkAsChanged();
    EXPECT_EQ(gauge.level, 3.0f);
    EXPECT_FALSE(gauge.on);
}

TEST_F(ReceiversTest, ALinkToAReadOnlyPropertyDoesNotInitialize) {
    SceneObject& object = Inactive("Link");
    auto& link = object.AddComponent<DataReceiverLinkInt>();
    SetField(link, "_sourceProperty", Bind(source, "count"));
    // A link has to write its target, so a target that can only be read fails the whole
    // initialization, although the source side binds. The one error names the receiver's type and,
    // on a second line, its object.
    SetField(link, "_targetProperty", Bind(gauge, "doubled"));
    object.SetActive(true);
    EXPECT_FALSE(link.initialized());
    EXPECT_THAT(errors, ElementsAre("Cant initialize receiver DataReceiverLinkInt\nLink"));
}

TEST_F(ReceiversTest, ActivityFollowsTheValueAndTheInactiveListComesSecond) {
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    SceneObject& both = SceneObject::Create("Both");
    SceneObject& object = Inactive("Switch");
    auto& receiver = object.AddComponent<DataReceiverSceneObjectActive>();
    SetField(receiver, "_sourceProperty", Bind(source, "on"));
    // The object in both lists shows the order of work. With the flag false, the active list
    // switches it off and the inactive list then switches it on; with the flag true, it ends up
    // off.
    SetField(receiver, "_activeTargets", std::vector<Handle<SceneObject>>{&a, &both});
    SetField(receiver, "_inactiveTargets", std::vector<Handle<SceneObject>>{&b, &both});
    object.SetActive(true);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    EXPECT_TRUE(both.activeSelf());
    source.on = true;
    source.MarkAsChanged();
    EXPECT_TRUE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    EXPECT_FALSE(both.activeSelf()) << "the inactive list is handled second";
}

TEST_F(ReceiversTest, ATablePicksTheFirstActiveRowOrItsDefault) {
    SceneObject& flags = SceneObject::Create("Flags");
    std::vector<GaugeSource*> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(&flags.AddComponent<GaugeSource>());
    SceneObject& object = Inactive("Table");
    auto& table = object.AddComponent<DataTranslatorIntTable>();
    std::vector<TableIntState> states(3);
    const char* members[] = {"on", "on", "on"};
    for (int i = 0; i < 3; ++i) {
        // Each row watches the same member of a different source, so every flag can be changed and
        // announced separately.
        states[i].property = Bind(*rows[i], members[i]);
        states[i].value = i + 1;
    }
    states[0].inverse = true;  // active while the first source's flag is false
    SetField(table, "_states", states);
    SetField(table, "_defaultValue", 9);
    object.SetActive(true);
    // Row 0 is inverted and its flag is still false, so it is active and its value 1 wins.
    EXPECT_EQ(table.value(), 1);

    rows[0]->on = true;
    rows[1]->on = true;
    rows[2]->on = true;
    // Notifying through the first source alone is enough, because the table then reads the flags
    // of all rows, not only of the one that notified. The inverted row 0 is now inactive, rows 1
    // and 2 are both active, and the earlier one gives 2.
    rows[0]->MarkAsChanged();
    EXPECT_EQ(table.value(), 2) << "rows A (false), B (true), C (true) give B";
    rows[1]->on = false;
    rows[2]->on = false;
    rows[1]->MarkAsChanged();
    EXPECT_EQ(table.value(), 9) << "no row active: the default";
    EXPECT_TRUE(table.sourceEnabled());
    rows[2]->enabledSource = false;
    rows[2]->MarkAsChanged();
    EXPECT_EQ(table.value(), 9) << "while a source is disabled the table reads its default";
    EXPECT_TRUE(table.sourceEnabled()) << "a table is a source with its default";
}

TEST_F(ReceiversTest, ATableAnnouncesItsFirstValueAndThenOnlyChanges) {
    SceneObject& object = Inactive("Table");
    auto& table = object.AddComponent<DataTranslatorIntTable>();
    std::vector<TableIntState> states(1);
    states[0].property = Bind(source, "on");
    states[0].value = 4;
    SetField(table, "_states", states);
    object.SetActive(true);
    // The link is activated after the table, so the table has already computed its value when the
    // link first reads it.
    SceneObject& linkObject = Inactive("Link");
    auto& link = linkObject.AddComponent<DataReceiverLinkInt>();
    SetField(link, "_sourceProperty", Bind(table, "value"));
    SetField(link, "_targetProperty", Bind(gauge, "count"));
    int updates = 0;
    engine::Subscription counted = link.receiverUpdated.Subscribe([&] { ++updates; });
    // The value -1 is neither the table's default 0 nor the row's 4, so finding 0 afterwards
    // proves that the link wrote it.
    gauge.count = -1;
    linkObject.SetActive(true);
    EXPECT_EQ(gauge.count, 0) << "the first value, equal to the default, is shown";
    // The flag is still false, so the table computes 0 once more and passes nothing on; the count
    // stays at the one update from activation.
    source.MarkAsChanged();
    EXPECT_EQ(updates, 1) << "the same value again announces nothing";
    source.on = true;
    source.MarkAsChanged();
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(gauge.count, 4);
}

TEST_F(ReceiversTest, AChangeMessageIsSentForANewValueOnly) {
    SceneObject& object = Inactive("Change");
    auto& receiver = object.AddComponent<DataReceiverChangeMessage>();
    SetField(receiver, "_sourceProperty", Bind(source, "count"));
    SetField(receiver, "_messages", std::vector<MessageDelegate>{MessageDelegate(gauge, "Ping", 0)});
    // Set before activation, so 2 is the first value the receiver sees and the one that later
    // values are compared with.
    source.count = 2;
    object.SetActive(true);
    EXPECT_TRUE(gauge.calls.empty()) << "the first value is only remembered";
    source.MarkAsChanged();
    EXPECT_TRUE(gauge.calls.empty()) << "the same value again";
    source.count = 3;
    source.MarkAsChanged();
    // The second notification repeats the value 3, so the two calls produce a single message.
    source.MarkAsChanged();
    EXPECT_THAT(gauge.calls, ElementsAre("Ping()"));
    receiver.SetEnabled(false);
    source.count = 4;
    source.MarkAsChanged();
    // Enabling compares the current 4 with the remembered 3 and sends the message without a
    // further MarkAsChanged.
    receiver.SetEnabled(true);
    EXPECT_THAT(gauge.calls, ElementsAre("Ping()", "Ping()")) << "a change while disabled is seen on enabling";
}

TEST_F(ReceiversTest, ARowThatCannotBindStopsTheTable) {
    SceneObject& object = Inactive("Table");
    auto& table = object.AddComponent<DataTranslatorColorTable>();
    std::vector<TableColorState> states(2);
    states[0].property = Bind(source, "nothing");
    states[1].property = Bind(source, "other");
    SetField(table, "_states", states);
    object.SetActive(true);
    // Neither member exists, yet only the first is reported: binding stops at the first row that
    // fails, and the table then reports itself as not initialized.
    EXPECT_THAT(errors, ElementsAre("Can't find member with name nothing in GaugeSource",
                                    "Cant initialize receiver DataTranslatorColorTable\nTable"));
}

}  // namespace
}  // namespace mv8k::binding
