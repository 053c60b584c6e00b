#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "localserver/new_player_kit.h"
#include "localserver/server.h"
#include "localserver/server_time.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {

struct Reply {
    int status = 0;  // 0 when no reply came
    nlohmann::json json;
};

inline Reply Post(int port, const std::string& path, const std::string& body) {
    httplib::Client client("127.0.0.1", port);
    const httplib::Result result = client.Post(path, body, "application/json");
    if (!result) return {};
    return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
}

// "Test" "put" writes the item of its inputs ("bucket", "key", "type", "fields") and refuses afterwards when
// "refuse" is set; "fail" throws after the write. The engine's own handlers come later.
inline void AddTestHandlers(Dispatcher& dispatcher) {
    dispatcher.Add("Test", "put", [](CommandContext& context) -> Refusal {
        context.transaction.Put(
            context.player,
            {context.input.value("bucket", "meta"), context.input.at("key").get<std::string>(),
             context.input.value("type", "Note"), context.input.value("fields", nlohmann::json::object())});
        if (context.input.value("refuse", false)) return "Not now.";
        if (context.input.value("fail", false)) throw std::runtime_error("a fault of the handler");
        return std::nullopt;
    });
}

// A server on a fresh database in a folder of its own, with an adjustable clock.
class LocalServerTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        _folder = std::filesystem::temp_directory_path() /
                  (std::string("mv8k-localserver-") + test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override {
        _server.reset();
        std::filesystem::remove_all(_folder);
    }

    std::filesystem::path database() const { return _folder / "players.db"; }
    ServerOptions Options() {
        return {database(), "content/server", "127.0.0.1", [this] { return clockTicks.load(); }};
    }
    // Starts (or restarts) the server; fails the test when it cannot.
    Server& StartServer() {
        _server.reset();
        _server = std::make_unique<Server>(Options());
        AddTestHandlers(_server->dispatcher());
        std::string error;
        EXPECT_TRUE(_server->Start(0, error)) << error;
        return *_server;
    }
    void StopServer() { _server.reset(); }

    Reply Post(const std::string& path, const nlohmann::json& body) { return PostText(path, body.dump()); }
    Reply PostText(const std::string& path, const std::string& body) {
        return localserver::Post(_server->port(), path, body);
    }
    Reply Login(const std::string& deviceId) { return Post("/login", {{"deviceId", deviceId}, {"platform", "Linux"}}); }
    Reply Command(const std::string& token, const std::string& item, const std::string& command,
                  nlohmann::json input = nlohmann::json::object()) {
        input["token"] = token;
        input["item"] = item;
        input["command"] = command;
        return Post("/game-flow", input);
    }

    std::atomic<int64_t> clockTicks = SystemUtcTicks();
    std::filesystem::path _folder;
    std::unique_ptr<Server> _server;
};

// How many items of the bucket a new player holds after the first login: the kit's, and in "meta" the daily
// tasks' item that each login brings into the current period.
inline std::size_t KitItems(const std::string& bucket) {
    std::string error;
    const auto kit = NewPlayerKit::Load("content/server/new_player.yaml", PartRules{}, error);
    std::size_t count = bucket == "meta" ? 1 : 0;
    if (kit)
        for (const Item& item : kit->items) count += item.bucket == bucket;
    return count;
}

// The item of a bucket object's "data" with this key; null when it has none.
inline nlohmann::json FindItem(const nlohmann::json& bucket, const std::string& key) {
    for (const nlohmann::json& item : bucket.value("data", nlohmann::json::array()))
        if (item.value("key", "") == key) return item;
    return nullptr;
}

}  // namespace mv8k::localserver
