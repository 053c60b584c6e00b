#include <fmt/format.h>

#include "content_fixture.h"
#include "engine/assets/content_file.h"

namespace mv8k::engine::testing_content {
namespace {

using ContentFilesTest = ContentTest;

// The file as text: its name, its error and every node with kind, line and text, for comparing two reads.
std::string Dump(const ContentNode& node) {
    std::string text =
        fmt::format("({} {} {}{} ", static_cast<int>(node.kind), node.line, node.quoted ? "'" : "", node.text);
    for (std::size_t i = 0; i < node.items.size(); ++i)
        text += (i < node.keys.size() ? Dump(node.keys[i]) + ": " : "") + Dump(node.items[i]);
    return text + ")";
}

std::string Dump(const ContentFile& file) {
    return fmt::format("{} {} {} {}:{} {}", file.path, file.fileName, file.missing, file.error, file.errorLine,
                       Dump(file.root));
}

TEST_F(ContentFilesTest, APrefetchGivesWhatReadingOneByOneGives) {
    const std::vector<std::string> folders{"records", "templates", "scenes"};
    std::vector<std::string> paths;
    for (const auto& folder : folders)
        for (auto& path : ContentFiles::List(folder)) paths.push_back(path);
    ASSERT_GT(paths.size(), 10u);
    std::vector<std::string> oneByOne;
    for (const auto& path : paths) oneByOne.push_back(Dump(*ContentFiles::Get(path)));

    ContentFiles::SetRoot(fixtures);  // forgets the files read above
    ContentFiles::Prefetch(folders);
    for (std::size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(Dump(*ContentFiles::Get(paths[i])), oneByOne[i]);
    EXPECT_FALSE(ContentFiles::Get("records/broken")->ok());
}

TEST_F(ContentFilesTest, AFileReadBeforeAPrefetchStaysTheOneThatWasRead) {
    const auto first = ContentFiles::Get("records/Style");
    ContentFiles::Prefetch({"records"});
    EXPECT_EQ(ContentFiles::Get("records/Style"), first);
    EXPECT_EQ(ContentFiles::Get("records/bikes/Racer"), ContentFiles::Get("records/bikes/Racer.yaml"));
}

TEST_F(ContentFilesTest, ANewRootOrAResetDuringAPrefetchKeepsNothingOfIt) {
    ContentFiles::Prefetch({"records", "templates"});
    ContentFiles::SetRoot("no/such/root");
    EXPECT_TRUE(ContentFiles::Get("records/Style")->missing);
    ContentFiles::SetRoot(fixtures);
    ContentFiles::Prefetch({"records"});
    ContentFiles::Reset();
    ContentFiles::SetRoot(fixtures);
    EXPECT_TRUE(ContentFiles::Get("records/Style")->ok());
}

}  // namespace
}  // namespace mv8k::engine::testing_content
