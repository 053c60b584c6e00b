/*
 * Runs the game's client side and a local server in one process for a test, and takes both down
 * again afterwards. SetUp registers the types, routes log lines and common screens into the
 * fixture's lists, and starts the server on a fresh folder. A test then boots the features and
 * logs in; from there, frames drive transfers and jobs until a condition holds. The database
 * records must be in place before the features are built, and a login needs the server to be
 * running.
 */
#include "meta/meta_fixture.h"

#include <unistd.h>

namespace mv8k::meta {

void MetaFixture::SetUp() {
    engine::Clock::Install(clock);
    // Keeps warnings and worse for the test to read. The sink holds `this`, which is why TearDown
    // takes it out again.
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line, const auto*) {
        if (level >= engine::LogLevel::Warning) logs.emplace_back(line);
    });
    engine::RegisterTypes();
    foundation::RegisterTypes();
    app::RegisterTypes();
    server::RegisterTypes();
    binding::RegisterTypes();
    uikit::RegisterTypes();
    forms::RegisterTypes();
    vehicles::RegisterTypes();
    // Unqualified, so this is the meta package's own registration; the bare ResetState in TearDown
    // is its counterpart.
    RegisterTypes();
    CommonScreens::Install({.showMessage =
                                [this](const std::string& text, std::function<void()> confirm) {
                                    // The text is recorded before the callback runs, so a test
                                    // that sets no onMessage still sees the message, which then
                                    // stays unconfirmed.
                                    messages.push_back(text);
                                    if (onMessage) onMessage(confirm);
                                },
                            .hideMessage = {},
                            .closePopups = {},
                            .showGameError =
                                [this](const std::string& text, std::function<void(bool)> resolve) {
                                    gameErrors.push_back(text);
                                    if (onGameError) onGameError(resolve);
                                }});
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep test processes that run side by side apart. Clearing the
    // path first drops what an earlier process with the same id left behind.
    _folder = std::filesystem::temp_directory_path() /
              (std::string("mv8k-meta-") + test->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    engine::DataFolder::Set(_folder / "data");
    StartServer();
}

// The node goes first, while the server, the HTTP client and the registries it was built on still
// exist; it is null in a test that did not boot. The server is destroyed before the folder with
// its database is removed. The package resets then run in the reverse of the registration order,
// from meta down to the engine.
void MetaFixture::TearDown() {
    if (node) node->Deconstruct();
    node = nullptr;
    engine::HttpClient::Reset();
    _server.reset();
    std::filesystem::remove_all(_folder);
    engine::Preferences::Reset();
    engine::DataFolder::Reset();
    ResetState();
    forms::ResetState();
    binding::ResetState();
    server::ResetState();
    server::ResetDataState();
    app::ResetState();
    foundation::ResetState();
    foundation::AsyncJobPool::Reset();
    engine::ResetEngine();
    engine::Log::SetSink({});
    engine::Clock::Reset();
}

// The database path stays the same for the whole test, so a server started after StopServer opens
// the same players.db. With port 0 the real port is known only once Start has succeeded, so the
// address is built from port() afterwards.
void MetaFixture::StartServer(int port) {
    _server = std::make_unique<localserver::Server>(
        localserver::ServerOptions{.database = _folder / "players.db", .content = "content/server", .tutorial = false});
    localserver::AddTestHandlers(_server->dispatcher());
    std::string error;
    ASSERT_TRUE(_server->Start(port, error)) << error;
    settings->_host = "http://127.0.0.1:" + std::to_string(_server->port());
}

int MetaFixture::StopServer() {
    // Read before the reset, as the server object is gone after it.
    const int port = _server->port();
    _server.reset();
    return port;
}

void MetaFixture::UseRecords(std::vector<std::shared_ptr<app::IDBItem>> records) {
    // The list holds the fixture's own settings object, the one StartServer writes the address to.
    // After hooks go 50, 20, 10, so the action queue's comes last, when the other two have had the
    // reply.
    std::vector<std::shared_ptr<app::IDBItem>> all = {
        settings,
        Middleware<server::MetaServerMiddlewareProviderInfo>(50),
        Middleware<server::RequestRetryMiddlewareProviderInfo>(20),
        Middleware<StartActionQueueServerMiddlewareProviderInfo>(10),
        Record<CurrencyInfo>("Coins"),
        Record<CurrencyInfo>("Gems"),
        Record<CurrencyInfo>("Fuel"),
        Record<CurrencyInfo>("Scrap"),
        Record<LeagueInfo>("Bronze"),
        Record<LeagueInfo>("Silver"),
        Record<LeagueInfo>("Gold"),
    };
    all.insert(all.end(), records.begin(), records.end());
    server::TestDatabase::Use(all);
    app::DBText::SetText("Bronze@LeagueTitle", "Bronze");
}

