/*
 * Tests the run over all content, which returns mistakes from records, templates and scenes
 * together with those of added checks, and the ownership of folders by pattern. The fixture
 * supplies the content root, the registered types and an error collector, which the first test
 * gives up for the length of the run.
 */
#include "engine/assets/content_check.h"

#include "content_fixture.h"

namespace mv8k::engine::testing_content {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using ContentCheckTest = ContentTest;

TEST_F(ContentCheckTest, ReportsEveryMistakeOfAllContentAndRunsAddedChecks) {
    bool ran = false;
    ContentCheck::Add("texts", [&] {
        ran = true;
        ContentErrors::Report("texts/en.yaml", 7, "a text key was expected");
    });
    _errors.reset();  // the check collects on its own
    std::vector<std::string> mistakes;
    for (const auto& error : ContentCheck::Run()) mistakes.push_back(error.text());
    _errors = std::make_unique<ContentErrors::Collector>();

    EXPECT_TRUE(ran);
    // A cycle is reported where it closes: at B.yaml:2 when the walk starts from A, at A.yaml:1
    // when it starts from B. ElementsAre fixes the order too, with the added check's mistake last.
    EXPECT_THAT(mistakes, ElementsAre(HasSubstr("records/broken.yaml:3: "),
                                      HasSubstr("loop/B.yaml:2: templates use each other in a cycle"),
                                      HasSubstr("loop/A.yaml:1: templates use each other in a cycle"),
                                      HasSubstr("BadField.yaml:5: Label has no field 'txt'"),
                                      "texts/en.yaml:7: a text key was expected"));
    // No behaviour of the checked scenes and templates was ever created, and nothing is left.
    EXPECT_EQ(Label::created, 0);
    EXPECT_EQ(ObjectStore::Instance().liveCount(), 1u);  // the picture that the button templates use
}

TEST_F(ContentCheckTest, AFolderOwnedByNameIsOwnedAtAnyDepth) {
    ContentCheck::Add("meshes", [] {}, {"**/meshes", "texts"});
    EXPECT_TRUE(ContentCheck::IsOwned("meshes/crate"));
    EXPECT_TRUE(ContentCheck::IsOwned("showcase/meshes/crate"));
    EXPECT_TRUE(ContentCheck::IsOwned("texts/en"));
    EXPECT_FALSE(ContentCheck::IsOwned("showcase/texts/en")) << "a plain folder is owned at the root only";
    EXPECT_FALSE(ContentCheck::IsOwned("records/meshes")) << "a file of that name is no folder";
    EXPECT_FALSE(ContentCheck::IsOwned("records/bikes/Racer"));
}

}  // namespace
}  // namespace mv8k::engine::testing_content
