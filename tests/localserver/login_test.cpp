/*
 * Checks what a login gives a device: the same player each time, a fresh token that ends the
 * earlier one, and the starting kit once. Some tests go on to send commands with the tokens they
 * got, to see which are accepted, and the last one reads the database files themselves for what
 * must not be readable there.
 */
#include <fstream>
#include <iterator>

#include "server_fixture.h"

namespace mv8k::localserver {
namespace {

using LoginTest = LocalServerTest;

TEST_F(LoginTest, TheSameDeviceIsTheSamePlayerWithANewTokenAndTheKitOnce) {
    StartServer();
    const Reply first = Login("device-1");
    ASSERT_EQ(first.status, 200) << first.json;
    const std::string id = first.json.at("id");
    EXPECT_EQ(first.json.at("token").get<std::string>().size(), 64u);
    // Marks a bucket sent whole, unlike the bucket in a command's reply, which holds changes only.
    EXPECT_EQ(first.json.at("meta").at("all"), true);
    EXPECT_EQ(first.json.at("actions").at("all"), true);
    const nlohmann::json user = FindItem(first.json["meta"], "user");
    EXPECT_EQ(user.at("type"), "User");
    EXPECT_EQ(user.at("id"), id);

    // The player changes the kit's item; a second login sends it as changed, not the kit again.
    ASSERT_EQ(
        Command(first.json["token"], "Test", "put", {{"key", "user"}, {"type", "User"}, {"fields", {{"name", "Ann"}}}})
            .status,
        200);
    const Reply second = Login("device-1");
    EXPECT_EQ(second.json.at("id"), id);
    EXPECT_NE(second.json.at("token"), first.json.at("token"));
    EXPECT_EQ(FindItem(second.json["meta"], "user").at("name"), "Ann");
    EXPECT_EQ(second.json["meta"]["data"].size(), KitItems("meta"));

    EXPECT_NE(Login("device-2").json.at("id"), id);
}

TEST_F(LoginTest, OnlyTheLatestTokenOfAPlayerIsAccepted) {
    StartServer();
    const std::string old = Login("device-1").json.at("token");
    const std::string latest = Login("device-1").json.at("token");
    // A replaced token, an unknown one and an empty one get the same answer: status 200 with an
    // error.
    for (const std::string& token : {old, std::string("wrong"), std::string()}) {
        const Reply refused = Command(token, "Test", "put", {{"key", "note"}});
        EXPECT_EQ(refused.status, 200);
        EXPECT_TRUE(refused.json.at("error").is_string()) << token;
        EXPECT_FALSE(refused.json.contains("serverTime"));
    }
    nlohmann::json noToken = {{"item", "Test"}, {"command", "put"}, {"key", "note"}, {"token", nullptr}};
    EXPECT_TRUE(Post("/game-flow", noToken).json.contains("error"));
    // The refused attempts must not have cost the player the valid token.
    EXPECT_FALSE(Command(latest, "Test", "put", {{"key", "note"}}).json.contains("error"));
    // The refused ones wrote nothing.
    EXPECT_EQ(Login("device-1").json["meta"]["data"].size(), KitItems("meta") + 1);
}

TEST_F(LoginTest, AMissingDeviceIdIsRefusedAndAMalformedOneIsA400) {
    StartServer();
    EXPECT_TRUE(PostText("/login", R"({"deviceId": null})").json.contains("error"));
    EXPECT_TRUE(PostText("/login", R"({"deviceId": ""})").json.contains("error"));
    EXPECT_TRUE(PostText("/login", R"({"platform": "Linux"})").json.contains("error"));
    // A null, empty or absent id is refused with an error in the reply, while a number or 300
    // characters makes the request itself malformed.
    EXPECT_EQ(PostText("/login", R"({"deviceId": 5})").status, 400);
    EXPECT_EQ(Post("/login", nlohmann::json{{"deviceId", std::string(300, 'x')}}).status, 400);
}

TEST_F(LoginTest, NeitherTokensNorDeviceIdsAreStoredInTheClear) {
    StartServer();
    const std::string token = Login("my-device-identifier").json.at("token");
    StopServer();
    std::string bytes;
    // SQLite may still hold recent commits in the "-wal" file beside the database, so both are
    // searched. If that file is gone, the stream fails to open and adds nothing.
    for (const char* suffix : {"", "-wal"}) {
        std::ifstream file(database().string() + suffix, std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(file), {});
    }
    // Searching an empty string would find nothing and pass, so the files must have been read.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.find("my-device-identifier"), std::string::npos);
    EXPECT_EQ(bytes.find(token), std::string::npos);
}

}  // namespace
}  // namespace mv8k::localserver
