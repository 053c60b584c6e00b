/*
 * Covers the login from the request body to the state it leaves: events, token, clocks, progress
 * and error. Successful logins go to the meta fixture's server, while odd replies come from a
 * small HTTP server on a second thread, to which ServeText points the host. Tests boot first, then
 * Listen, then log in, as the events are kept from the subscription on. Those with several cases
 * tear the fixture down and set it up again in each round.
 */
#include <thread>

#include <httplib.h>

#include "engine/core/event.h"
#include "entry/login/login_api.h"
#include "entry/login/login_utils.h"
#include "entry/settings/app_external_settings_manager.h"
#include "entry_fixture.h"
#include "meta/timer/meta_timer.h"

namespace mv8k::entry {
namespace {

class LoginTest : public EntryFixture {
protected:
    // A server that answers every POST with status 200 and this body.
    void ServeText(const std::string& body) {
        // Needs a booted node, whose settings component receives the host.
        _fake = std::make_unique<httplib::Server>();
        // The body is captured by value, since the handler runs on the server's thread after
        // ServeText has returned.
        _fake->Post(".*", [body](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "text/plain");
        });
        // The system picks a free port. Binding here and not on the thread makes the number known
        // when the host is set below.
        const int port = _fake->bind_to_any_port("127.0.0.1");
        _fakeThread = std::thread([server = _fake.get()] { server->listen_after_bind(); });
        Get<server::ServerSettingsComponent>()->host = "http://127.0.0.1:" + std::to_string(port);
    }
    void TearDown() override {
        TearDownEvents();
        if (_fakeThread.joinable()) {
            // stop makes listen_after_bind return; without it join would wait forever. After the
            // join the thread is no longer joinable, so a second TearDown skips this block, and
            // ServeText may assign a new thread.
            _fake->stop();
            _fakeThread.join();
        }
        EntryFixture::TearDown();
    }

    struct Events : app::IGameEventHandler<meta::LoginGameEventData> {
        std::vector<meta::LoginGameEventData> list;
        void HandleEvent(const meta::LoginGameEventData& event) override { list.push_back(event); }
    };
    void Listen() { _listening = app::GameEventsRegistry::Subscribe<meta::LoginGameEventData>(_events); }
    void TearDownEvents() { _listening.End(); }
    std::vector<meta::LoginGameEventData>& events = _events.list;

private:
    Events _events;
    std::unique_ptr<httplib::Server> _fake;
    std::thread _fakeThread;
    engine::Subscription _listening;
};

TEST_F(LoginTest, LogsInAsANewPlayerAndAgainAsTheSameOne) {
    BootEntry();
    Listen();
    auto manager = Get<LoginManager>();
    manager->Login();
    // The second call neither starts another login nor raises another event: one log line here and
    // one event below.
    manager->Login();  // the first one goes on
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "Login already executing"), 1);
    ASSERT_TRUE(Pump([&] { return !manager->isConnecting(); }));
    ASSERT_TRUE(manager->isConnectionSucceed());
    EXPECT_EQ(manager->GetLoginProgress(), 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].isFirstLogin);
    EXPECT_FALSE(events[0].loginResult.userId.empty());
    EXPECT_EQ(server::ServerTokenHolder::token(), events[0].loginResult.token);
    EXPECT_EQ(events[0].loginResult.sessionId.size(), 36u);
    // The meta clock is set to the server's time.
    EXPECT_LT(std::abs((Get<meta::MetaTimer>()->timer()->now() - events[0].loginResult.serverTime).totalSeconds()),
              1.0);

    ASSERT_TRUE(GameLogin());
    ASSERT_EQ(events.size(), 2u);
    // The second login is made in the same boot, so it no longer counts as the first, and the kept
    // device id leads to the same player.
    EXPECT_FALSE(events[1].isFirstLogin);
    EXPECT_EQ(events[1].loginResult.userId, events[0].loginResult.userId);  // the device id was kept
}

