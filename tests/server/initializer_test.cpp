/*
 * Checks how middleware records in the database become the chain that requests pass through, and
 * how the delay and history middlewares act once they are part of it. Tests supply provider
 * records or register a middleware directly, then read the result from the shared container of
 * AppServerMiddlewareRegistry or from a request sent to the loopback. What stands in that
 * container also applies to requests created later in the same test. Started jobs move on through
 * Frame and Pump, so timing depends on frames, not on real time.
 */
#include <typeinfo>

#include <gtest/gtest.h>

#include "app/db/db_list.h"
#include "engine/assets/content_file.h"
#include "server/analytics/analytics_event_server_middleware.h"
#include "server/data/buckets/meta_server_middleware.h"
#include "server/errors/request_retry_middleware.h"
#include "server/middlewares/delay_server_middleware.h"
#include "server/middlewares/history_server_middleware.h"
#include "server/middlewares/server_initializer_feature.h"
#include "server/middlewares/server_middleware_initializer.h"
#include "server/middlewares/server_middleware_utils.h"
#include "server/requests/advanced_server_request_job.h"
#include "server/requests/game_server_utils.h"
#include "server/requests/modern_request_builder.h"
#include "server/requests/server_middleware_container.h"
#include "server_fixture.h"

namespace mv8k::server {
namespace {

// Overrides nothing and carries just a name, by which a test can recognise its place in the chain.
class NamedMiddleware : public IServerRequestMiddleware {
public:
    explicit NamedMiddleware(std::string name) : name(std::move(name)) {}
    std::string name;
};

// The asset name of the record is handed on to the middleware it creates, which ties each chain
// entry back to its record.
class NamedProvider : public ServerMiddlewareProviderInfo {
public:
    NamedProvider(std::string name, int32_t priority, bool enabled = true) {
        SetAssetName(std::move(name));
        _priority = priority;
        _enabled = enabled;
    }
    std::shared_ptr<IServerRequestMiddleware> CreateMiddleware(const std::shared_ptr<app::AppNode>& node) override {
        EXPECT_NE(node, nullptr);
        return std::make_shared<NamedMiddleware>(name());
    }
};

// Leaves the priority at its default, which sorts ahead of 1 in the chain order test.
std::shared_ptr<DelayServerMiddlewareProviderInfo> DelayRecord(float before, float after) {
    auto record = std::make_shared<DelayServerMiddlewareProviderInfo>();
    record->_delayBefore = before;
    record->_delayAfter = after;
    return record;
}

// Lists the shared container in chain order. A middleware of another class gets no entry, so a
// matching list does not prove that the container holds nothing else.
std::vector<std::string> RegisteredNames() {
    std::vector<std::shared_ptr<IServerRequestMiddleware>> middlewares;
    AppServerMiddlewareRegistry::container().GetMiddlewares(middlewares);
    std::vector<std::string> names;
    for (const auto& middleware : middlewares) {
        if (auto named = std::dynamic_pointer_cast<NamedMiddleware>(middleware))
            names.push_back(named->name);
        else if (auto delay = std::dynamic_pointer_cast<DelayServerMiddleware>(middleware))
            names.push_back(engine::text::Format("delay {0} {1}", delay->delayBefore, delay->delayAfter));
    }
    return names;
}

using InitializerTest = ServerFixture;

TEST_F(InitializerTest, ChainOrderIsAscendingPriorityWithTiesInDatabaseOrderAndTeardownRemovesOnlyItsOwn) {
    auto other = std::make_shared<NamedMiddleware>("other");
    // Registered before the boot, so it comes first in the chain whatever the priorities of the
    // records are.
    AppServerMiddlewareRegistry::container().RegisterMiddleware(other);
    // D is disabled and DelayRecord(0, 0) has nothing to wait for, so neither shows up. B and B2
    // share priority 1, A and C share 5, and each pair keeps the order of its records.
    UseRecords({
        std::make_shared<NamedProvider>("A", 5),
        std::make_shared<NamedProvider>("B", 1),
        std::make_shared<NamedProvider>("C", 5),
        std::make_shared<NamedProvider>("D", 3, false),
        DelayRecord(0, 0),
        DelayRecord(0, 1.5f),
        std::make_shared<HistoryServerMiddlewareProviderInfo>(),
        std::make_shared<NamedProvider>("B2", 1),
    });
    Boot(std::make_shared<ServerInitializerFeature>());
    EXPECT_EQ(RegisteredNames(), (std::vector<std::string>{"other", "delay 0 1.5", "B", "B2", "A", "C"}));
    EXPECT_EQ(GameServerUtils::LoadSettings().host, loopback.host());

    // What the feature registered lasts as long as its node, so the chain shrinks back to the
    // entry the test added by itself.
    node->Deconstruct();
    node = nullptr;
    EXPECT_EQ(RegisteredNames(), std::vector<std::string>{"other"});
}

TEST_F(InitializerTest, BuilderDelaysReuseTheChainsDelayMiddlewareOrAppendTheirOwn) {
    auto builder = ModernRequestBuilder::Create();
    // With both delays at zero no middleware is needed, and the list of the job stays empty.
    builder->SetDelays(0, 0).CreateRequestJobBool();
    EXPECT_TRUE(builder->requestJob()->middlewares.empty());
    // The job exists already, and the call still reaches it. No delay middleware is registered, so
    // one is added to this job alone and the shared container stays empty.
    builder->SetDelays(0, 2);
    ASSERT_EQ(builder->requestJob()->middlewares.size(), 1u);
    auto own = std::dynamic_pointer_cast<DelayServerMiddleware>(builder->requestJob()->middlewares[0]);
    EXPECT_EQ(own->delayBefore, 0.0f);
    EXPECT_EQ(own->delayAfter, 2.0f);
    EXPECT_TRUE(RegisteredNames().empty());

    // Now the container has a delay middleware, and the builder writes its values into that one.
    auto shared = std::make_shared<DelayServerMiddleware>();
    AppServerMiddlewareRegistry::container().RegisterMiddleware(shared);
    ModernRequestBuilder::Create()->SetDelays(1, 0).CreateRequestJobBool();
    EXPECT_EQ(shared->delayBefore, 1.0f);  // the registered instance keeps them for later requests too
}

TEST_F(InitializerTest, TheDelayHoldsTheRequestAndTheReplyOnTheClock) {
    auto delay = std::make_shared<DelayServerMiddleware>();
    delay->delayBefore = 2;
    delay->delayAfter = 0.0004f;  // 0 ms: at once
    AppServerMiddlewareRegistry::container().RegisterMiddleware(delay);
    auto job = ModernRequestBuilder::Create()->CreateRequestJobBool();
    job->Start();
    // 95 frames of 20 ms stop 0.1 s short of the 2 s delay, so the request must not have reached
    // the loopback yet.
    for (int i = 0; i < 95; ++i) Frame();  // 1.9 s
    EXPECT_TRUE(loopback.bodies().empty());
    ASSERT_TRUE(Pump([&] { return job->done(); }, 400));
    EXPECT_EQ(loopback.bodies().size(), 1u);
}

TEST_F(InitializerTest, TheHistoryRecordsEachAttemptAndItsReply) {
    auto history = std::make_shared<ServerHistory>();
    auto middleware = std::make_shared<HistoryServerMiddleware>();
    // The middleware writes into the history it is given; the test keeps its own pointer to read
    // the entries afterwards.
    middleware->history = history;
    AppServerMiddlewareRegistry::container().RegisterMiddleware(middleware);
    auto builder = ModernRequestBuilder::Create();
    auto job = builder->CreateRequestJobBool();
    job->Start();
    ASSERT_TRUE(Pump([&] { return job->done(); }));
    // Has to be an ASSERT, since the lines below index the first entry and would read past the end
    // of an empty list.
    ASSERT_EQ(history->requests().size(), 1u);
    EXPECT_TRUE(history->requests()[0].isDone);
    EXPECT_EQ(history->requests()[0].response.text, "{}");
    // Starting again under a known id reopens that entry: isDone returns to false and the count
    // stays at 1, so a repeated attempt adds no second entry.
    history->StartRequest(history->requests()[0].id, {});
    EXPECT_FALSE(history->requests()[0].isDone);
    EXPECT_EQ(history->requests().size(), 1u);
}

TEST_F(InitializerTest, TheGamesRecordsLoadFromContentAndChainInTheirOrder) {
    // The reset comes before the new root and the first GetItems, so that the records are loaded
    // from the content files.
    app::DBList::Reset();
    engine::ContentFiles::SetRoot("content");
    const auto& settings = app::DBList::GetItems<GameServerSettings>();
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0]->GetHost(), "http://127.0.0.1");
    EXPECT_FALSE(settings[0]->logsEnabled());

