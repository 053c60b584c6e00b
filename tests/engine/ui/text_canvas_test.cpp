/*
 * Lays out three labels in a vertical group on a panel, renders them through the canvas at half
 * scale and checks the result at three levels: the generators' lines and sizes, the panel's
 * height, and the pixels read back. Layout must have run in a frame before sizes or meshes mean
 * anything, so each change is followed by a frame before its checks. The last part switches the
 * canvas to scale 1 and expects the glyphs to be remade.
 */
#include <filesystem>

#include "engine/render/image_file.h"
#include "engine/render/render_texture.h"
#include "engine/render/window.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_linear_group.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text.h"
#include "ui_fixture.h"

namespace mv8k::engine {
namespace {

// Texts in a vertical group on a panel, drawn through the canvas into a window at half the layout's size.
class TextCanvasTest : public UiPictureTest {
protected:
    Text& Label(RectTransform& parent, std::string_view family, int size, std::string text) {
        auto& label = Node("label", &parent, {10, 10}).sceneObject().AddComponent<Text>();
        label.SetFontFamily(std::string(family));
        label.SetFontSize(size);
        label.SetText(std::move(text));
        return label;
    }
};

TEST_F(TextCanvasTest, LabelsInAGroupAreLaidOutAndDrawnAtTheCanvasScale) {
    Image& panel = Box("panel", nullptr, {1000, 10}, {0, 0}, {0.16f, 0.19f, 0.24f, 0.94f});
    RectTransform& rect = Rt(panel);
    auto& group = rect.sceneObject().AddComponent<VerticalLayoutGroup>();
    group.SetPadding({40, 40, 30, 30});
    group.SetSpacing(12);
    group.SetChildForceExpandHeight(false);
    rect.sceneObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Text& heading = Label(rect, Font::headingFamily, 72, "BEST TIME 01:23.45");
    Text& body =
        Label(rect, Font::textFamily, 36,
              "Each screen has <b>one obvious next step</b> and a way back. "
              "<color=#ff7319>Hot orange</color> for the main action, <color=#4dcc66>green</color> for gains.");
    body.SetLineSpacing(1.1f);
    Text& fitted = Label(rect, Font::textFamily, 36, "Best fit shrinks a long label to its box");
    fitted.SetResizeTextForBestFit(true);
    fitted.SetResizeTextMinSize(12);
    fitted.SetResizeTextMaxSize(80);
    // The box height is fixed at 60 here, not taken from the text, so best fit has a height to
    // fill and the sum below can use 60 as it stands.
    fitted.sceneObject().AddComponent<LayoutElement>().SetPreferredHeight(60);
    Frame();

    EXPECT_FLOAT_EQ(_canvas->scaleFactor(), 0.5f);
    // Glyphs are made at the pixels shown: 72 units at half scale are 36 pixels.
    EXPECT_NEAR(heading.cachedTextGenerator().lines()[0].height, 36 * 1.2f, 36 * 0.3f);
    EXPECT_EQ(body.cachedTextGenerator().lineCount(), 2);
    // Best fit searches from 12 to 80 and may go above the label's own size of 36.
    EXPECT_GT(fitted.cachedTextGenerator().fontSizeUsedForBestFit(), 36);
    // Top padding, three labels with two gaps of 12 between them, bottom padding. The side
    // paddings of 40 narrow the text but add no height.
    const float height = 30 + heading.preferredHeight() + 12 + body.preferredHeight() + 12 + 60 + 30;
    EXPECT_NEAR(rect.rect().height, height, 0.5f);
    EXPECT_GT(body.mesh().currentVertCount(), 4 * 60);

    _camera->targetTexture = &ObjectStore::Instance().New<RenderTexture>(960, 540);
    RenderPipeline::Instance().Render();
    // The canvas is drawn by its own call into the camera's target; the pixels are read back only
    // after both passes.
    CanvasRenderer::Instance().Render(_camera->targetTexture.TryGet());
    Texture& picture = _camera->targetTexture->ReadPixels(ObjectStore::Instance().New<Texture>());
    std::filesystem::create_directories("build/shots");
    EXPECT_TRUE(ImageFile::SavePng(picture, "build/shots/text_canvas.png"));
    // Light glyph pixels on the dark panel.
    int light = 0;
    for (int y = 0; y < 540; ++y)
        for (int x = 0; x < 960; ++x) light += picture.GetPixel(x, y).r > 0.8f ? 1 : 0;
    EXPECT_GT(light, 2000);

    // At full size the glyphs are made again, twice as many pixels high.
    const int before = heading.cachedTextGenerator().lines()[0].height;
    auto* scaler = _canvas->sceneObject().GetComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 1;
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(_canvas->scaleFactor(), 1.0f);
    // A whole number can be up to 1 off, and doubling doubles that: 43.6 kept as 43 gives 86
    // against 87.2, hence the tolerance of 2.
    EXPECT_NEAR(heading.cachedTextGenerator().lines()[0].height, before * 2, 2);
}

}  // namespace
}  // namespace mv8k::engine
