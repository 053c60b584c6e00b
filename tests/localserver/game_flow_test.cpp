/*
 * Sends item commands to a running local server over HTTP and checks the buckets that come back,
 * what a failed request leaves in the store and the status a bad body gets. Each test begins with
 * one logged-in player, whose token goes with the commands. A command's reply shows only what it
 * changed, so the stored state is read by logging in again; that login makes the old token
 * useless, and the fixture keeps the new one.
 */
#include <httplib.h>

#include "server_fixture.h"

namespace mv8k::localserver {
namespace {

class GameFlowTest : public LocalServerTest {
protected:
    void SetUp() override {
        LocalServerTest::SetUp();
        StartServer();
        token = Login("device-1").json.at("token");
    }
    // The player's bucket as a new login sends it; the login's token replaces the earlier one.
    nlohmann::json Bucket(const char* id) {
        const Reply login = Login("device-1");
        token = login.json.at("token");
        return login.json.at(id);
    }

    std::string token;
};

TEST_F(GameFlowTest, ItemsAreSentWholeWithTheirKindsAndDeletedOnesByKey) {
    const nlohmann::json fields = {{"count", 1}, {"flag", true}, {"ratio", 0.5}, {"list", {1, 2}}};
    const Reply put = Command(token, "Test", "put", {{"key", "note"}, {"fields", fields}});
    ASSERT_EQ(put.status, 200) << put.json;
    nlohmann::json whole = fields;
    whole["key"] = "note";
    whole["type"] = "Note";
    // Comparing the whole bucket proves that it holds nothing beside this one item, no "all" and
    // no "deleted".
    EXPECT_EQ(put.json.at("meta"), (nlohmann::json{{"data", {whole}}}));
    EXPECT_FALSE(put.json.contains("actions"));
    const nlohmann::json item = FindItem(put.json["meta"], "note");
    // The comparison above would pass for 1.0 as well, since nlohmann::json compares integers and
    // floats by value; the kind has to be checked apart.
    EXPECT_TRUE(item["count"].is_number_integer());
    EXPECT_TRUE(item["flag"].is_boolean());

    Command(token, "Test", "put", {{"bucket", "actions"}, {"key", "reward"}, {"type", "RewardAction"}});
    const Reply consumed = Command(token, "reward", "consume");
    EXPECT_EQ(consumed.json.at("actions"), (nlohmann::json{{"deleted", {"reward"}}}));
    EXPECT_EQ(Bucket("actions").at("data").size(), 0u);
}

TEST_F(GameFlowTest, ANonConsumableActionIsSentOnceAndThenDroppedByTheServer) {
    const Reply put = Command(token, "Test", "put",
                              {{"bucket", "actions"}, {"key", "notice"}, {"fields", {{"nonConsumable", true}}}});
    EXPECT_FALSE(FindItem(put.json.at("actions"), "notice").is_null());
    // The put's reply was the one sending, so the first login after it must already lack the item.
    EXPECT_TRUE(FindItem(Bucket("actions"), "notice").is_null());
    // The integer 1 is not the flag.
    const Reply other =
        Command(token, "Test", "put", {{"bucket", "actions"}, {"key", "other"}, {"fields", {{"nonConsumable", 1}}}});
    EXPECT_FALSE(FindItem(other.json.at("actions"), "other").is_null());
    EXPECT_FALSE(FindItem(Bucket("actions"), "other").is_null());
    // Asked twice because a login is a sending too: an item dropped after it would pass the first
    // check and fail this one.
    EXPECT_FALSE(FindItem(Bucket("actions"), "other").is_null());
}

TEST_F(GameFlowTest, ARefusalOrAFaultRollsBackTheWholeRequest) {
    const Reply refused = Command(token, "Test", "put", {{"key", "note"}, {"refuse", true}});
    EXPECT_EQ(refused.status, 200);
    EXPECT_EQ(refused.json, (nlohmann::json{{"error", "Not now."}}));
    EXPECT_EQ(Command(token, "Test", "put", {{"key", "note"}, {"fail", true}}).status, 500);
    // A handler that reads an input of the wrong kind.
    EXPECT_EQ(Command(token, "Test", "put", {{"key", 7}}).status, 400);

    // A batch is one transaction: the refusal of its last entry undoes the first.
    const nlohmann::json batch = {
        {"token", token},
        {"batch",
         {{{"item", "Test"}, {"command", "put"}, {"args", {{"key", "first"}}}},
          {{"item", "Test"}, {"command", "put"}, {"args", {{"key", "second"}, {"refuse", true}}}}}}};
    EXPECT_TRUE(Post("/game-flow", batch).json.contains("error"));
    // One count covers the failures above: a "note" kept by a refused or failed put, or the
    // batch's "first", would make it larger.
    EXPECT_EQ(Bucket("meta").at("data").size(), KitItems("meta"));  // the kit's items alone

    const Reply both =
        Post("/game-flow", nlohmann::json{{"token", token},
                                          {"batch",
                                           {{{"item", "Test"}, {"command", "put"}, {"args", {{"key", "first"}}}},
                                            {{"item", "Test"}, {"command", "put"}, {"args", {{"key", "second"}}}}}}});
    // The same batch without the refusal goes through, so the rollback above is not due to the
    // batch's form.
    EXPECT_EQ(both.json.at("meta").at("data").size(), 2u);
}

TEST_F(GameFlowTest, MalformedBodiesGet4xxAndChangeNothing) {
    // The brackets balance, so a body with this value is still well-formed JSON and its 400 is not
    // for a syntax error.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // Text that is no JSON object and members that are missing or of the wrong kind give 400; a
    // readable request that leads to no command, such as "fly" or a "consume" without an item,
    // gives 404.
    const struct {
        std::string body;
        int status;
    } cases[] = {
        {"", 400},
        {"not json", 400},
        {"[1, 2]", 400},
        {"{\"token\": \"" + token + "\", \"item\": \"Test\", \"command\": \"put\", \"deep\": " + deep + "}", 400},
        {"{\"token\": \"" + token + "\", \"item\": 5, \"command\": \"put\"}", 400},
        {"{\"token\": \"" + token + "\", \"item\": \"Test\"}", 400},
        {"{\"token\": \"" + token + "\", \"batch\": {}}", 400},
        {"{\"token\": \"" + token + "\", \"batch\": [{\"item\": \"Test\", \"command\": \"put\", \"args\": 3}]}", 400},
        {"{\"token\": \"" + token + "\", \"item\": \"Test\", \"command\": \"fly\"}", 404},
        {"{\"token\": \"" + token + "\", \"command\": \"consume\"}", 404},
    };
    for (const auto& entry : cases) EXPECT_EQ(PostText("/game-flow", entry.body).status, entry.status) << entry.body;
    EXPECT_EQ(PostText("/login", std::string("{\"deviceId\": ") + deep + "}").status, 400);
    EXPECT_EQ(Bucket("meta").at("data").size(), KitItems("meta"));
}

TEST_F(GameFlowTest, AnOversizedBodyGets413) {
    // 2 << 20 is 2,097,152 characters of padding in otherwise valid JSON, so the size alone
    // accounts for the 413.
    const std::string body = "{\"token\": \"" + token + "\", \"pad\": \"" + std::string(2 << 20, 'x') + "\"}";
    EXPECT_EQ(PostText("/game-flow", body).status, 413);
    EXPECT_EQ(PostText("/login", body).status, 413);
    EXPECT_EQ(Login("device-1").status, 200);

    // In chunks, without a length: the server stops reading at the limit.
    for (const char* path : {"/login", "/game-flow"}) {
        std::size_t sent = 0;
        httplib::Client client("127.0.0.1", _server->port());
        const httplib::Result result = client.Post(
            path,
            [&](std::size_t, httplib::DataSink& sink) {
                const std::string chunk =
                    sent == 0 ? "{\"deviceId\": \"device-2\", \"pad\": \"" : std::string(64 << 10, 'x');
                sent += chunk.size();
                // Ends the body after 64 MiB, so that a server which never stops reading fails the
                // check on `sent` instead of keeping the test running. The opening and 1024 chunks
                // of 65,536 bytes pass the limit.
                if (sent > (64u << 20)) {
                    sink.write("\"}", 2);
                    sink.done();
                    return true;
                }
                // A failed write is handed on as false, which makes httplib give up the request,
                // so `sent` stays near the point where the server stopped reading.
                return sink.write(chunk.data(), chunk.size());
            },
            "application/json");
        // The client may see the connection closed before it reads the 413.
        if (result) {
            EXPECT_EQ(result->status, 413) << path;
        }
        EXPECT_LT(sent, 64u << 20) << path;
    }
    EXPECT_EQ(Login("device-1").status, 200);
}

}  // namespace
}  // namespace mv8k::localserver
