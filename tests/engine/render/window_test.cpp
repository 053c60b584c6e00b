#include "engine/render/window.h"

#include <gtest/gtest.h>

namespace mv8k::engine {
namespace {

TEST(WindowTest, TheLargestFitKeepsTheAspectWithinTheArea) {
    struct Case {
        glm::ivec2 area, fit;
    };
    for (const Case& c : {
             Case{{1024, 768}, {1024, 576}},    // a 4:3 screen: the width decides
             Case{{2560, 1080}, {1920, 1080}},  // 21:9: the height decides
             Case{{1920, 1050}, {1856, 1044}},  // a desktop less its panel
             Case{{1280, 720}, {1280, 720}},
             Case{{10, 5}, {8, 5}},  // smaller than one whole unit of the ratio: as near as whole points go
         }) {
        const glm::ivec2 fit = Window::LargestFit(c.area, {16, 9});
        EXPECT_EQ(fit, c.fit) << c.area.x << "x" << c.area.y;
        EXPECT_LE(fit.x, c.area.x);
        EXPECT_LE(fit.y, c.area.y);
    }
}

}  // namespace
}  // namespace mv8k::engine
