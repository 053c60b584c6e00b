/*
 * Tests the reading of content files in two ways. ExpectSame walks a parsed tree beside the one
 * yaml-cpp builds from the same file, so that library decides what is right. Dump turns a file
 * into text, so that two reads can be compared by value, while comparing the results of Get shows
 * whether the same read was served again. The later tests use both to pin how Get, Forget,
 * Prefetch, SetRoot and Reset act on files already read.
 */
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "content_fixture.h"
#include "engine/assets/content_file.h"

namespace mv8k::engine::testing_content {
namespace {

using ContentFilesTest = ContentTest;

// The file as text: its name, its error and every node with kind, line and text, for comparing two reads.
std::string Dump(const ContentNode& node) {
    std::string text =
        fmt::format("({} {} {}{} ", static_cast<int>(node.kind), node.line, node.quoted ? "'" : "", node.text);
    // Only a mapping has keys, and they run parallel to its items. For a sequence the index is
    // never below the number of keys, so its items are written bare.
    for (std::size_t i = 0; i < node.items().size(); ++i)
        text += (i < node.keys().size() ? Dump(node.keys()[i]) + ": " : "") + Dump(node.items()[i]);
    return text + ")";
}

std::string Dump(const ContentFile& file) {
    return fmt::format("{} {} {} {}:{} {}", file.path, file.fileName, file.missing, file.error, file.errorLine,
                       Dump(file.root));
}

// The same tree as the YAML library's: kinds, lines, texts, quoting, and every list in order and at its size.
void ExpectSame(const YAML::Node& yaml, const ContentNode& node, const std::string& where) {
    // yaml-cpp counts lines from 0 and ContentNode from 1, so the node on the second line has a
    // mark of 6 - 5 = 1 and a line of 2.
    ASSERT_EQ(node.line, yaml.Mark().line + 1) << where;
    switch (yaml.Type()) {
        case YAML::NodeType::Scalar:
            ASSERT_TRUE(node.isScalar()) << where;
            EXPECT_EQ(node.text, yaml.Scalar()) << where;
            // yaml-cpp gives a quoted scalar the tag "!" and a plain one "?", which is how '' and
            // "12" are told from unquoted text.
            EXPECT_EQ(node.quoted, yaml.Tag() == "!") << where;
            EXPECT_TRUE(node.items().empty() && node.keys().empty()) << where;
            break;
        case YAML::NodeType::Sequence: {
            ASSERT_TRUE(node.isSequence()) << where;
            ASSERT_EQ(node.items().size(), yaml.size()) << where;
            EXPECT_TRUE(node.keys().empty()) << where;
            std::size_t i = 0;
            for (const auto& item : yaml) ExpectSame(item, node.items()[i++], fmt::format("{}[{}]", where, i));
            break;
        }
        case YAML::NodeType::Map: {
            ASSERT_TRUE(node.isMapping()) << where;
            ASSERT_EQ(node.keys().size(), yaml.size()) << where;
            ASSERT_EQ(node.items().size(), yaml.size()) << where;
            std::size_t i = 0;
            for (const auto& entry : yaml) {
                const std::string at = fmt::format("{}.{}", where, entry.first.Scalar());
                ExpectSame(entry.first, node.keys()[i], at);
                ExpectSame(entry.second, node.items()[i], at);
                // Compares addresses: Find must return the very item in the list and no copy. This
                // holds only while the keys of a mapping differ.
                EXPECT_EQ(node.Find(entry.first.Scalar()), &node.items()[i]) << at;
                ++i;
            }
            break;
        }
        // A YAML null such as ~ ends up here, as the other kinds are handled above.
        default: EXPECT_TRUE(node.isNull()) << where;
    }
}

TEST_F(ContentFilesTest, AFileHoldsTheTreeThatItsTextWrites) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "mv8k-content-files-test";
    std::filesystem::create_directories(root);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(root / "Shapes.yaml") << "# nested lists, empty ones, nulls and texts of every length\n"
                                           "name: Pill\n"
                                           "empty: {}\n"
                                           "none: []\n"
                                           "nothing: ~\n"
                                           "blank: ''\n"
                                           "quoted: \"12\"\n"
                                           "long: a text longer than any short text kept in place\n"
                                           "list: [a, \"b\", [1, [2, 3], []], {k: v, w: [x]}, ~]\n"
                                           "nested:\n"
                                           "  deep:\n"
                                           "    - { type: Label, text: \"$Pill/Text\" }\n"
                                           "    - - inner\n"
                                           "      - {}\n"
                                           "  after: |\n"
                                           "    two\n"
                                           "    lines\n";
    ContentFiles::SetRoot(root.string());
    const auto file = ContentFiles::Get("Shapes");
    ASSERT_TRUE(file->ok()) << file->error;
    // yaml-cpp reads the file from disk again here, so the folder may be removed only after this.
    ExpectSame(YAML::LoadFile((root / "Shapes.yaml").string()), file->root, "Shapes");
    EXPECT_EQ(file->root.ScalarText("long"), "a text longer than any short text kept in place");
    EXPECT_EQ(file->root.ScalarText("list"), "");            // not a scalar
    EXPECT_EQ(file->root.Find("list")->Find("a"), nullptr);  // not a mapping
    std::filesystem::remove_all(root);

