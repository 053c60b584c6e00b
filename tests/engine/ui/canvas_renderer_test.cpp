#include "engine/ui/canvas_renderer.h"

#include <cmath>
#include <filesystem>

#include "engine/render/image_file.h"
#include "engine/render/internal/gl.h"
#include "engine/render/render_texture.h"
#include "engine/render/window.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

namespace mv8k::engine {
namespace {

constexpr Color slate{0.16f, 0.19f, 0.24f, 0.94f};
constexpr Color slateLight{0.27f, 0.31f, 0.38f, 1};
constexpr Color orange{1.0f, 0.45f, 0.1f, 1};
constexpr Color green{0.3f, 0.8f, 0.4f, 1};

// Drawn into a 960x540 window: the overlay canvas scales its 1920x1080 layout by one half.
class CanvasRendererTest : public UiPictureTest {
protected:
    // A white square whose corners are rounded by `radius` pixels of transparency: the panel and button shape.
    Sprite& RoundedSprite(int size = 48, int radius = 16) {
        auto& texture = ObjectStore::Instance().New<Texture>(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float cx = std::clamp(static_cast<float>(x) + 0.5f, float(radius), float(size - radius));
                const float cy = std::clamp(static_cast<float>(y) + 0.5f, float(radius), float(size - radius));
                const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
                texture.SetPixel(x, y, {1, 1, 1, std::clamp(static_cast<float>(radius) - d + 0.5f, 0.0f, 1.0f)});
            }
        texture.Apply();
        const auto r = static_cast<float>(radius);
        return Sprite::Create(texture, {r, r, r, r});
    }
    Image& Rounded(std::string name, RectTransform* parent, glm::vec2 size, glm::vec2 position, Color color) {
        Image& image = Box(std::move(name), parent, size, position, color);
        image.SetSprite(_rounded ? _rounded : (_rounded = &RoundedSprite()));
        image.SetType(Image::Type::Sliced);
        return image;
    }
    Texture& Draw() {
        _camera->targetTexture = &_target;
        RenderPipeline::Instance().Render();
        CanvasRenderer::Instance().Render(&_target);
        return _target.ReadPixels(ObjectStore::Instance().New<Texture>());
    }
    static void Save(const Texture& picture, const char* name) {
        std::filesystem::create_directories("build/shots");
        ImageFile::SavePng(picture, std::string("build/shots/") + name);
    }
    static float Distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

