#include <gtest/gtest.h>

#include "foundation/json/json_values_utils.h"
#include "server/analytics/analytics_event_server_middleware.h"
#include "server/analytics/app_analytics_settings.h"
#include "server/requests/advanced_server_request_job.h"
#include "server/requests/game_server_utils.h"
#include "server/requests/modern_request_builder.h"
#include "server/requests/server_middleware_container.h"
#include "server_fixture.h"

namespace mv8k::server {
namespace {

struct LaunchEvent : IAnalyticsEventData {
    std::string name;
};
struct RecordEvent : IAnalyticsEventData {};
struct OrphanEvent : IAnalyticsEventData {};

class LaunchSerializer : public IAnalyticsEventSerializer<LaunchEvent> {
public:
    void Deserialize(LaunchEvent& event, const AnalyticsEventSerializationContext& context) override {
        event.name = foundation::JsonValuesUtils::GetString(context.json, "name");
    }
};

class LaunchController : public IAnalyticsEventController<LaunchEvent> {
public:
    void SendEvent(LaunchEvent& event) override { sent.push_back(event.name); }
    std::vector<std::string> sent;
};

class AnalyticsTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        auto& serialization = AppAnalyticsSettings::serializationSettings();
        serialization.SetEventType<LaunchEvent>("DiveLaunch");
        serialization.SetEventSerializer<LaunchEvent>(std::make_shared<LaunchSerializer>());
        serialization.SetEventType<RecordEvent>("DiveRecord");  // no serializer
        serialization.SetEventType<OrphanEvent>("Orphan");
        serialization.SetEventSerializer<OrphanEvent>(nullptr);
        AppAnalyticsSettings::controllerSettings().SetEventController<LaunchEvent>(controller);
        AppServerMiddlewareRegistry::container().RegisterMiddleware(std::make_shared<AnalyticsEventServerMiddleware>());
    }
    void Send(const std::string& reply, int status = 200, bool custom = false) {
        loopback.SetHandler([=](const std::string&, const std::string&) {
            return LoopbackServer::Reply{status, reply};
        });
        auto job = GameServerUtils::CreateRequestJobWithMiddlewares(
            GameServerUtils::CreateModernRequestParams(ServerRequestInput::Create()));
        job->options.isCustomRequest = custom;
        job->Start();
        ASSERT_TRUE(Pump([&] { return job->done(); }));
    }

    std::shared_ptr<LaunchController> controller = std::make_shared<LaunchController>();
};

TEST_F(AnalyticsTest, EachEntryOfAGoodReplyGoesToItsControllerAndAFaultyOneOnlyLogs) {
    Send(R"({"analytics":[{"type":"Nope"},{"type":"divelaunch","name":"first"},7,{"type":"DiveRecord"},)"
         R"({"name":"untyped"},{"type":"Orphan"},{"type":"DiveLaunch","name":"second"}]})",
         200, true);
    EXPECT_EQ(controller->sent, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(LogLines(engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "Unknown analytics event type: \"Nope\"", "Unknown analytics event type serializer: \"DiveRecord\"",
                  "Unknown analytics event type: \"\"", "Unknown analytics event type serializer: \"Orphan\""}));

    AppAnalyticsSettings::controllerSettings().Clear();
    Send(R"({"analytics":[{"type":"DiveLaunch","name":"lost"}]})");
    EXPECT_EQ(LogLines(engine::LogLevel::Error).size(), 1u);  // no controller
    AppAnalyticsSettings::controllerSettings().SetEventController<LaunchEvent>(controller);

    for (const char* reply : {R"({"error":"x","analytics":[{"type":"DiveLaunch","name":"no"}]})", "",
                              R"({"analytics":{"type":"DiveLaunch"}})", R"({"analytics":[]})"})
        Send(reply);
    Send(R"({"analytics":[{"type":"DiveLaunch","name":"no"}]})", 500);
    EXPECT_EQ(controller->sent.size(), 2u);
}

}  // namespace
}  // namespace mv8k::server