    // And every fixture, as the YAML library reads it.
    ContentFiles::SetRoot(fixtures);
    for (const char* folder : {"records", "templates", "scenes"})
        for (const auto& path : ContentFiles::List(folder)) {
            const auto fixture = ContentFiles::Get(path);
            // A fixture that is broken on purpose is skipped, since LoadFile throws on text it
            // can't parse.
            if (fixture->ok()) ExpectSame(YAML::LoadFile(fixture->fileName), fixture->root, path);
        }
}

TEST_F(ContentFilesTest, AForgottenFileIsReadAgainAsItWas) {
    const auto first = ContentFiles::Get("records/Style");
    ContentFiles::Forget("records/Style");
    const auto again = ContentFiles::Get("records/Style");
    EXPECT_NE(again, first);
    EXPECT_EQ(Dump(*again), Dump(*first));
    // The path with its extension leads to the same read as the path without it.
    EXPECT_EQ(ContentFiles::Get("records/Style.yaml"), again);

    ContentFiles::Prefetch({"templates"});
    const std::string path = ContentFiles::List("templates").front();
    // This read comes from the prefetch, the one after Forget from a plain Get, so the two ways of
    // reading are compared on one file.
    const auto prefetched = ContentFiles::Get(path);
    ContentFiles::Forget(path);
    const auto reread = ContentFiles::Get(path);
    EXPECT_NE(reread, prefetched);
    EXPECT_EQ(Dump(*reread), Dump(*prefetched));
}

TEST_F(ContentFilesTest, APrefetchGivesWhatReadingOneByOneGives) {
    const std::vector<std::string> folders{"records", "templates", "scenes"};
    std::vector<std::string> paths;
    for (const auto& folder : folders)
        for (auto& path : ContentFiles::List(folder)) paths.push_back(path);
    // Without a floor on the count, the loops below would pass on an empty list.
    ASSERT_GT(paths.size(), 10u);
    std::vector<std::string> oneByOne;
    // Texts are kept instead of the files, so the comparison doesn't depend on what SetRoot does
    // with the earlier reads.
    for (const auto& path : paths) oneByOne.push_back(Dump(*ContentFiles::Get(path)));

    ContentFiles::SetRoot(fixtures);  // forgets the files read above
    ContentFiles::Prefetch(folders);
    for (std::size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(Dump(*ContentFiles::Get(paths[i])), oneByOne[i]);
    EXPECT_FALSE(ContentFiles::Get("records/broken")->ok());
}

TEST_F(ContentFilesTest, AFileReadBeforeAPrefetchStaysTheOneThatWasRead) {
    const auto first = ContentFiles::Get("records/Style");
    ContentFiles::Prefetch({"records"});
    // The same object must come back: a prefetch may not replace a file that callers already hold.
    EXPECT_EQ(ContentFiles::Get("records/Style"), first);
    EXPECT_EQ(ContentFiles::Get("records/bikes/Racer"), ContentFiles::Get("records/bikes/Racer.yaml"));
}

TEST_F(ContentFilesTest, ANewRootOrAResetDuringAPrefetchKeepsNothingOfIt) {
    ContentFiles::Prefetch({"records", "templates"});
    // The root changes right after the prefetch is asked for, with no Get in between to wait for
    // it. If a result of the old root were kept, the next line would find Style instead of a
    // missing file.
    ContentFiles::SetRoot("no/such/root");
    EXPECT_TRUE(ContentFiles::Get("records/Style")->missing);
    ContentFiles::SetRoot(fixtures);
    ContentFiles::Prefetch({"records"});
    ContentFiles::Reset();
    // The root is set again after the Reset, before the next file is asked for.
    ContentFiles::SetRoot(fixtures);
    EXPECT_TRUE(ContentFiles::Get("records/Style")->ok());
}

}  // namespace
}  // namespace mv8k::engine::testing_content
