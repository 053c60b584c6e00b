#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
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

Reply Post(int port, const std::string& path, const std::string& body);

// "Test" "put" writes the item of its inputs ("bucket", "key", "type", "fields") and refuses afterwards when
// "refuse" is set; "fail" throws after the write. The engine's own handlers come later.
void AddTestHandlers(Dispatcher& dispatcher);

// A server on a fresh database in a folder of its own, with an adjustable clock.
class LocalServerTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path database() const { return _folder / "players.db"; }
    // The menu tutorial stays off but where a test asks for it: its steps would stand in every login's reply.
    ServerOptions Options();
    // Starts (or restarts) the server; fails the test when it cannot.
    Server& StartServer();
    void StopServer() { _server.reset(); }

    Reply Post(const std::string& path, const nlohmann::json& body);
    Reply PostText(const std::string& path, const std::string& body);
    Reply Login(const std::string& deviceId);
    Reply Command(const std::string& token, const std::string& item, const std::string& command,
                  nlohmann::json input = nlohmann::json::object());

    std::atomic<int64_t> clockTicks = SystemUtcTicks();
    bool tutorial = false;  // the menu tutorial of a new player
    std::filesystem::path _folder;
    std::unique_ptr<Server> _server;
};

// How many items of the bucket a new player holds after the first login: the kit's, and in "meta" the daily
// tasks' item that each login brings into the current period.
std::size_t KitItems(const std::string& bucket);

// The item of a bucket object's "data" with this key; null when it has none.
nlohmann::json FindItem(const nlohmann::json& bucket, const std::string& key);

}  // namespace mv8k::localserver