void MetaFixture::BootFeatures(const std::vector<std::shared_ptr<app::AssetFeature>>& more) {
    node = app::AppNode::CreateNode("Meta");
    std::vector<std::shared_ptr<app::AssetFeature>> features{std::make_shared<server::ServerInitializerFeature>(),
                                                             std::make_shared<server::GameErrorsFeature>(),
                                                             std::make_shared<server::ActionQueueFeature>(),
                                                             std::make_shared<RuntimeMetaFeature>(),
                                                             std::make_shared<MetaInitializerFeature>(),
                                                             std::make_shared<TimerFeature>(),
                                                             std::make_shared<ActionQueueFeature>(),
                                                             std::make_shared<MetaUIFeature>(),
                                                             std::make_shared<PricesFeature>(),
                                                             std::make_shared<RewardFeature>(),
                                                             std::make_shared<CurrenciesFeature>()};
    features.insert(features.end(), more.begin(), more.end());
    // Construct runs once all features are on the node, with `more` behind the fixed ones.
    for (const auto& feature : features) node->AddFeature(feature);
    node->Construct();
}

void MetaFixture::Boot() {
    // A test with records of its own calls UseRecords and sets dbReady; otherwise UseRecords would
    // run again here without them.
    if (!dbReady) UseRecords();
    BootFeatures(
        {std::make_shared<RanksFeature>(), std::make_shared<PlayerLevelFeature>(), std::make_shared<ProfileFeature>()});
}

// Posts straight to the server instead of through the game's request builder, then applies the
// reply by hand. The login event comes last, so that its handlers find the token, buckets and
// observers already in place.
nlohmann::json MetaFixture::Login(const std::string& deviceId) {
    const localserver::Reply reply =
        localserver::Post(_server->port(), "/login", nlohmann::json{{"deviceId", deviceId}}.dump());
    EXPECT_EQ(reply.status, 200);
    server::ServerTokenHolder::token() = reply.json.at("token").get<std::string>();
    auto hash = foundation::Hash::FromString(reply.json.dump());
    server::ServerRuntimeMetaUtils::LoadBuckets(hash);
    auto job = server::DataObserverUtils::CreateReloadObserversJob(hash, true);
    foundation::AsyncJobUtils::Start(job, nullptr);
    EXPECT_TRUE(Pump([&] { return job->done(); }));
    job->Dispose();
    app::GameEventsRegistry::Invoke(LoginGameEventData{});
    return reply.json;
}

bool MetaFixture::Pump(const std::function<bool()>& done, int maxFrames) {
    // The condition is tested before the first frame and once more after the last. At the default
    // 0.02 seconds a frame, 1500 frames are 30 simulated seconds.
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

void MetaFixture::Frame(double seconds) {
    clock->AdvanceSeconds(seconds);
    engine::EngineLoop::Instance().Step();
    engine::HttpClient::Instance().Update();
    engine::HttpClient::Instance().Wait(0.002);
}

bool MetaFixture::Run(const std::shared_ptr<foundation::IAsyncJob<bool>>& job) {
    foundation::AsyncJobUtils::Start(job, nullptr);
    EXPECT_TRUE(Pump([&] { return job->done(); }));
    // Taken before Dispose, while the job is still in use.
    const bool result = job->result();
    job->Dispose();
    return result;
}

bool MetaFixture::GameCommand(const std::string& item, const std::string& command, const nlohmann::json& input) {
    auto builder = server::ModernRequestBuilder::Create();
    builder->SetCommand(item, command).SetRequestName("Test").AddDefaultInput();
    // Each value is wrapped as {"v": value}, so that a bare number or string also parses as an
    // object, and is then taken back out.
    for (const auto& [key, value] : input.items())
        builder->AddInputValue(key, foundation::Hash::FromString(nlohmann::json{{"v", value}}.dump())->Find("v")[0]);
    return Run(builder->CreateRequestJobBool());
}

// Goes past the game: the reply is handed to the caller and not applied to the client's data. The
// three fixed keys are written last and replace equal keys in `input`, which is the method's own
// copy.
localserver::Reply MetaFixture::Command(const std::string& token, const std::string& item, const std::string& command,
                                        nlohmann::json input) {
    input["token"] = token;
    input["item"] = item;
    input["command"] = command;
    return localserver::Post(_server->port(), "/game-flow", input.dump());
}

}  // namespace mv8k::meta
