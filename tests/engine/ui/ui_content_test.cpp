/*
 * Writes a small template to a temporary content root, instantiates it and checks that objects
 * with a rect get a RectTransform with the values given. An unknown field in a rect is reported as
 * an error, and the panel is still made.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "engine/assets/scene_content.h"
#include "engine/register_types.h"
#include "engine/reset.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace mv8k::engine {
namespace {

TEST(UiContent, ObjectsWithARectAreInterfaceObjects) {
    const auto root = std::filesystem::temp_directory_path() / ("mv8k-ui-content-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "templates");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is read.
    std::ofstream(root / "templates/Panel.yaml")
        << "name: Panel\n"
           "rect: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-40, -40] }\n"
           "components: [{ type: Image, color: \"#202830\" }]\n"
           "children:\n"
           "  - name: Title\n"
           "    rect: { anchorMin: [0, 1], anchorMax: [1, 1], sizeDelta: [0, 80] }\n"
           "  - name: Plain\n"
           "    rect: { nothing: 1 }\n";
    RegisterTypes();
    ContentFiles::SetRoot(root.string());
    // In place before the template is instantiated, to gather the errors that raises.
    ContentErrors::Collector mistakes;
    SceneObject* panel = SceneContent::Instantiate("templates/Panel");
    ASSERT_NE(panel, nullptr);
    auto* rect = dynamic_cast<RectTransform*>(&panel->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(-40, -40));
    EXPECT_NE(panel->GetComponent<Image>(), nullptr);
    auto* title = dynamic_cast<RectTransform*>(panel->transform().Find("Title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->sizeDelta(), glm::vec2(0, 80));
    ASSERT_EQ(mistakes.errors.size(), 1u) << "the unknown rect field";
    EXPECT_EQ(mistakes.errors.front().line, 8);
    ResetEngine();
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace mv8k::engine