TEST_F(LoginTest, AFailedLoginKeepsItsErrorAndProgressUntilRestart) {
    struct Case {
        const char* name;
        std::optional<std::string> body;  // none: nothing listens
        std::string error;
    };
    // Three ways to fail: no connection, a reply with status 200 that is not an object, and a
    // reply that carries an error, whose text is passed on as it stands.
    for (const Case& c :
         {Case{"no server", std::nullopt, "Couldn't connect to server"},
          Case{"a good status without an object", "Welcome", "ServerReplyUnreadable"},  // the text's key: no texts here
          Case{"a refusal", R"({"error": "Not today."})", "Not today."}}) {
        SCOPED_TRACE(c.name);
        BootEntry();
        Listen();
        // A token from before, to show that a failed login leaves it alone.
        server::ServerTokenHolder::token() = "earlier";
        if (c.body)
            ServeText(*c.body);
        else
            Get<server::ServerSettingsComponent>()->host = "http://127.0.0.1:1";
        EXPECT_FALSE(GameLogin());
        auto manager = Get<LoginManager>();
        EXPECT_TRUE(manager->isConnectionFailed());
        // Progress stays where the attempt stopped and does not fall back to 0.
        EXPECT_FLOAT_EQ(manager->GetLoginProgress(), 0.6f);
        EXPECT_EQ(manager->loginError(), c.error);
        EXPECT_EQ(server::ServerTokenHolder::token(), "earlier");
        EXPECT_TRUE(events.empty());
        // A fresh fixture for the next case; the set-up after the last round is matched by the
        // test's own TearDown.
        TearDown();
        SetUp();
    }
}

// A time at the calendar's edge would fault every reading of the game's clocks after it: the clocks keep the
// device's time instead, as they do for a time that cannot be read.
TEST_F(LoginTest, AServerTimeTheClocksCannotRunOnLeavesThemOnTheDevicesTime) {
    for (const char* time : {"9999-12-31T23:59:59.9999999Z", "soon"}) {
        SCOPED_TRACE(time);
        // The list belongs to the fixture object and outlives TearDown and SetUp, so the first
        // round's event would still be in it.
        events.clear();
        BootEntry();
        Listen();
        // The doubled braces are literal ones for fmt; the single pair takes the time. The login
        // succeeds in spite of the time, so a bad clock value does not keep the player out.
        ServeText(fmt::format(R"({{"id":"1","token":"T","serverTime":"{}","meta":{{}},"actions":{{}}}})", time));
        EXPECT_TRUE(GameLogin());
        ASSERT_EQ(events.size(), 1u);
        // Both times end as MinValue, the mark for no usable time.
        EXPECT_EQ(events[0].loginResult.serverTime, engine::DateTime::MinValue());
        const engine::DateTime now = Get<meta::MetaTimer>()->timer()->now();
        EXPECT_LT(std::abs((now - engine::Clock::Current().utcNow()).totalSeconds()), 60.0);
        TearDown();
        SetUp();
    }
}

TEST_F(LoginTest, TheBodyCarriesTheBaseKeysWithCustomKeysOverThem) {
    meta::LoginInputData input;
    input.deviceId = "dev";
    input.language = "English";
    input.customInput = server::ServerRequestInput::Create();
    // "language" is in the base input too, so this shows which one wins, while "appsflyerId" is
    // simply added.
    input.customInput.json->Set("language", "Klingon");
    input.customInput.json->Set("appsflyerId", "a1");
    auto json = std::make_shared<foundation::Hash>();
    LoginUtils::CreateJson(input, json);
    EXPECT_EQ(json->Find("language")->ToText(), "Klingon");
    EXPECT_EQ(json->Find("appsflyerId")->ToText(), "a1");
    EXPECT_FALSE(json->ContainsKey("deepLink"));
    EXPECT_FALSE(json->ContainsKey("token"));
    // An unset device id is written as null, whereas an unset deep link was left out above. As
    // json is used again, leaving the id out would have kept the earlier "dev".
    input.deviceId.reset();
    input.deepLink = "mv8k://duel";
    LoginUtils::CreateJson(input, json);
    EXPECT_TRUE(json->Find("deviceId")->isNull());
    EXPECT_EQ(json->Find("deepLink")->ToText(), "mv8k://duel");
}