    Sprite* _rounded = nullptr;
    RenderTexture& _target = ObjectStore::Instance().New<RenderTexture>(960, 540);
};

TEST_F(CanvasRendererTest, APanelWithButtonsOverTheScene) {
    Image& panel = Rounded("panel", nullptr, {900, 620}, {0, 0}, slate);
    RectTransform& body = Rt(panel);
    Rounded("title", &body, {820, 90}, {0, 240}, slateLight);
    std::vector<Button*> buttons;
    const Color colours[] = {slateLight, orange, slateLight};
    for (int i = 0; i < 3; ++i) {
        Image& image =
            Rounded("button" + std::to_string(i), &body, {240, 100}, {-270.0f + 270.0f * i, -220}, colours[i]);
        buttons.push_back(&image.sceneObject().AddComponent<Button>());
    }
    // A progress bar half full, and a toggle that is on.
    Rounded("track", &body, {700, 36}, {0, -90}, {0.1f, 0.12f, 0.15f, 1});
    Image& fill = Box("fill", &body, {668, 20}, {0, -90}, green);
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(Image::FillMethod::Horizontal);
    fill.SetFillAmount(0.5f);
    Image& box = Rounded("toggle", &body, {70, 70}, {-365, 60}, slateLight);
    auto& toggle = box.sceneObject().AddComponent<Toggle>();
    toggle.graphic = &Rounded("check", &Rt(box), {40, 40}, {0, 0}, orange);
    toggle.SetIsOn(true);
    // A list in a masked view, scrolled a little: its rows are cut at the view's edges.
    Image& view = Rounded("view", &body, {560, 180}, {100, 60}, {0.1f, 0.12f, 0.15f, 1});
    view.sceneObject().AddComponent<Mask>();
    RectTransform& list = Node("list", &Rt(view), {520, 400}, {0, 130});
    for (int i = 0; i < 6; ++i)
        Rounded("row" + std::to_string(i), &list, {500, 56}, {0, 165.0f - 66.0f * i}, i % 2 ? slateLight : slate);
    Frame();
    Texture& picture = Draw();
    Save(picture, "ui_panel.png");

    auto at = [&](glm::vec2 canvasPoint) {
        const glm::vec2 p = canvasPoint * _canvas->scaleFactor();
        return picture.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const glm::vec2 centre(960, 540);
    EXPECT_LT(Distance(at(centre + glm::vec2(0, -220)), orange), 0.05f);                     // the main button
    EXPECT_LT(Distance(at(centre + glm::vec2(-200, -90)), green), 0.05f);                    // the filled half
    EXPECT_GT(Distance(at(centre + glm::vec2(200, -90)), green), 0.3f);                      // the empty half
    EXPECT_LT(Distance(at(centre + glm::vec2(-365, 60)), orange), 0.05f);                    // the check mark
    EXPECT_LT(Distance(at({20, 20}), _camera->backgroundColor), 0.02f);                      // the scene around
    EXPECT_LT(Distance(at(centre + glm::vec2(-448, 308)), _camera->backgroundColor), 0.1f);  // a rounded corner
    EXPECT_GT(Distance(at(centre + glm::vec2(-440, 0)), _camera->backgroundColor), 0.3f);    // the panel's edge
    // The rows stop at the mask: above the view the title's colour shows, not a row's.
    EXPECT_LT(Distance(at(centre + glm::vec2(100, 60 + 100)), slate), 0.08f);
    // Batches: consecutive graphics that share the texture and the mask state draw together.
    EXPECT_LT(CanvasRenderer::Instance().stats().drawCalls, CanvasRenderer::Instance().stats().graphics);

    // Pressed, a button gives way: its edge pulls in.
    const glm::vec2 edge = centre + glm::vec2(-270 - 116, -220);
    EXPECT_GT(Distance(at(edge), at(centre + glm::vec2(-270, -290))), 0.1f);
    Input::Instance().MoveMouse(Screen(centre + glm::vec2(-270, -220)));
    Frame();
    Input::Instance().PressMouse(0, Screen(centre + glm::vec2(-270, -220)));
    Frame();
    for (int i = 0; i < 10; ++i) Frame();
    Texture& pressed = Draw();
    Save(pressed, "ui_panel_pressed.png");
    const glm::vec2 p = edge * _canvas->scaleFactor();
    const Color panelColour = at(centre + glm::vec2(-270, -290));
    EXPECT_LT(Distance(pressed.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)), panelColour), 0.02f);
}

TEST_F(CanvasRendererTest, RectMasksClipAndGroupsFade) {
    RectTransform& clip = Node("clip", nullptr, {400, 400}, {0, 0});
    clip.sceneObject().AddComponent<RectMask2D>();
    Box("wide", &clip, {1600, 100}, {0, 0}, {1, 0, 0, 1});
    Image& faded = Box("faded", nullptr, {200, 200}, {-700, 300}, {1, 1, 1, 1});
    faded.sceneObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Frame();
    Texture& picture = Draw();
    Save(picture, "ui_clip.png");
    auto at = [&](glm::vec2 c) { return picture.GetPixel(static_cast<int>(c.x / 2), static_cast<int>(c.y / 2)); };
    EXPECT_LT(Distance(at({960 + 150, 540}), {1, 0, 0, 1}), 0.02f);
    EXPECT_LT(Distance(at({960 + 250, 540}), _camera->backgroundColor), 0.02f);
    const Color half = at({960 - 700, 540 + 300});
    const Color expected{(1 + 0.45f) / 2, (1 + 0.6f) / 2, (1 + 0.75f) / 2, 1};
    EXPECT_LT(Distance(half, expected), 0.05f);
}

// An opaque blank rectangle over the whole screen hides all that is drawn under it: the canvas's graphics before
// it are left out, and the window's cameras may be. Anything less than that hides nothing.
TEST_F(CanvasRendererTest, AnOpaqueCoverOverTheScreenHidesWhatIsUnder) {
    const struct {
        const char* name;
        glm::vec2 size;
        float alpha;
        bool textured, hides;
    } cases[] = {
        {"opaque over the whole screen", {2000, 1200}, 1, false, true},
        {"a screen's width short", {1900, 1200}, 1, false, false},
        {"all but opaque", {2000, 1200}, 0.99f, false, false},
        {"a picture, however opaque", {2000, 1200}, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image& under = Box("under", nullptr, {400, 400}, {0, 0}, {1, 0, 0, 1});
        Image& cover = Box("cover", nullptr, c.size, {0, 0}, {0.2f, 0.4f, 0.6f, c.alpha});
        if (c.textured) cover.SetSprite(_rounded ? _rounded : (_rounded = &RoundedSprite()));
        Frame();
        EXPECT_EQ(CanvasRenderer::Instance().HidesTarget(), c.hides);
        Texture& picture = Draw();
        EXPECT_EQ(CanvasRenderer::Instance().stats().graphics, c.hides ? 1 : 2);
        // What shows at the centre, where the red square lies under the cover.
        const Color centre = picture.GetPixel(480, 270);
        if (c.alpha == 1 && !c.textured) {
            EXPECT_LT(Distance(centre, {0.2f, 0.4f, 0.6f, 1}), 0.01f);
        }
        ObjectStore::Instance().DestroyImmediate(under.sceneObject());
        ObjectStore::Instance().DestroyImmediate(cover.sceneObject());
        Frame();
    }
}

// A picture kept as grey and alpha is drawn as its four-channel twin is, to the byte: at its size and shrunk, where
// the smaller levels are read.
TEST_F(CanvasRendererTest, AGreyPictureDrawsAsItsFourChannelTwin) {
    constexpr int size = 64;
    auto& grey = ObjectStore::Instance().New<Texture>();
    grey.Resize(size, size, TextureFormat::GreyAlpha8);
    auto& twin = ObjectStore::Instance().New<Texture>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Blocks of white and of black, as a glyph atlas has its glyphs and the space between them.
            const float shade = (x / 8 + y / 8) % 3 == 0 ? 0.0f : 1.0f;
            const Color texel{shade, shade, shade, static_cast<float>((x * 7 + y * 13) % 256) / 255.0f};
            grey.SetPixel(x, y, texel);
            twin.SetPixel(x, y, texel);
        }
    grey.Apply();
    twin.Apply();
    EXPECT_EQ(grey.pixels().size(), static_cast<std::size_t>(size * size * 2));
    // Saved as a picture and read back, it reads as its twin does; a picture read into it takes four channels.
    Save(grey, "ui_grey_texture.png");
    auto& read = ObjectStore::Instance().New<Texture>();
    read.Resize(1, 1, TextureFormat::GreyAlpha8);
    ASSERT_TRUE(ImageFile::Load("build/shots/ui_grey_texture.png", read));
    EXPECT_EQ(read.format(), TextureFormat::Rgba8);
    // Asked for the fewest channels, a grey picture is read into two and a coloured one into four.
    auto& fewest = ObjectStore::Instance().New<Texture>();
    ASSERT_TRUE(ImageFile::Load("build/shots/ui_grey_texture.png", fewest, ImageFile::Channels::Fewest));
    EXPECT_EQ(fewest.format(), TextureFormat::GreyAlpha8);
    auto& coloured = ObjectStore::Instance().New<Texture>(4, 4, orange);
    Save(coloured, "ui_orange.png");
    ASSERT_TRUE(ImageFile::Load("build/shots/ui_orange.png", coloured, ImageFile::Channels::Fewest));
    EXPECT_EQ(coloured.format(), TextureFormat::Rgba8);
    for (const glm::ivec2 at : {glm::ivec2(5, 9), glm::ivec2(20, 3)})
        for (const Texture* texture : {&grey, &read, &fewest}) {
            EXPECT_LT(Distance(texture->GetPixel(at.x, at.y), twin.GetPixel(at.x, at.y)), 1e-6f);
            EXPECT_FLOAT_EQ(texture->GetPixel(at.x, at.y).a, twin.GetPixel(at.x, at.y).a);
        }
    const struct {
        glm::vec2 size, left, right;
    } placements[] = {{{256, 256}, {-400, 200}, {400, 200}}, {{40, 40}, {-400, -250}, {400, -250}}};
    for (const auto& placed : placements) {
        Box("grey", nullptr, placed.size, placed.left, orange).SetSprite(&Sprite::Create(grey));
        Box("twin", nullptr, placed.size, placed.right, orange).SetSprite(&Sprite::Create(twin));
    }
    Frame();
    Texture& picture = Draw();
    Save(picture, "ui_grey_picture.png");
    int compared = 0;
    for (const auto& placed : placements) {
        const glm::vec2 half = Screen(placed.size) / 2.0f;
        const glm::vec2 left = Screen(placed.left + glm::vec2(960, 540)),
                        right = Screen(placed.right + glm::vec2(960, 540));
        for (int dy = -static_cast<int>(half.y) + 1; dy < static_cast<int>(half.y) - 1; ++dy)
            for (int dx = -static_cast<int>(half.x) + 1; dx < static_cast<int>(half.x) - 1; ++dx) {
                const Color a = picture.GetPixel(static_cast<int>(left.x) + dx, static_cast<int>(left.y) + dy);
                const Color b = picture.GetPixel(static_cast<int>(right.x) + dx, static_cast<int>(right.y) + dy);
                ASSERT_LT(Distance(a, b), 1e-6f) << "at " << dx << ", " << dy << " of a picture " << placed.size.x;
                ++compared;
            }
    }
    EXPECT_GT(compared, 100 * 100);
}

// A picture that is only drawn lets go of its pixels once uploaded; it has no mipmap levels until it is drawn
// smaller than its size, and then draws as a twin that kept its pixels, to the byte: its levels are made from the
// driver's copy. In four channels and in two.
TEST_F(CanvasRendererTest, APictureOnlyDrawnKeepsNoPixelsAndDrawsAsItsTwin) {
    constexpr int size = 64;
    for (const TextureFormat format : {TextureFormat::Rgba8, TextureFormat::GreyAlpha8}) {
        auto& only = ObjectStore::Instance().New<Texture>();
        auto& twin = ObjectStore::Instance().New<Texture>();
        only.readable = false;
        for (Texture* texture : {&only, &twin}) {
            texture->Resize(size, size, format);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    texture->SetPixel(x, y,
                                      {static_cast<float>((x * 5 + y * 3) % 256) / 255.0f,
                                       static_cast<float>((x * 11) % 256) / 255.0f, (x / 4 + y / 4) % 2 ? 1.0f : 0.0f,
                                       static_cast<float>((x * 7 + y * 13) % 256) / 255.0f});
            texture->Apply();
        }
        // At the canvas's scale of one half, 128 units are 64 pixels: one texel to a pixel. 40 units shrink it.
        Image& left = Box("only", nullptr, {128, 128}, {-400, 0}, orange);
        Image& right = Box("twin", nullptr, {128, 128}, {400, 0}, orange);
        left.SetSprite(&Sprite::Create(only));
        right.SetSprite(&Sprite::Create(twin));
        for (const float side : {128.0f, 40.0f}) {
            Rt(left).SetSizeDelta({side, side});
            Rt(right).SetSizeDelta({side, side});
            Frame();
            Texture& picture = Draw();
            EXPECT_TRUE(only.pixels().empty());
            EXPECT_EQ(twin.pixels().size(), static_cast<std::size_t>(size * size * twin.bytesPerPixel()));
            ASSERT_TRUE(only.gpu());
            EXPECT_EQ(only.gpu()->levels, side < 128);
            const int half = static_cast<int>(side / 4);
            const glm::vec2 a = Screen({960 - 400, 540}), b = Screen({960 + 400, 540});
            for (int dy = -half + 1; dy < half - 1; ++dy)
                for (int dx = -half + 1; dx < half - 1; ++dx) {
                    const Color p = picture.GetPixel(static_cast<int>(a.x) + dx, static_cast<int>(a.y) + dy);
                    const Color q = picture.GetPixel(static_cast<int>(b.x) + dx, static_cast<int>(b.y) + dy);
                    ASSERT_LT(Distance(p, q), 1e-6f) << "at " << dx << ", " << dy << " drawn " << side;
                }
        }
        ObjectStore::Instance().DestroyImmediate(left.sceneObject());
        ObjectStore::Instance().DestroyImmediate(right.sceneObject());
    }
}

}  // namespace
}  // namespace mv8k::engine
