/*
 * Turns a string, a font and style settings into the quads of a UI graphic, and reports preferred
 * sizes to the layout. Setters mark vertices and layout dirty; OnPopulateMesh later has the
 * generator lay the text out in pixels and scales the result to units. Measuring uses a second
 * generator, so asking for a size leaves the drawn result alone. While enabled, the text listens
 * to its font's atlas and draws again when texture coordinates change.
 */
#include "engine/ui/text/text.h"

#include "engine/core/type_builder.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace mv8k::engine {

Text::Text() = default;

void Text::SetText(std::string value) {
    if (_text == value) return;
    _text = std::move(value);
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetFont(Handle<Font> font) {
    if (_font == font) return;
    _font = std::move(font);
    FollowFont();
    SetAllDirty();
}

void Text::SetFontFamily(const std::string& family) {
    SetFont(family.empty() ? Handle<Font>() : Handle<Font>(Font::Get(family)));
}

// Stays above 0, even without a canvas, because callers divide by it.
float Text::pixelsPerUnit() const {
    const Canvas* c = canvas();
    return c && c->scaleFactor() > 0 ? c->scaleFactor() : 1.0f;
}

TextGenerationSettings Text::GetGenerationSettings(glm::vec2 extents) const {
    TextGenerationSettings s;
    s.font = _font;
    s.color = _color;
    s.fontSize = _fontSize;
    s.lineSpacing = _lineSpacing;
    s.richText = _richText;
    s.scaleFactor = pixelsPerUnit();
    s.fontStyle = _fontStyle;
    s.textAnchor = _alignment;
    s.resizeTextForBestFit = _bestFit;
    s.resizeTextMinSize = _bestFitMin;
    s.resizeTextMaxSize = _bestFitMax;
    s.horizontalOverflow = _horizontalOverflow;
    s.verticalOverflow = _verticalOverflow;
    s.generationExtents = extents;
    s.pivot = rectTransform().pivot();
    return s;
}

const Texture* Text::mainTexture() const {
    if (!_font) return nullptr;
    return &const_cast<Font&>(*_font).texture();
}

// The generator answers in pixels: 300 at scale 2 is 150 units. The extents can be zero because
// this width is measured without wrapping.
float Text::preferredWidth() const {
    return _layoutGenerator.GetPreferredWidth(_text, GetGenerationSettings({0, 0})) / pixelsPerUnit();
}

float Text::preferredHeight() const {
    // Wrapping follows the rectangle's current width, so that width must be settled before the
    // height is asked.
    const TextGenerationSettings s = GetGenerationSettings({rectTransform().rect().width, 0});
    return _layoutGenerator.GetPreferredHeight(_text, s) / pixelsPerUnit();
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
    mesh.Clear();
    if (!_font) return;
    _disableFontTextureRebuiltCallback = true;
    // Clears the flag on each way out, the early return below included; left set, it would make
    // this text ignore later atlas changes.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_disableFontTextureRebuiltCallback};
    const TextGenerationSettings s = GetGenerationSettings(rectTransform().rect().size());
    _drawnScale = s.scaleFactor;
    const uint64_t generation = _font->atlasGeneration();
    _generator.PopulateWithErrors(_text, s, &sceneObject());
    // Glyphs added late may have moved the earlier ones in a grown atlas; now all are in place.
    if (_font->atlasGeneration() != generation) _generator.PopulateWithErrors(_text, s, &sceneObject());
    const auto verts = _generator.verts();
    if (verts.empty()) return;
    const float unitsPerPixel = 1.0f / s.scaleFactor;
    // One shift, taken from the first vertex, moves the whole text onto the pixel grid; rounding
    // vertices singly could alter glyph sizes and spacing.
    const glm::vec2 first = glm::vec2(verts[0].position) * unitsPerPixel;
    const glm::vec2 rounding = PixelAdjustPoint(first) - first;
    UIVertex quad[4];
    // Runs of glyphs share a colour: each is converted once.
    Color last = verts[0].color;
    Color32 converted = Color32::From(last);
    for (std::size_t i = 0; i < verts.size(); ++i) {
        // The generator writes four vertices per quad, so index 7 fills slot 3 and sends off the
        // second quad.
        UIVertex& v = quad[i & 3];
        v = UIVertex::simpleVert;
        v.position = glm::vec3(glm::vec2(verts[i].position) * unitsPerPixel + rounding, 0);
        if (!(verts[i].color == last)) {
            last = verts[i].color;
            converted = Color32::From(last);
        }
        v.color = converted;
        v.uv0 = {verts[i].uv, 0, 0};
        if ((i & 3) == 3) mesh.AddUIVertexQuad(quad);
    }
}

void Text::OnLateUpdate() {
    if (_font && _drawnScale > 0 && pixelsPerUnit() != _drawnScale) {
        // Zero marks the redraw as already requested, so later frames don't request it again
        // before OnPopulateMesh stores the new scale.
        _drawnScale = 0;
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void Text::FollowFont() {
    // The old subscription ends first, so a replaced font no longer reaches this text. A disabled
    // text stays unsubscribed until OnEnabled calls this again.
    _fontSubscription = {};
    if (_font && isActiveAndEnabled())
        _fontSubscription = _font->textureRebuilt.Subscribe(*this, [this] { FontTextureChanged(); });
}

void Text::FontTextureChanged() {
    if (_disableFontTextureRebuiltCallback || !isActiveAndEnabled()) return;
    // In the middle of a graphics rebuild the geometry is remade at once; otherwise it is marked
    // for a later one.
    if (CanvasUpdateRegistry::Instance().IsRebuildingGraphics())
        UpdateGeometry();
    else
        SetVerticesDirty();
}

void Text::OnEnabled() {
    LayoutRebuilder::Listen();
    MaskableGraphic::OnEnabled();
    FollowFont();
}

void Text::OnDisabled() {
    _fontSubscription = {};
    MaskableGraphic::OnDisabled();
}

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<MaskableGraphic>()
        .Property("text", &Text::text, &Text::SetText)
        .Property("font", &Text::fontFamily, &Text::SetFontFamily)
        .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Property("fontStyle", &Text::fontStyle, &Text::SetFontStyle)
        .Property("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
        .Property("supportRichText", &Text::supportRichText, &Text::SetSupportRichText)
        .Property("alignment", &Text::alignment, &Text::SetAlignment)
        .Property("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow)
        .Property("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow)
        .Property("resizeTextForBestFit", &Text::resizeTextForBestFit, &Text::SetResizeTextForBestFit)
        .Property("resizeTextMinSize", &Text::resizeTextMinSize, &Text::SetResizeTextMinSize)
        .Property("resizeTextMaxSize", &Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize);
}

}  // namespace mv8k::engine