TEST_F(LoginTest, ALongPauseLogsInAgain) {
    BootEntry();
    ASSERT_TRUE(GameLogin());
    auto relogin = Get<ReloginHandler>();
    auto manager = Get<LoginManager>();
    relogin->OnApplicationPause(false);  // a resume without a pause does nothing
    EXPECT_FALSE(manager->isConnecting());
    relogin->OnApplicationPause(true);
    // Just under the limit of 600 seconds, so this resume must not log in.
    clock->AdvanceSeconds(599.9);
    relogin->OnApplicationPause(false);
    EXPECT_FALSE(manager->isConnecting());
    relogin->OnApplicationPause(true);
    clock->AdvanceSeconds(600.001);  // the clock counts in doubles: 600 after the frames above may read 599.99999
    relogin->OnApplicationPause(false);
    // The resume itself starts the login, so it is already under way before any frame is pumped.
    EXPECT_TRUE(manager->isConnecting());
    EXPECT_TRUE(Pump([&] { return manager->isConnectionSucceed(); }));
}

TEST_F(LoginTest, TheSettingsFilePointsAtAnotherServerAndSwitchesTheLogs) {
    struct Case {
        const char* name;
        std::string text;
        std::string host;  // empty: the database's
        bool logs;
    };
    // A host counts when it is not empty. Logs may be a boolean or text in any case such as
    // "TRUE", but the number 7 does not switch them on. An array or a text that is not JSON
    // changes nothing.
    for (const Case& c :
         {Case{"host and logs as text", R"({"host": "http://10.0.0.5:8080", "logs": "TRUE"})", "http://10.0.0.5:8080",
               true},
          Case{"logs alone", R"({"logs": true, "other": 1})", "", true},
          Case{"an empty host and odd logs", R"({"host": "", "logs": 7})", "", false},
          Case{"an array", R"([{"host": "http://x"}])", "", false}, Case{"not JSON", "host=http://x", "", false}}) {
        SCOPED_TRACE(c.name);
        // Off in the database settings, so logs that are on can come from the file alone.
        settings->_logsEnabled = false;
        // Written before the boot, during which the file is read.
        WriteFile(AppExternalSettingsManager::FILE_NAME, c.text);
        BootEntry();
        const std::string databaseHost = settings->_host;
        EXPECT_EQ(Get<server::ServerSettingsComponent>()->host, c.host.empty() ? databaseHost : c.host);
        EXPECT_EQ(Get<server::ServerSettingsComponent>()->logs, c.logs);
        EXPECT_EQ(Get<ServerLoginApi>()->debug, c.logs);
        TearDown();
        SetUp();
    }
}

TEST_F(LoginTest, TheDebugLogOfTheReplyLeavesTheTokenOut) {
    WriteFile(AppExternalSettingsManager::FILE_NAME, R"({"logs": true})");
    std::vector<std::string> lines;
    // Set before the boot, so the search below covers the lines of the whole start and login.
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line, const auto*) { lines.emplace_back(line); });
    BootEntry();
    ASSERT_TRUE(GameLogin());
    const std::string token = *server::ServerTokenHolder::token();
    // Without this the test would also pass when the reply is not logged at all, since no line
    // would then hold the token.
    bool replyLogged = false;
    for (const auto& line : lines) {
        replyLogged = replyLogged || line.starts_with("Login reply: ");
        EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
    EXPECT_TRUE(replyLogged);
}

}  // namespace
}  // namespace mv8k::entry
