/*
 * Runs a real server inside the test process and talks to it over HTTP on the local host. SetUp
 * makes an empty folder, StartServer opens the database in it, and Login and Command build the
 * JSON that PostText sends to whichever port the server got. Tests steer the server through the
 * clock, which it reads from the fixture, and through the "Test" "put" handler, which writes any
 * item directly. The content paths are relative, so the tests must run from the folder that holds
 * "content".
 */
#include "localserver/server_fixture.h"

#include <stdexcept>

#include <httplib.h>
#include <unistd.h>

namespace mv8k::localserver {

Reply Post(int port, const std::string& path, const std::string& body) {
    httplib::Client client("127.0.0.1", port);
    const httplib::Result result = client.Post(path, body, "application/json");
    if (!result) return {};
    // With exceptions off, a body that is not JSON becomes a discarded value instead of throwing
    // here.
    return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
}

void AddTestHandlers(Dispatcher& dispatcher) {
    dispatcher.Add("Test", "put", [](CommandContext& context) -> Refusal {
        // The write comes before the refusal and the throw, so that a test can see what becomes of
        // a write whose command then fails.
        context.transaction.Put(
            context.player,
            {context.input.value("bucket", "meta"), context.input.at("key").get<std::string>(),
             context.input.value("type", "Note"), context.input.value("fields", nlohmann::json::object())});
        if (context.input.value("refuse", false)) return "Not now.";
        if (context.input.value("fail", false)) throw std::runtime_error("a fault of the handler");
        return std::nullopt;
    });
}

void LocalServerTest::SetUp() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test processes that run at the same time out of each other's folders.
    _folder = std::filesystem::temp_directory_path() /
              (std::string("mv8k-localserver-") + test->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
}

void LocalServerTest::TearDown() {
    // The server goes first, as it has its database open in the folder.
    _server.reset();
    std::filesystem::remove_all(_folder);
}

ServerOptions LocalServerTest::Options() {
    return {.database = database(),
            .content = "content/server",
            .clock = [this] { return clockTicks.load(); },
            .tutorial = tutorial};
}

Server& LocalServerTest::StartServer() {
    // The old server must be gone before the new one starts, because a database in use is refused
    // to a second server.
    _server.reset();
    _server = std::make_unique<Server>(Options());
    AddTestHandlers(_server->dispatcher());
    std::string error;
    // Port 0 lets the system choose a free port, so a restart may change it.
    EXPECT_TRUE(_server->Start(0, error)) << error;
    return *_server;
}

Reply LocalServerTest::Post(const std::string& path, const nlohmann::json& body) {
    return PostText(path, body.dump());
}

Reply LocalServerTest::PostText(const std::string& path, const std::string& body) {
    // Qualified, because the member Post hides the free function.
    return localserver::Post(_server->port(), path, body);
}

Reply LocalServerTest::Login(const std::string& deviceId) {
    return Post("/login", {{"deviceId", deviceId}, {"platform", "Linux"}});
}

Reply LocalServerTest::Command(const std::string& token, const std::string& item, const std::string& command,
                               nlohmann::json input) {
    // These three replace fields of the same name in the caller's input, which is a copy.
    input["token"] = token;
    input["item"] = item;
    input["command"] = command;
    return Post("/game-flow", input);
}

std::size_t KitItems(const std::string& bucket) {
    std::string error;
    const auto kit = NewPlayerKit::Load("content/server/new_player.yaml", PartRules{}, error);
    std::size_t count = bucket == "meta" ? 1 : 0;
    if (kit)
        for (const Item& item : kit->items) count += item.bucket == bucket;
    return count;
}

nlohmann::json FindItem(const nlohmann::json& bucket, const std::string& key) {
    // The bucket must be an object, since value() throws on null; an object without "data" simply
    // has no items.
    for (const nlohmann::json& item : bucket.value("data", nlohmann::json::array()))
        if (item.value("key", "") == key) return item;
    return nullptr;
}

}  // namespace mv8k::localserver
