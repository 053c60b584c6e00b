/*
 * Checks the ready-made components that turn bound data, events and time into texts and method
 * calls. A GaugeSource supplies values and a Gauge records the calls it receives, so a test
 * compares either the gauge's label or its list of calls. Components are set up on inactive
 * objects and then switched on. Time passes only through Step, which takes a number of frames and
 * the seconds of each.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/core/link_receivers.h"
#include "binding/library/binding_messages.h"
#include "binding/translators/data_translator_timer_listener.h"
#include "binding_fixture.h"

namespace mv8k::binding {
namespace {

using engine::Handle;
using engine::SceneObject;
using testing::ElementsAre;

class LibraryTest : public BindingFixture {
protected:
    // These members are made while the test object is constructed, before SetUp runs. target takes
    // the address of gauge and therefore has to be declared after it.
    GaugeSource& source = SceneObject::Create("Source").AddComponent<GaugeSource>();
    Gauge& gauge = SceneObject::Create("Gauge").AddComponent<Gauge>();
    Handle<engine::EngineObject> target{&gauge};
};

TEST_F(LibraryTest, TheTimerSplitsItsSecondsAndTicksTwiceASecond) {
    // 90061 s is one day, one hour, one minute and one second: hours drops the day and gives 1,
    // while the text keeps all 25 hours and totalMinutes gives 1501. 59.9995 s counts as a full
    // minute instead of 59 seconds, yet 3725.4 s stays at 3725.
    const struct {
        float seconds;
        int hours, minutes, secondsPart, totalMinutes;
        const char* hms;
    } cases[] = {
        {3725.4f, 1, 2, 5, 62, "01:02:05"},
        {90061, 1, 1, 1, 1501, "25:01:01"},
        {59.9995f, 0, 1, 0, 1, "00:01:00"},
        {0, 0, 0, 0, 0, "00:00:00"},
    };
    SceneObject& object = Inactive("Timer");
    auto& timer = object.AddComponent<DataTranslatorTimerListener>();
    SetField(timer, "_sourceProperty", Bind(source, "level"));
    object.SetActive(true);
    for (const auto& test : cases) {
        source.level = test.seconds;
        source.MarkAsChanged();
        EXPECT_EQ(timer.hours(), test.hours) << test.seconds;
        EXPECT_EQ(timer.minutes(), test.minutes) << test.seconds;
        EXPECT_EQ(timer.seconds(), test.secondsPart) << test.seconds;
        EXPECT_EQ(timer.totalMinutes(), test.totalMinutes) << test.seconds;
        EXPECT_EQ(timer.hmsFormat(), test.hms);
    }
    EXPECT_FALSE(timer.hasSeconds());

    SceneObject& linkObject = Inactive("Link");
    auto& link = linkObject.AddComponent<DataReceiverLinkString>();
    SetField(link, "_sourceProperty", Bind(timer, "hmsFormat"));
    SetField(link, "_targetProperty", Bind(gauge, "label"));
    linkObject.SetActive(true);
    int ticks = 0;
    // Subscribed after activation, so the link's first update is not counted.
    engine::Subscription counted = link.receiverUpdated.Subscribe([&] { ++ticks; });
    // Not announced yet; the change is reported only after the first 0.3 s.
    source.level = 5;
    Step(1, 0.3);
    source.MarkAsChanged();  // the wait begins anew here
    EXPECT_EQ(ticks, 1);
    // 0.6 s have passed in all, but only 0.3 s since the change. A wait that had not begun anew
    // would have ticked here; the next 0.25 s bring it to 0.55 s, past the half second.
    Step(1, 0.3);
    EXPECT_EQ(ticks, 1);
    Step(1, 0.25);
    EXPECT_EQ(ticks, 2) << "0.5 s after the latest change";
    EXPECT_EQ(gauge.label, "00:00:05");

    source.enabledSource = false;
    // Neither the announcement nor the 1.5 s that follow may reach the link.
    source.MarkAsChanged();
    Step(3, 0.5);
    EXPECT_EQ(ticks, 2) << "no tick while a source is disabled";
}

TEST_F(LibraryTest, MessagesRunAtTheirMoments) {
    SceneObject& object = Inactive("Messages");
    auto& onEnable = object.AddComponent<EnableMessage>();
    SetField(onEnable, "_enableMessages", std::vector<MessageDelegate>{MessageDelegate(target, "Ping", 0)});
    auto& delayed = object.AddComponent<DelayedMessage>();
    SetField(delayed, "_delay", 1.0f);
    SetField(delayed, "_messages", std::vector<MessageDelegate>{MessageDelegate(target, "Ping", 0)});
    object.SetActive(true);
    EXPECT_THAT(gauge.calls, ElementsAre("Ping()"));

    delayed.Restart();
    // 1.2 s pass in two halves with a restart between them, so at most 0.6 s count towards the
    // delay of 1 s. Five more frames make it 1.1 s, and the call comes.
    Step(6, 0.1);
    delayed.Restart();
    Step(6, 0.1);
    EXPECT_EQ(gauge.calls.size(), 1u) << "a restart postpones the call";
    Step(5, 0.1);
    EXPECT_EQ(gauge.calls.size(), 2u);
    delayed.Restart();
    delayed.Stop();
    // Longer than the delay, so a call that Stop had not cancelled would have arrived by now.
    Step(15, 0.1);
    EXPECT_EQ(gauge.calls.size(), 2u);
}

TEST_F(LibraryTest, DelayedRowsOfAListFollowOneAnotherByTheirPlaceAmongTheirSiblings) {
    SceneObject& list = SceneObject::Create("List");
    std::vector<DelayedMessage*> rows;
    for (int i = 0; i < 3; ++i) {
        SceneObject& row = Inactive("Row", &list.transform());
        auto& delayed = row.AddComponent<DelayedMessage>();
        SetField(delayed, "_delay", 0.2f);
        // A row waits its delay plus this amount times its place among its siblings: 0.2 s, 0.8 s
        // and 1.4 s. The loop below runs for 2 s and so covers all three.
        SetField(delayed, "_delayPerSibling", 0.6f);
        SetField(delayed, "_messages", std::vector<MessageDelegate>{MessageDelegate(target, "Ping", 0)});
        row.SetActive(true);
        rows.push_back(&delayed);
    }
    // Restarted last row first: the rows' places count, not the order of their restarts.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) (*it)->Restart();
    std::vector<float> arrivals;
    // The gauge does not record times, so each new call is given the time of the frame in which it
    // first shows up. Arrivals can be off by a frame, hence the tolerance of about two frames of
    // 0.05 s.
    for (int frame = 1; frame <= 40; ++frame) {
        Step(1, 0.05);
        while (arrivals.size() < gauge.calls.size()) arrivals.push_back(0.05f * static_cast<float>(frame));
    }
    ASSERT_EQ(arrivals.size(), 3u);
    EXPECT_NEAR(arrivals[0], 0.2f, 0.11f);
    EXPECT_NEAR(arrivals[1] - arrivals[0], 0.6f, 0.11f);
    EXPECT_NEAR(arrivals[2] - arrivals[1], 0.6f, 0.11f);
}

TEST_F(LibraryTest, AnEventTranslatorIsAttachedWhileEnabled) {
    SceneObject& object = Inactive("Events");
    auto& translator = object.AddComponent<EventTranslator>();
    SetField(translator, "_event", EventDelegate(target, "pinged"));
    // The delegate is set up for one argument, but pinged carries none, so the form without
    // arguments is the one called.
    SetField(translator, "_messages", std::vector<MessageDelegate>{MessageDelegate(target, "Ping", 1)});
    object.SetActive(true);
    gauge.pinged();
    translator.SetEnabled(false);
    gauge.pinged();
    translator.SetEnabled(true);
    // Three events give two calls: the second fell in the disabled time, and the third is answered
    // once, so enabling again does not attach a second handler.
    gauge.pinged();
    EXPECT_THAT(gauge.calls, ElementsAre("Ping()", "Ping()")) << "called for no argument; attached once";
}

TEST_F(LibraryTest, ATableCallsTheFirstOrEveryRowThatHolds) {
    SceneObject& flags = SceneObject::Create("Flags");
    GaugeSource& no = flags.AddComponent<GaugeSource>();
    GaugeSource& yes = flags.AddComponent<GaugeSource>();
    yes.on = true;
    // Builds a row that holds while the given source's on is true and then pings the gauge once.
    const auto row = [&](GaugeSource& flag) {
        MessageTable::MessageState state;
        ConditionDelegate::ConditionElement element;
        element.property = Bind(flag, "on");
        state.condition.conditions.push_back(element);
        state.messages.push_back(MessageDelegate(target, "Ping", 0));
        return state;
    };
    // The failing row comes first, so taking the first row that holds is not the same as taking
    // row 0. The default mode adds one call, and Every adds two more, making three.
    std::vector<MessageTable::MessageState> states{row(no), row(yes), row(yes)};
    SceneObject& object = Inactive("Table");
    auto& table = object.AddComponent<MessageTable>();
    SetField(table, "_states", states);
    object.SetActive(true);
    table.Send();
    EXPECT_EQ(gauge.calls.size(), 1u);
    SetField(table, "_stateMode", MessageTable::StateMode::Every);
    table.Send();
    EXPECT_EQ(gauge.calls.size(), 3u);

    // Without conditions, the default mode holds, as nothing contradicts it, while Or does not, as
    // nothing fulfils it. inverse flips the result, so the empty Or then holds.
    ConditionDelegate empty;
    EXPECT_TRUE(empty.IsConditionCorrect());
    empty.conditionMode = ConditionDelegate::ConditionMode::Or;
    EXPECT_FALSE(empty.IsConditionCorrect());
    empty.inverse = true;
    EXPECT_TRUE(empty.IsConditionCorrect());
}

TEST_F(LibraryTest, ParametersAreReadFromBoundProperties) {
    source.count = 4;
    SceneObject& object = Inactive("Params");
    auto& params = object.AddComponent<MessageWithParams>();
    SetField(params, "_args", std::vector<PropertyDelegate>{Bind(source, "count")});
    // Set up with a count of 0, yet the one bound argument leads to the form with a parameter: the
    // arguments actually sent decide.
    SetField(params, "_messages", std::vector<MessageDelegate>{MessageDelegate(target, "Ping", 0)});
    object.SetActive(true);
    params.Send();
    EXPECT_THAT(gauge.calls, ElementsAre("Ping(4)"));
}

}  // namespace
}  // namespace mv8k::binding
