// Requests to the stand-in server, damaged: each is answered with a status of the protocol and a JSON body, no
// fault of the server, and the player's data stays whole and readable.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "localserver/dispatcher.h"
#include "localserver/game_flow.h"
#include "localserver/handlers/handlers.h"
#include "localserver/handlers/login_handler.h"
#include "localserver/new_player_kit.h"
#include "localserver/server_time.h"
#include "localserver/store.h"
#include "sturdiness/fuzz.h"

namespace mv8k::localserver {
namespace {

using sturdiness::Mutator;

// Calls the server's handlers in process, without a socket, on a real store in a temporary folder.
// The store lasts for the whole test, so each request meets what the earlier ones left behind.
class ServerRequestFuzz : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart. A folder left by an
        // earlier process with the same id is removed before use.
        _folder = std::filesystem::temp_directory_path() / ("mv8k-request-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        std::string error;
        // The rules come first because the kit is loaded against them. A failed ASSERT in SetUp
        // keeps the test body from running, so the tests can rely on the kit and the store.
        const auto rules = PartRules::Load("content/server", error);
        ASSERT_TRUE(rules) << error;
        auto kit = NewPlayerKit::Load("content/server/new_player.yaml", *rules, error);
        ASSERT_TRUE(kit) << error;
        _kit = std::move(*kit);
        _store = Store::Open(_folder / "players.db", SystemUtcTicks, error);
        ASSERT_TRUE(_store) << error;
        AddHandlers(_dispatcher, "content/server");
    }
    void TearDown() override {
        // The store goes before its folder, so that players.db is no longer in use when it is
        // deleted.
        _store.reset();
        std::filesystem::remove_all(_folder);
    }

    // The reply, checked against the protocol's statuses and bodies.
    nlohmann::json Expect(const HttpReply& reply, const std::string& request) {
        // A 500 fails here, as does any other status outside these three. EXPECT is used because
        // ASSERT can't return from a function with a result.
        EXPECT_TRUE(reply.status == 200 || reply.status == 400 || reply.status == 404)
            << reply.status << " " << reply.body << " for " << request.substr(0, 300);
        // With exceptions off, a body that is not JSON gives a discarded value, which is_object()
        // then reports.
        nlohmann::json body = nlohmann::json::parse(reply.body, nullptr, false);
        EXPECT_TRUE(body.is_object()) << reply.body.substr(0, 300);
        return body;
    }
    nlohmann::json Login(const std::string& body) { return Expect(HandleLogin(*_store, _kit, body), body); }
    nlohmann::json GameFlow(const std::string& body) {
        return Expect(HandleGameFlow(*_store, _dispatcher, body), body);
    }

    // A request of each kind the game sends, with the keys of the player's own items.
    std::vector<nlohmann::json> Requests(const nlohmann::json& login) {
        // The requests carry the token and item keys of this one login, so the list has to be
        // built again after each new one.
        const std::string token = login.value("token", "");
        std::vector<nlohmann::json> requests = {
            {{"token", token}, {"item", "Menu"}, {"command", "open"}, {"source", "app"}}};
        std::vector<std::string> parts;
        for (const char* bucket : {"meta", "actions"})
            for (const auto& item : login[bucket].value("data", nlohmann::json::array())) {
                const std::string key = item.value("key", "");
                const std::string type = item.value("type", "");
                if (type == "InventoryItem") parts.push_back(key);
                // Each item gets all five commands whether they suit its type or not, so refusals
                // are exercised along with successes.
                for (const char* command : {"consume", "upgrade", "buy", "select", "changeIcon"})
                    requests.push_back({{"token", token}, {"item", key}, {"command", command}});
                if (type == "User")
                    requests.push_back({{"token", token}, {"item", key}, {"command", "changeName"}, {"name", "Rider"}});
            }
        // Stands after the loop because `parts` is filled there; each of the three commands names
        // every InventoryItem at once.
        for (const char* command : {"sell", "fuse", "use"})
            requests.push_back(
                {{"token", token}, {"item", "VehicleInventoryFeature"}, {"command", command}, {"items", parts}});
        // Takes at most the first six requests: "open" on the menu and, if there is an item, the
        // five commands on the first one. The token stands once beside the batch, not in its
        // entries.
        nlohmann::json batch = nlohmann::json::array();
        for (std::size_t i = 0; i < requests.size() && i < 6; ++i)
            batch.push_back(
                {{"item", requests[i]["item"]}, {"command", requests[i]["command"]}, {"args", {{"source", "race"}}}});
        requests.push_back({{"token", token}, {"batch", batch}});
        return requests;
    }

    std::filesystem::path _folder;
    NewPlayerKit _kit;
    std::unique_ptr<Store> _store;
    Dispatcher _dispatcher;
};

// Every currency of the player's data is a whole number, never below zero.
void ExpectSoundBalances(const nlohmann::json& login) {
    // A missing value, a fraction and even 3.0 fail, since only JSON integers count. The ASSERT
    // ends this function at the first such item, not the test.
    for (const auto& item : login["meta"].value("data", nlohmann::json::array())) {
        if (item.value("type", "") != "Currency") continue;
        const auto value = item.find("value");
        ASSERT_TRUE(value != item.end() && value->is_number_integer()) << item.dump();
        EXPECT_GE(value->get<int64_t>(), 0) << item.dump();
    }
}

TEST_F(ServerRequestFuzz, DamagedRequestsGetAnswersOfTheProtocol) {
    Mutator mutator(sturdiness::Seed());
    const nlohmann::json first = Login(R"({"deviceId":"fuzz-device","platform":"Linux"})");
    ASSERT_TRUE(first.contains("token")) << first.dump();
    std::vector<nlohmann::json> requests = Requests(first);
    for (int round = 0, rounds = sturdiness::Rounds(1500); round < rounds; ++round) {
        // About 75 of 1500 rounds log in; the rest send game requests.
        if (mutator.OneIn(20)) {
            const nlohmann::json login = {{"deviceId", "fuzz-device"}, {"platform", "Linux"}};
            const std::string body =
                mutator.OneIn(2) ? mutator.Bytes(login.dump()) : sturdiness::Dump(mutator.Tree(login));
            const nlohmann::json reply = Login(body);
            // A new session ends the old: go on with the new token.
            if (reply.contains("token")) requests = Requests(reply);
        } else {
            const nlohmann::json& request =
                requests[static_cast<std::size_t>(mutator.Pick(static_cast<int>(requests.size())))];
            // A quarter go out intact, and three eighths each are damaged as bytes or as a tree.
            // The intact ones can change the player's data, so that damaged ones meet more than
            // the starting state.
            const std::string body = mutator.OneIn(4)   ? request.dump()
                                     : mutator.OneIn(2) ? mutator.Bytes(request.dump())
                                                        : sturdiness::Dump(mutator.Tree(request));
            GameFlow(body);
        }
        // Also catches the EXPECT failures inside Login and GameFlow, and stops at the round that
        // caused them.
        if (testing::Test::HasFailure()) FAIL() << "round " << round;
    }
    // A sound login of the same device after all the damage: it must still lead to the player of
    // the first login, with sound balances.
    const nlohmann::json last = Login(R"({"deviceId":"fuzz-device"})");
    EXPECT_EQ(last.value("id", ""), first.value("id", ""));
    ExpectSoundBalances(last);
}

}  // namespace
}  // namespace mv8k::localserver
