/*
 * Checks the support mail links, from the escaping of their parts to the complete links a booted
 * game creates. The utility tests need no game. The others boot the entry features with an address
 * set, then compare the links before and after a login, since the login supplies the player id and
 * the meta version in the subject.
 */
#include "entry/contact/contact_us.h"

#include "entry/contact/contact_us_utils.h"
#include "entry_fixture.h"
#include "meta/build/build_manager.h"

namespace mv8k::entry {
namespace {

TEST(ContactUsUtilsTest, SubjectAndBodyAreEscaped) {
    // The text after "App: " is passed through as given. The manager's own value joins application
    // version and meta version with "#".
    EXPECT_EQ(ContactUsUtils::FormatSubject("42", "1.0#7"), "Question about MV8K (ID: 42; App: 1.0#7)");
    EXPECT_EQ(ContactUsUtils::FormatSupportEmail("help@example.org", "a b+c"),
              "mailto:help@example.org?subject=a%20b%2Bc");
    // A body with "&" or "#" would otherwise end the address or add fields to it.
    EXPECT_EQ(ContactUsUtils::FormatSupportEmail("help@example.org", "s", R"(Server input: {"a":"x&cc=y#z"})"),
              "mailto:help@example.org?subject=s&body=Server%20input%3A%20%7B%22a%22%3A%22x%26cc%3Dy%23z%22%7D");
    // Escaping works on UTF-8 bytes: "Ü" is the two bytes C3 9C, so it becomes two escapes.
    EXPECT_EQ(ContactUsUtils::EscapeUrl("Ümit"), "%C3%9Cmit");
}

class ContactUsTest : public EntryFixture {
protected:
    std::shared_ptr<ContactUsManager> BootContact() {
        auto contact = std::make_shared<ContactUsFeature>();
        // Set before BootEntry, which constructs the features.
        contact->_email = "help@example.org";
        BootEntry({std::make_shared<meta::ProfileFeature>(), std::make_shared<meta::BuildFeature>(), contact});
        return Get<ContactUsManager>();
    }
};

TEST_F(ContactUsTest, TheMailNamesThePlayerAndTheVersionAndTheLoadersMailTheLoginInput) {
    auto contact = BootContact();
    const std::string version = std::string(meta::applicationVersion);
    // Before any login: no id, no meta version.
    EXPECT_EQ(contact->CreateEmailUrl(),
              "mailto:help@example.org?subject=" +
                  ContactUsUtils::EscapeUrl("Question about MV8K (ID: ; App: " + version + "#)"));
    ASSERT_TRUE(GameLogin());
    const std::string id = Get<meta::ProfileManager>()->userData()->id();
    ASSERT_FALSE(id.empty());
    const std::string subject =
        ContactUsUtils::EscapeUrl("Question about MV8K (ID: " + id + "; App: " + version + "#1)");
    EXPECT_EQ(contact->CreateEmailUrl(), "mailto:help@example.org?subject=" + subject);

    const std::string loader = contact->CreateLoaderEmailUrl();
    const std::string head = "mailto:help@example.org?subject=" + subject + "&body=";
    // An ASSERT, because the substr below throws when the link is shorter than head.
    ASSERT_EQ(loader.substr(0, head.size()), head);
    const std::string body = loader.substr(head.size());
    // The body is escaped, so the expected pieces are escaped too before they are searched for.
    // Position 0 means that the body starts with the input.
    EXPECT_EQ(body.find(ContactUsUtils::EscapeUrl("Server input: {")), 0u) << body;
    EXPECT_NE(body.find(ContactUsUtils::EscapeUrl("\"platform\"")), std::string::npos) << body;
    // The device identifier is the login's credential: the mail shows only its start.
    const std::string device = ReadFile("device_id");
    // With more than eight characters, the four that are shown stay well short of the whole
    // identifier.
    ASSERT_GT(device.size(), 8u);
    EXPECT_EQ(body.find(ContactUsUtils::EscapeUrl(device)), std::string::npos) << body;
    EXPECT_NE(body.find(ContactUsUtils::EscapeUrl(device.substr(0, 4) + "****")), std::string::npos) << body;
}

}  // namespace
}  // namespace mv8k::entry
