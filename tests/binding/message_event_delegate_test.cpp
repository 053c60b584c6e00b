/*
 * Checks the delegates that call a method or listen to an event by its name on a target object. A
 * method is found by name and number of arguments, its arguments are converted, and its result
 * comes back as a value. Initialize resolves a delegate before direct use, whereas the Invoke
 * helper is called without that step. Failures are logged once and then answered with nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/delegates/event_delegate.h"
#include "binding/delegates/message_delegate.h"
#include "binding_fixture.h"

namespace mv8k::binding {
namespace {

using engine::Handle;
using engine::Value;
using testing::ElementsAre;

class MessageEventDelegateTest : public BindingFixture {
protected:
    Gauge& gauge = engine::SceneObject::Create("Gauge").AddComponent<Gauge>();
    Handle<engine::EngineObject> target{&gauge};
};

TEST_F(MessageEventDelegateTest, OverloadsAreChosenByTheirCountAndArgumentsConvert) {
    MessageDelegate ping(target, "Ping", 0);
    MessageDelegateUtils::Invoke(ping);
    MessageDelegateUtils::Invoke(ping);
    MessageDelegate pingWith(target, "Ping", 0);
    // The delegate's own count is 0, but one value is passed, and that picks the form with a
    // parameter.
    MessageDelegateUtils::Invoke(pingWith, Value(2.5));
    EXPECT_THAT(gauge.calls, ElementsAre("Ping()", "Ping()", "Ping(2)")) << "2.5 rounds half to even";

    MessageDelegate twice(target, "Twice", 1);
    ASSERT_TRUE(twice.Initialize());
    // The text "21" is converted to the method's number parameter before the call, and the doubled
    // result is 42.
    EXPECT_EQ(twice.Invoke(Value("21")), Value(42));
    MessageDelegate name(target, "Name", 0);
    ASSERT_TRUE(name.Initialize());
    EXPECT_EQ(name.Invoke(), Value("gauge"));
    EXPECT_TRUE(ping.Invoke().isNone()) << "a method without result gives none";
}

TEST_F(MessageEventDelegateTest, AnUnresolvedCallDoesNothingAndIsLoggedOnce) {
    // Twice has no form without arguments, so both calls below do nothing and only the first one
    // is logged.
    MessageDelegate twice(target, "Twice", 0);
    MessageDelegateUtils::Invoke(twice);
    MessageDelegateUtils::Invoke(twice);
    EXPECT_THAT(errors, ElementsAre("Can't find member with name Twice in Gauge"));
    MessageDelegate wrongCount(target, "Twice", 1);
    // The name and count fit, so resolving succeeds; it is the call without its argument that
    // fails. It gives none both times and adds a single error, for two in all.
    ASSERT_TRUE(wrongCount.Initialize());
    EXPECT_TRUE(wrongCount.Invoke().isNone());
    EXPECT_TRUE(wrongCount.Invoke().isNone());
    EXPECT_EQ(errors.size(), 2u) << errors.back();
}

TEST_F(MessageEventDelegateTest, EventsResolveWithAtMostOneArgument) {
    EventDelegate pinged(target, "pinged");
    ASSERT_TRUE(pinged.Initialize());
    EXPECT_FALSE(pinged.hasArg());
    int calls = 0;
    {
        engine::Subscription subscription = pinged.AddReceiver([&] { ++calls; });
        gauge.pinged();
    }
    gauge.pinged();
    EXPECT_EQ(calls, 1) << "the handler goes with its subscription";

    EventDelegate counted(target, "counted");
    ASSERT_TRUE(counted.Initialize());
    EXPECT_TRUE(counted.hasArg());
    EXPECT_EQ(counted.argType().kind, Value::Kind::Int);

    EventDelegate moved(target, "moved");
    // Two arguments are one too many for an event delegate. The error list holds just this entry,
    // so pinged and counted resolved without logging anything.
    EXPECT_FALSE(moved.Initialize());
    EXPECT_FALSE(moved.isInitialized());
    EXPECT_THAT(errors, ElementsAre("Event moved in Gauge has too many arguments (2)"));
}

}  // namespace
}  // namespace mv8k::binding
