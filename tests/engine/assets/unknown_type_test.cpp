#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "engine/register_types.h"
#include "engine/render/render_assets.h"
#include "engine/reset.h"

namespace mv8k::engine {
namespace {

// With loaders for YAML files installed, a record whose type is misspelt must not pass for one of theirs.
TEST(Assets, ARecordOfAnUnknownTypeIsAMistakeAndNoAsset) {
    const auto root = std::filesystem::temp_directory_path() / ("mv8k-unknown-type-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "db");
    std::ofstream(root / "db/Bad.yaml") << "type: NoSuchInfo\nvalue: 1\n";
    RegisterTypes();
    ContentFiles::SetRoot(root.string());
    RenderAssets::Install();
    ContentErrors::Collector mistakes;
    EXPECT_TRUE(Assets::Instance().LoadValue(nullptr, "db/Bad").isNone());
    ASSERT_EQ(mistakes.errors.size(), 1u);
    EXPECT_EQ(mistakes.errors.front().line, 1);
    EXPECT_NE(mistakes.errors.front().message.find("NoSuchInfo"), std::string::npos);
    ResetEngine();
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace mv8k::engine
