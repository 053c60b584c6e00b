// The game against a server that answers what no server should: replies that are no JSON object, no reply at
// all, a reply a byte at a time, numbers beyond what the game holds. A request fails and says so, the queue
// goes on, and the next request is sent and answered.
#include "sturdiness/hostile_server.h"

#include <gtest/gtest.h>

#include "entry/entry_fixture.h"
#include "meta/currencies/currencies_manager.h"
#include "meta/currencies/currency_entry.h"
#include "meta/currencies/currency_kinds.h"
#include "meta/prices/price_managers.h"
#include "meta/rewards/reward_feature.h"

namespace mv8k::entry {
namespace {

using sturdiness::HostileServer;
using Manner = HostileServer::Manner;

// Puts a HostileServer between the game and the fixture's real server. `answer` holds the callback
// of the last game error, so a test decides when the failed request is retried or given up.
class HostileServerTest : public EntryFixture {
protected:
    void SetUp() override {
        EntryFixture::SetUp();
        const std::string real = settings->_host;
        hostile = std::make_unique<HostileServer>(std::stoi(real.substr(real.rfind(':') + 1)));
        // Tests boot after SetUp, so their login goes through the hostile server too.
        settings->_host = hostile->host();
        // Stores the callback without calling it; the failed request stays open until a test calls
        // it with true (retry) or false (give up).
        onGameError = [this](std::function<void(bool)> resolve) { answer = std::move(resolve); };
    }
    void TearDown() override {
        EntryFixture::TearDown();
        // Destroyed after the base's teardown. Its destructor ends a reply still held by Hang or
        // Trickle before it joins the thread.
        hostile.reset();
    }

    void BootAndLogin() {
        BootEntry({std::make_shared<meta::PricesFeature>(), std::make_shared<meta::RewardFeature>(),
                   std::make_shared<meta::CurrenciesFeature>()});
        ASSERT_TRUE(GameLogin());
    }
    // The next request that carries `command` is answered so; every other one passes.
    void Spoil(const std::string& command, HostileServer::Answer spoiled) {
        // `done` lives in the stored judge, which the server calls under its mutex, so handler
        // threads can't both claim the one spoiled answer. Since it stays set, a retry of the same
        // command passes. The match is on compact text: a space after the colon would not be
        // found.
        hostile->SetJudge([command, spoiled, done = false](const std::string&, const std::string& body) mutable {
            if (done || body.find("\"command\":\"" + command + "\"") == std::string::npos)
                return HostileServer::Answer{};
            done = true;
            return spoiled;
        });
    }
    // Starts the job and returns at once. The caller pumps until it is done, reads its result and
    // disposes of it.
    std::shared_ptr<foundation::IAsyncJob<bool>> Send(const std::string& item, const std::string& command,
                                                      bool background = false) {
        auto builder = server::ModernRequestBuilder::Create();
        builder->SetCommand(item, command).SetRequestName("Test").AddDefaultInput().SetBackground(background);
        auto job = builder->CreateRequestJobBool();
        foundation::AsyncJobUtils::Start(job, nullptr);
        return job;
    }
    // Each comparison adds 0 or 1, so this counts the log lines that begin with "Fault in ".
    int Faults() const {
        int faults = 0;
        for (const auto& line : logs) faults += line.starts_with("Fault in ");
        return faults;
    }

    std::unique_ptr<HostileServer> hostile;
    std::function<void(bool)> answer;
};

TEST_F(HostileServerTest, AReplyThatIsNoObjectFailsItsRequestAndTheQueueGoesOn) {
    BootAndLogin();
    // Well-formed JSON nested 100,000 deep, yet an array and not an object.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string bodies[] = {"",     "OK", "<html><body>Gateway</body></html>", "[1,2]",
                                  "null", "17", std::string(10 << 20, 'x'),          deep};
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body.substr(0, 40));
        for (const bool retry : {true, false}) {
            // The wait below ends as soon as `answer` is set, so one left from the previous pass
            // would end it before this request has failed.
            gameErrors.clear();
            answer = nullptr;
            Spoil("open", {Manner::Replace, body});
            auto first = Send("Menu", "open");
            auto second = Send("Menu", "open");  // waits behind the first
            ASSERT_TRUE(Pump([&] { return answer != nullptr; }, 500));
            EXPECT_EQ(gameErrors.size(), 1u);
            // While the first request waits for its answer, the second must not overtake it.
            EXPECT_FALSE(second->done());
            // Moved out before the call, so that a further error could store its own callback
            // without replacing the one that is running.
            auto resolve = std::move(answer);
            resolve(retry);  // the retry is answered by the real server
            ASSERT_TRUE(Pump([&] { return first->done() && second->done(); }, 500));
            // A retry passes to the real server and gives true; giving up gives false. The second
            // request succeeds either way.
            EXPECT_EQ(first->result(), retry);
            EXPECT_TRUE(second->result());
            first->Dispose();
            second->Dispose();
        }
    }
    EXPECT_EQ(Faults(), 0) << logs.back();
}

