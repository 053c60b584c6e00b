#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_generator.h"

namespace mv8k::engine {

// A graphic of text: the generator's quads in the font's atlas, drawn at the canvas's scale so that glyphs are
// made at the pixel size they show. Its preferred sizes are what the text needs (width unwrapped, height
// wrapped in its own width).
class Text : public MaskableGraphic, public ILayoutElement {
public:
    Text();

    const std::string& text() const { return _text; }
    virtual void SetText(std::string value);
    const Handle<Font>& font() const { return _font; }
    void SetFont(Handle<Font> font);
    // The family of the font, or empty; setting it looks the family up.
    std::string fontFamily() const { return _font ? _font->family() : std::string(); }
    void SetFontFamily(const std::string& family);

    int fontSize() const { return _fontSize; }
    void SetFontSize(int value) { Set(_fontSize, std::clamp(value, 0, 1000)); }
    FontStyle fontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle value) { Set(_fontStyle, value); }
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float value) { Set(_lineSpacing, value); }
    bool supportRichText() const { return _richText; }
    void SetSupportRichText(bool value) { Set(_richText, value); }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor value) { Set(_alignment, value); }
    HorizontalWrapMode horizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode value) { Set(_horizontalOverflow, value); }
    VerticalWrapMode verticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode value) { Set(_verticalOverflow, value); }
    bool resizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool value) { Set(_bestFit, value); }
    int resizeTextMinSize() const { return _bestFitMin; }
    void SetResizeTextMinSize(int value) { Set(_bestFitMin, std::clamp(value, 0, 1000)); }
    int resizeTextMaxSize() const { return _bestFitMax; }
    void SetResizeTextMaxSize(int value) { Set(_bestFitMax, std::clamp(value, 0, 1000)); }

    // The generator of the last drawing, and one for the layout's measurements.
    TextGenerator& cachedTextGenerator() { return _generator; }
    TextGenerator& cachedTextGeneratorForLayout() { return _layoutGenerator; }
    // The settings for a rectangle of `extents` units.
    TextGenerationSettings GetGenerationSettings(glm::vec2 extents) const;
    // Pixels per unit: the canvas's scale factor.
    float pixelsPerUnit() const;

    const Texture* mainTexture() const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

    static void Describe(TypeBuilder<Text>& type);

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;
    void OnEnabled() override;
    void OnDisabled() override;
    // A canvas that changed its scale makes the glyphs again at the new pixel size.
    void OnLateUpdate() override;
    // The atlas changed under the glyphs drawn: draw again, unless this text is the one drawing now.
    void FontTextureChanged();

    // Set while this text fills its generator, so that the atlas growing under it is not taken as a change.
    bool _disableFontTextureRebuiltCallback = false;

private:
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
        SetLayoutDirty();
    }
    void FollowFont();

    std::string _text;
    Handle<Font> _font;
    int _fontSize = 14;
    FontStyle _fontStyle = FontStyle::Normal;
    float _lineSpacing = 1;
    bool _richText = true;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    bool _bestFit = false;
    int _bestFitMin = 10, _bestFitMax = 40;
    TextGenerator _generator;
    float _drawnScale = 0;  // pixels per unit of the last drawing
    mutable TextGenerator _layoutGenerator;
    Subscription _fontSubscription;
};

}  // namespace mv8k::engine
