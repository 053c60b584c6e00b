/*
 * Generates three blocks of text, checks that their quads sit on whole pixels and match the atlas
 * texel for texel, and paints them into one picture saved for viewing. Each block is populated,
 * checked and composited before the next, because they share one generator. No window or canvas is
 * involved: the blending is done here on the CPU.
 */
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/object_store.h"
#include "engine/render/image_file.h"
#include "engine/render/texture.h"
#include "engine/ui/text/text_generator.h"

namespace mv8k::engine {
namespace {

// Lays glyph quads onto a picture the way the canvas draws them: texel for pixel, blended by coverage.
void Composite(const TextGenerator& generator, const Texture& atlas, Texture& picture, glm::vec2 origin) {
    const auto verts = generator.verts();
    // Stepping by quads and testing q + 3 keeps an empty list or an incomplete last quad from
    // being read.
    for (std::size_t q = 0; q + 3 < verts.size(); q += 4) {
        const TextVertex& topLeft = verts[q];
        const TextVertex& bottomRight = verts[q + 2];
        const int x0 = static_cast<int>(topLeft.position.x + origin.x);
        // This is the edge above the top row. With a top of 300 and a height of 10, the rows
        // written are 290 to 299.
        const int y1 = static_cast<int>(topLeft.position.y + origin.y);
        const int width = static_cast<int>(bottomRight.position.x - topLeft.position.x);
        const int height = static_cast<int>(topLeft.position.y - bottomRight.position.y);
        // Rounded, not cut: a texel edge such as 37 may come back from the division as 36.9999,
        // and cutting it would shift the glyph by one texel.
        const int u0 = static_cast<int>(std::lround(topLeft.uv.x * static_cast<float>(atlas.width())));
        // Rows are copied from the bottom up in both textures, so the start is the lower corner's
        // v.
        const int v0 = static_cast<int>(std::lround(bottomRight.uv.y * static_cast<float>(atlas.height())));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Coverage is in the atlas's alpha. At 0.5, a channel of 0.2 under 1.0 becomes 0.2
                // + 0.8 * 0.5 = 0.6.
                const float coverage = atlas.GetPixel(u0 + x, v0 + y).a * topLeft.color.a;
                const Color under = picture.GetPixel(x0 + x, y1 - height + y);
                const Color over = topLeft.color;
                picture.SetPixel(x0 + x, y1 - height + y,
                                 {under.r + (over.r - under.r) * coverage, under.g + (over.g - under.g) * coverage,
                                  under.b + (over.b - under.b) * coverage, 1});
            }
    }
}

TEST(TextPictureTest, ABlockOfTextIsCrispAndWhole) {
    const glm::ivec2 size{640, 360};
    Texture picture(size.x, size.y, {0.11f, 0.13f, 0.17f, 1});
    TextGenerator generator;
    struct Block {
        const char* family;
        const char* text;
        int fontSize;
        TextAnchor anchor;
        glm::vec2 extents;
        glm::vec2 origin;  // of the pivot, pixels from the lower left
    };
    const Block blocks[] = {
        {"League Spartan", "CHECKPOINT 3/12", 44, TextAnchor::UpperLeft, {600, 60}, {20, 290}},
        {"Inter",
         "Ride the <b>canyon</b> before sunset. <color=#ff8a2b>Hot orange</color> marks the main action; "
         "<i>italic</i> and <B>BOLD</B> tags work in any case, and a <size=28>bigger</size> word too. "
         "Wrapping keeps every glyph whole: AVATAR, Wavy, jumpy, quiz.",
         20,
         TextAnchor::UpperLeft,
         {600, 150},
         {20, 165}},
        // Shaped and in visual order, as right-to-left text reaches the generator.
        {"Inter",
         "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3 \uFEE1\uFEFC\uFEE0\uFEB3",
         26,
         TextAnchor::MiddleRight,
         {600, 50},
         {20, 30}},
    };
    for (const Block& b : blocks) {
        TextGenerationSettings s;
        s.font = Handle<Font>(Font::Get(b.family));
        s.fontSize = b.fontSize;
        s.textAnchor = b.anchor;
        s.generationExtents = b.extents;
        // With the pivot at the lower left, positions run from 0 to the extents, so the bounds
        // below compare directly and the origin only shifts the block.
        s.pivot = {0, 0};
        s.color = {0.93f, 0.94f, 0.96f, 1};
        ASSERT_TRUE(generator.Populate(b.text, s));
        // Taken after Populate, so that the atlas's size and texels belong to the uvs just
        // generated.
        const Texture& atlas = s.font->texture();
        for (std::size_t q = 0; q < generator.verts().size(); q += 4) {
            const TextVertex& tl = generator.verts()[q];
            const TextVertex& br = generator.verts()[q + 2];
            // Whole pixels, one texel each, inside the block.
            EXPECT_EQ(tl.position.x, std::floor(tl.position.x));
            EXPECT_EQ(tl.position.y, std::floor(tl.position.y));
            EXPECT_NEAR(br.position.x - tl.position.x, (br.uv.x - tl.uv.x) * static_cast<float>(atlas.width()), 1e-3);
            // A little slack on each side, since a glyph may reach slightly past its line's box.
            EXPECT_GE(tl.position.x, -2);
            EXPECT_LE(br.position.x, b.extents.x + 2);
            EXPECT_GE(br.position.y, -1);
            EXPECT_LE(tl.position.y, b.extents.y + 1);
        }
        Composite(generator, atlas, picture, b.origin);
    }
    // The generator still holds the last block: 5 and 4 letters, with a space between that has no
    // quad.
    EXPECT_GE(generator.vertexCount(), 4 * 9);  // the Arabic line is drawn
    std::filesystem::create_directories("build/shots");
    EXPECT_TRUE(ImageFile::SavePng(picture, "build/shots/text_block.png"));
    Font::Reset();
    ObjectStore::Reset();
}

}  // namespace
}  // namespace mv8k::engine