// Limits of a test's length; the game's own are a minute and 15 s.
TEST_F(HostileServerTest, ARequestWithoutProgressOrWithoutEndFails) {
    settings->_replyTimeout = 3;
    settings->_stallTimeout = 1;
    BootAndLogin();
    // Trickle sends a byte about every half second. Its 102 bytes would take some 51 s without
    // ever pausing for the stall limit of 1, so the reply limit of 3 has to end it.
    const HostileServer::Answer held[] = {{Manner::Hang}, {Manner::Trickle, std::string(100, ' ') + "{}"}};
    for (const auto& spoiled : held) {
        for (const bool background : {false, true}) {
            gameErrors.clear();
            answer = nullptr;
            Spoil("open", spoiled);
            auto job = Send("Menu", "open", background);
            const auto started = std::chrono::steady_clock::now();
            // A foreground request shows its failure through `answer`, a background one only by
            // its job ending, so the wait takes either.
            ASSERT_TRUE(Pump([&] { return answer != nullptr || job->done(); }, 100000));
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(6));
            if (background) {
                EXPECT_TRUE(job->done());  // silently
                EXPECT_FALSE(job->result());
                EXPECT_TRUE(gameErrors.empty());
            } else {
                ASSERT_EQ(gameErrors.size(), 1u);
                auto resolve = std::move(answer);
                resolve(false);
                ASSERT_TRUE(Pump([&] { return job->done(); }));
                EXPECT_FALSE(job->result());
            }
            job->Dispose();
            // Spoil has used up its one answer, so this request passes and shows that the failed
            // one no longer blocks the queue.
            auto next = Send("Menu", "open");
            ASSERT_TRUE(Pump([&] { return next->done(); }));
            EXPECT_TRUE(next->result());
            next->Dispose();
        }
    }
}

// Found by the reply fuzzer: refill numbers beyond a float froze the loader with "A time of -nan is out of
// range". Each reads as its default, and the balance shows.
TEST_F(HostileServerTest, RefillNumbersBeyondAFloatReadAsTheirDefault) {
    // A float ends near 3.4e38, so 1e39 becomes infinity in one; 1e308 still fits a double. The
    // last pair sends text in place of numbers.
    const struct {
        const char* baseValue;
        const char* fillFactor;
    } cases[] = {{"3", "1e39"}, {"-1e39", "300"}, {"3", "1e308"}, {"1e39", "-1e39"}, {"\"Infinity\"", "\"NaN\""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.baseValue) + " " + c.fillFactor);
        // Set on a thread of the server and read on the test's, hence atomic.
        std::atomic<bool> altered = false;
        hostile->SetJudge([&](const std::string& path, const std::string&) {
            HostileServer::Answer answer;
            if (path != "/login") return answer;
            answer.alter = [&](std::string body) {
                const auto at = body.find(R"("baseValue":10)");
                const auto factor = body.find(R"("fillFactor":300)");
                if (at == std::string::npos || factor == std::string::npos) return body;
                // The later text is replaced first, so that `at` still points to its place when
                // the new factor has another length. This relies on baseValue standing before
                // fillFactor. The lengths 16 and 14 are those of the two texts searched for.
                body.replace(factor, 16, std::string(R"("fillFactor":)") + c.fillFactor);
                body.replace(at, 14, std::string(R"("baseValue":)") + c.baseValue);
                altered = true;
                return body;
            };
            return answer;
        });
        BootAndLogin();
        // Without this, a login reply that no longer holds both texts would pass unaltered and
        // prove nothing.
        EXPECT_TRUE(altered);
        auto fuel =
            Get<meta::CurrenciesManager>()->FindCurrencyEntry(app::DBList::GetItem<meta::CurrencyInfo>("Fuel").get());
        ASSERT_NE(fuel, nullptr);
        EXPECT_FALSE(fuel->formattedValue().empty());
        for (int i = 0; i < 10; ++i) Frame(1);
        EXPECT_EQ(Faults(), 0) << logs.back();
        // Each case boots the game afresh; the old node, state and logs go first, so that Faults()
        // counts this case alone.
        node->Deconstruct();
        node = nullptr;
        ResetState();
        logs.clear();
    }
}

}  // namespace
}  // namespace mv8k::entry