    std::vector<std::shared_ptr<ServerMiddlewareProviderInfo>> providers;
    ServerMiddlewareUtils::GetDBMiddlewareProviders(providers);
    std::vector<std::string> kinds;
    // Dereferencing the provider makes typeid report its actual class. The names differ between
    // compilers, but both sides of the comparison come from the same one.
    for (const auto& provider : providers) kinds.push_back(typeid(*provider).name());
    EXPECT_EQ(kinds, (std::vector<std::string>{
                         typeid(RequestRetryMiddlewareProviderInfo).name(),
                         typeid(AnalyticsEventServerMiddlewareProviderInfo).name(),
                         typeid(MetaServerMiddlewareProviderInfo).name(),
                         typeid(DelayServerMiddlewareProviderInfo).name(),
                         typeid(HistoryServerMiddlewareProviderInfo).name(),
                     }));
    Boot(std::make_shared<ServerInitializerFeature>());
    EXPECT_EQ(GameServerUtils::LoadSettings().host, "http://127.0.0.1");
    std::vector<std::shared_ptr<IServerRequestMiddleware>> chain;
    AppServerMiddlewareRegistry::container().GetMiddlewares(chain);
    ASSERT_EQ(chain.size(), 3u);  // the idle delay and the history add none
    // The chain follows the provider order above, so its three entries belong to the first three
    // providers: retry at index 0 and meta at index 2.
    EXPECT_NE(std::dynamic_pointer_cast<RequestRetryMiddleware>(chain[0]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<MetaServerMiddleware>(chain[2]), nullptr);
}

}  // namespace
}  // namespace mv8k::server
