/*
 * Sends 121 requests through the retry, analytics and error-screen code while the loopback server
 * answers with 120 randomly damaged replies and then a good one. The replies are built from a
 * fixed seed before the first request goes out and are served in the order they were made. A
 * screen that cancels errors as they are raised keeps failed foreground requests from blocking the
 * queue, and the analytics controller sums the counts of the events that got through. The good
 * reply at the end shows that the client still works.
 */
#include <random>

#include <gtest/gtest.h>

#include "foundation/jobs/async_job_utils.h"
#include "foundation/json/json_values_utils.h"
#include "server/analytics/analytics_event_server_middleware.h"
#include "server/analytics/app_analytics_settings.h"
#include "server/errors/game_error_resolver_queue.h"
#include "server/errors/request_retry_middleware.h"
#include "server/middlewares/server_initializer_feature.h"
#include "server/requests/modern_request_builder.h"
#include "server_fixture.h"

namespace mv8k::server {
namespace {

struct CountEvent : IAnalyticsEventData {
    int32_t count = 0;
};

class CountSerializer : public IAnalyticsEventSerializer<CountEvent> {
public:
    void Deserialize(CountEvent& event, const AnalyticsEventSerializationContext& context) override {
        event.count = foundation::JsonValuesUtils::GetInt32(context.json, "count");
    }
};

class CountController : public IAnalyticsEventController<CountEvent> {
public:
    void SendEvent(CountEvent& event) override { total += event.count; }
    // 64 bits wide, since the int32 counts of many replies are added up here and damaged text may
    // yield large ones.
    int64_t total = 0;
};

// Cancels every error at once, inside the after pass that raised it.
class CancellingScreen : public app::AppComponent, public IServerErrorResolver {
public:
    // The error is counted when the job is made, but the request is completed only when the job's
    // action runs. The lambda holds the shared pointer, so the request lives until then.
    GameErrorResolveJob CreateResolverJob(const GameErrorData&, std::shared_ptr<IServerRequest> request) override {
        ++errors;
        return foundation::AsyncJobUtils::JobFromAction<GameErrorResolveCode>([request] {
            request->ForceComplete();
            return GameErrorResolveCode::Canceled;
        });
    }
    int errors = 0;
};

// A reply of the kind the game server sends, then damaged: values of the wrong type, keys left out, the
// text cut short or sprinkled with bytes, failing statuses, connections closed halfway.
LoopbackServer::Reply Mutate(std::mt19937& random) {
    // Gives 0 to n - 1, so n must be above zero. A plain remainder is used because the results of
    // the standard distributions differ between libraries, while the numbers of mt19937 do not.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
    const char* values[] = {R"("text")",
                            "12",
                            "-1.5e300",
                            "null",
                            "true",
                            "[]",
                            "{}",
                            R"([{"type":1}])",
                            R"({"type":"Count"})",
                            R"("\ud800")",
                            "18446744073709551616"};
    // The 11 must equal the number of entries in values.
    const auto value = [&] { return std::string(values[pick(11)]); };
    std::string body = "{";
    const auto key = [&](const std::string& name, const std::string& good) {
        if (pick(5) == 0) return;  // missing
        // The body starts as a lone "{", so a size above 1 means that a key has been written and a
        // comma is due, even when earlier keys were left out.
        if (body.size() > 1) body += ",";
        body += "\"" + name + "\":" + (pick(3) == 0 ? value() : good);
    };
    key("serverTime", R"("2030-01-01T00:00:00Z")");
    key("result", R"({"items":[{"key":"a","type":"Item","count":3}]})");
    // The entries differ on purpose from the plain registered form "Count" with a number: one has
    // another letter case, one gives its count as a string, one names a type that is not
    // registered.
    key("analytics", R"([{"type":"count","count":2},{"type":"Count","count":"5"},{"type":"Other"}])");
    // Here the "good" value is itself a random one, and key may still drop it, so 1/6 * 4/5, about
    // 13% of the replies, carry an error.
    if (pick(6) == 0) key("error", value());
    body += "}";
    switch (pick(8)) {
        // The new length runs from 0 to the full size, so the body can end up empty or whole.
        case 0: body.resize(static_cast<std::size_t>(pick(static_cast<int>(body.size()) + 1))); break;
        case 1:
            // The body holds at least "{}" by now, so pick does not get a zero.
            body[static_cast<std::size_t>(pick(static_cast<int>(body.size())))] = static_cast<char>(random());
            break;
        case 2: body = std::string(static_cast<std::size_t>(pick(64)), static_cast<char>(random())); break;
        // Up to 699 brackets that are not closed, to drive the parser deep.
        case 3: body = std::string(static_cast<std::size_t>(pick(700)), '[') + body; break;
        // Cases 4 to 7 leave the text alone, so about half of the bodies stay well formed.
        default: break;
    }
    const int statuses[] = {200, 200, 200, 200, 201, 400, 404, 500, 502, 503, 504};
    return {statuses[pick(11)], body, pick(12) == 0};
}

class MutatedRepliesTest : public ServerFixture {};

TEST_F(MutatedRepliesTest, DamagedRepliesNeverCrashTheClientNorKeepTheNextRequestFromCompleting) {
    constexpr int count = 120;
    // The fixed seed gives the same replies on each run, so a failure can be repeated.
    std::mt19937 random(20261228);
    auto replies = std::make_shared<std::vector<LoopbackServer::Reply>>();
    for (int i = 0; i < count; ++i) replies->push_back(Mutate(random));
    replies->push_back({200, R"({"result":{"value":7}})"});
    // A plain counter is enough although the handler runs on the server's thread, because
    // LoopbackServer calls it with its mutex held.
    auto served = std::make_shared<std::size_t>(0);
    loopback.SetHandler([replies, served](const std::string&, const std::string&) {
        // The index stops at the last entry, so an extra request would get the good reply again
        // instead of reading past the end.
        return (*replies)[std::min((*served)++, replies->size() - 1)];
    });

    auto controller = std::make_shared<CountController>();
    AppAnalyticsSettings::serializationSettings().SetEventType<CountEvent>("Count");
    AppAnalyticsSettings::serializationSettings().SetEventSerializer<CountEvent>(std::make_shared<CountSerializer>());
    AppAnalyticsSettings::controllerSettings().SetEventController<CountEvent>(controller);
    auto retry = std::make_shared<RequestRetryMiddlewareProviderInfo>();
    retry->_priority = 1;
    UseRecords({retry, std::make_shared<AnalyticsEventServerMiddlewareProviderInfo>()});
    Boot(std::make_shared<ServerInitializerFeature>(), std::make_shared<GameErrorsFeature>());
    auto screen = std::make_shared<CancellingScreen>();
    app::AppComponentRegistry::AddComponent(screen);

    int completed = 0;
    int succeeded = 0;
    int value = 0;
    const auto send = [&](bool background) {
        auto builder = ModernRequestBuilder::Create();
        builder->SetCommand("Fuzz", "read").SetBackground(background).AddDefaultInput();
        auto job = builder->CreateRequestJobWithDataResponse<int>([](const ServerRequestOutput& output) {
            if (!output.json) return -1;
            const foundation::JsonValue* result = output.json->Find("result");
            const foundation::Hash* object = result ? result->object() : nullptr;
            const foundation::JsonValue* number = object ? object->Find("value") : nullptr;
            int64_t converted = -1;
            return number && foundation::JsonValuesUtils::ConvertToInt64(*number, converted)
                       ? static_cast<int>(converted)
                       : -1;
        });
        foundation::AsyncJobUtils::Start(job, [&, job] {
            ++completed;
            succeeded += job->result().success;
            value = job->result().data;
            job->Dispose();
        });
    };
    // Every third request, from 0 on, runs in the background, so 40 of the 120 take that path.
    for (int i = 0; i < count; ++i) send(i % 3 == 0);
    ASSERT_TRUE(Pump([&] { return completed == count; }, 20000)) << completed << " of " << count;
    // Both outcomes must occur, or the damage was too weak or too strong for the run to prove
    // anything.
    EXPECT_GT(succeeded, 0);
    EXPECT_LT(succeeded, count);
    EXPECT_GT(screen->errors, 0);
    EXPECT_GT(controller->total, 0);

    send(false);
    ASSERT_TRUE(Pump([&] { return completed == count + 1; }));
    // The damaged replies hold no "value" key in their result, so 7 can come only from the last
    // reply.
    EXPECT_EQ(value, 7);
    // 121 bodies for 121 requests: each was sent once, and a cancelled error caused no second
    // attempt.
    EXPECT_EQ(loopback.bodies().size(), replies->size());
}

}  // namespace
}  // namespace mv8k::server
