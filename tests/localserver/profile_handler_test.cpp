#include <string>

#include <httplib.h>

#include "server_fixture.h"

namespace mv8k::localserver {
namespace {

using ProfileHandlerTest = LocalServerTest;

TEST_F(ProfileHandlerTest, NamesAreTrimmedAndCheckedAndARefusalChangesNothing) {
    StartServer();
    const std::string token = Login("device-1").json.at("token");
    struct Case {
        nlohmann::json name;
        bool accepted;
        std::string stored;
    };
    const Case cases[] = {
        {"  Ace  ", true, "Ace"},
        {"Ümit Çelik", true, "Ümit Çelik"},
        {"ab", false, ""},
        {"Seventeen letters", false, ""},
        {"Tab\there", false, ""},
        {42, false, ""},
        {nullptr, false, ""},
        {"O'Neil-Ray, Jr.", true, "O'Neil-Ray, Jr."},
        {"Иван Петров", true, "Иван Петров"},
        {"山田太郎", true, "山田太郎"},
        // Characters that change how the name, or what follows it, is shown; controls; symbols.
        {"Evil\u202emoc.exe", false, ""},
        {"Zero\u200bwidth", false, ""},
        {"C1\u0085next", false, ""},
        {"Bell\u0007", false, ""},
        {"Skull \u2620", false, ""},
        {"Ace\U0001F600", false, ""},
    };
    std::string current = "Rider";
    for (const Case& entry : cases) {
        const Reply reply = Command(token, "user", "changeName", {{"name", entry.name}});
        ASSERT_EQ(reply.status, 200) << entry.name;
        EXPECT_EQ(!reply.json.contains("error"), entry.accepted) << entry.name << reply.json;
        if (entry.accepted) {
            EXPECT_EQ(FindItem(reply.json.at("meta"), "user").at("name"), entry.stored);
            current = entry.stored;
        } else {
            EXPECT_FALSE(reply.json.contains("meta"));
        }
    }
    EXPECT_EQ(FindItem(Login("device-1").json.at("meta"), "user").at("name"), current);
}

TEST_F(ProfileHandlerTest, TheIconGoesRoundTheAvatarsAndOnlyTheUserItemAnswers) {
    const int port = StartServer().port();
    const Reply first = Login("device-1");
    const std::string token = first.json.at("token");
    const std::string other = Login("device-2").json.at("token");
    EXPECT_EQ(FindItem(first.json.at("meta"), "user").at("icon"), "");  // none yet: no address
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    for (const char* expected : {"Avatar1", "Avatar2"}) {
        const Reply reply = Command(token, "user", "changeIcon");
        EXPECT_EQ(FindItem(reply.json.at("meta"), "user").at("icon"), base + "/avatars/" + expected + ".png")
            << reply.json;
    }
    // The address serves the picture; a name that is no avatar, or a path out of the folder, is not found.
    httplib::Client client("127.0.0.1", port);
    const httplib::Result picture = client.Get("/avatars/Avatar2.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(picture->body.substr(1, 3), "PNG");
    for (const char* missing : {"/avatars/Nobody.png", "/avatars/..%2Fnew_player.png", "/avatars/../avatars.yaml"}) {
        const httplib::Result refused = client.Get(missing);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 404) << missing;
    }
    // Another item of the player, or a key the player does not have, is refused.
    EXPECT_TRUE(Command(token, "Coins", "changeName", {{"name", "Rich"}}).json.contains("error"));
    EXPECT_TRUE(Command(token, "nobody", "changeIcon").json.contains("error"));
    // The other player's "user" is their own item: the first player's stays as it was.
    EXPECT_FALSE(Command(other, "user", "changeName", {{"name", "Other"}}).json.contains("error"));
    EXPECT_EQ(FindItem(Login("device-1").json.at("meta"), "user").at("icon"), base + "/avatars/Avatar2.png");
}

}  // namespace
}  // namespace mv8k::localserver
