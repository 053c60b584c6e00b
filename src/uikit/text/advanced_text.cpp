/*
 * Passes text through the enabled filters on its object and draws the filtered form, while the
 * base class keeps the source text. UpdateText stores the filtered string and the right-to-left
 * flag, and OnPopulateMesh uses them to choose between the base drawing and CustomDraw. CustomDraw
 * lays out the filtered text and copies its vertices to the mesh line by line. Filters are
 * gathered on enabling and in UpdateCurrentText, so a filter switched on or off later needs the
 * latter call.
 */
#include "uikit/text/advanced_text.h"

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/font.h"
#include "foundation/utils/string_utils.h"
#include "uikit/text/rtl_shaping.h"

namespace mv8k::uikit {

using engine::UIVertex;
using engine::VertexHelper;

// The generator and mesh pointers are borrowed for a single draw and must not be kept beyond it.
void AdvancedText::RenderData::Clear() {
    textGenerator = nullptr;
    vertices = {};
    toFill = nullptr;
    text.clear();
    unitsPerPixel = 0;
    roundingOffset = {0, 0};
    vertexCount = 0;
    lines.clear();
    tempVertices.fill(UIVertex{});
}

void AdvancedText::OnEnabled() {
    Text::OnEnabled();
    UpdateTextFilters();
}

// The flag starts false for every text: a filter that was disabled must not leave plain text drawn as
// right-to-left.
void AdvancedText::UpdateText(std::string source) {
    const bool previousRtl = _rtl;
    const std::string previous = _filteredText;
    bool rtl = false;
    _filteredText = FilterText(source, rtl);
    _rtl = rtl;
    _isCustomText = source != _filteredText;
    // A filter can change the result while the source stays the same, so the filtered values are
    // compared here.
    if (_rtl != previousRtl || _filteredText != previous) {
        SetVerticesDirty();
        SetLayoutDirty();
    }
    // Comes last because the move empties source, which is still compared above.
    Text::SetText(std::move(source));
}

void AdvancedText::UpdateCurrentText() {
    UpdateTextFilters();
    UpdateText(text());
}

void AdvancedText::UpdateTextFilters() {
    _textFilters.clear();
    std::vector<IAdvancedTextFilter*> all;
    sceneObject().GetComponents(all);
    for (IAdvancedTextFilter* filter : all)
        if (filter->filterEnabled()) _textFilters.push_back(filter);
}

// Each filter receives the output of the one before it, so their order matters, and all share one
// isRtl flag.
std::string AdvancedText::FilterText(const std::string& text, bool& isRtl) {
    std::string result = text;
    for (IAdvancedTextFilter* filter : _textFilters) result = filter->FilterText(result, isRtl);
    return result;
}

void AdvancedText::OnPopulateMesh(VertexHelper& mesh) {
    if (_rtl || _isCustomText)
        CustomDraw(mesh);
    else
        Text::OnPopulateMesh(mesh);
}

void AdvancedText::CustomDraw(VertexHelper& toFill) {
    // The destructor runs on every way out, including a failed preparation, so neither the render
    // data nor the callback flag stays set after a draw.
    struct Done {
        AdvancedText& owner;
        ~Done() {
            owner._renderData.Clear();
            owner._disableFontTextureRebuiltCallback = false;
        }
    } done{*this};
    if (!PrepareRenderData(_filteredText, _renderData, toFill)) return;
    DrawCustomTextMesh(_renderData, _rtl);
}

bool AdvancedText::PrepareRenderData(const std::string& text, RenderData& data, VertexHelper& toFill) {
    if (!font()) {
        toFill.Clear();
        return false;
    }
    // Set before the generator is filled, since that can change the font atlas.
    _disableFontTextureRebuiltCallback = true;
    engine::TextGenerator& generator = PrepareTextGenerator(text);
    // The first vertex is read below, so an empty result has to leave here, with the mesh cleared.
    if (generator.vertexCount() <= 0) {
        toFill.Clear();
        return false;
    }
    data.unitsPerPixel = 1.0f / pixelsPerUnit();
    const glm::vec2 p = glm::vec2(generator.verts()[0].position) * data.unitsPerPixel;
    // The shift that puts the first vertex on its adjusted point: 10.3 adjusted to 10 gives -0.3.
    // Every vertex gets the same shift, which keeps the glyph spacing.
    data.roundingOffset = PixelAdjustPoint(p) - p;
    toFill.Clear();
    data.toFill = &toFill;
    data.text = RtlShaping::ToCodePoints(text);
    data.vertexCount = generator.vertexCount();
    data.textGenerator = &generator;
    data.vertices = generator.verts();
    return true;
}

engine::TextGenerator& AdvancedText::PrepareTextGenerator(const std::string& text) {
    engine::TextGenerator& generator = cachedTextGenerator();
    const engine::TextGenerationSettings settings = GetGenerationSettings(rectTransform().rect().size());
    const uint64_t generation = font()->atlasGeneration();
    generator.PopulateWithErrors(text, settings, &sceneObject());
    // Glyphs added late may have moved the earlier ones in a grown atlas.
    if (font()->atlasGeneration() != generation) generator.PopulateWithErrors(text, settings, &sceneObject());
    return generator;
}

void AdvancedText::DrawCustomTextMesh(RenderData& data, bool isRtl) {
    InitializeLines(data, isRtl);
    for (const LineRenderData& line : data.lines) DrawLineMesh(line, data);
}

// Counts four vertices for each character that is not whitespace, with end exclusive: "ab c" gives
// 12. The sum must agree with the quads the generator emits, or later lines would start at the
// wrong vertex.
int AdvancedText::GetVertexCount(int start, int end, std::u32string_view text) {
    if (start >= end) return 0;
    int count = 0;
    for (int i = std::max(start, 0); i < end && i < static_cast<int>(text.size()); ++i)
        if (!foundation::StringUtils::IsWhitespace(text[static_cast<std::size_t>(i)])) count += 4;
    return count;
}

// Gives each line a run of vertices that begins where the previous one ended. With swapLines, line
// i moves to the height of its mirror line: tops 0, -20 and -40 give shifts of -40, 0 and +40, so
// the last line is drawn at the top.
void AdvancedText::InitializeLines(RenderData& data, bool swapLines) {
    const auto lines = data.textGenerator->lines();
    const int n = static_cast<int>(lines.size());
    if (n == 0) return;
    const int characters = data.textGenerator->characterCount();
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const int start = lines[static_cast<std::size_t>(i)].startCharIdx;
        const int end = i + 1 < n ? lines[static_cast<std::size_t>(i + 1)].startCharIdx : characters - 1;
        const int k = GetVertexCount(start, end, data.text);
        const float deltaY =
            swapLines ? lines[static_cast<std::size_t>(n - 1 - i)].topY - lines[static_cast<std::size_t>(i)].topY : 0;
        data.lines.push_back({v, v + k, deltaY});
        v += k;
    }
}

void AdvancedText::DrawLineMesh(const LineRenderData& line, RenderData& data) {
    // The second bound keeps the index inside the generator's vertices if the character count came
    // out higher.
    for (int j = std::max(line.startIndex, 0); j < line.endIndex && j < data.vertexCount; ++j) {
        const engine::TextVertex& source = data.vertices[static_cast<std::size_t>(j)];
        UIVertex& v = data.tempVertices[static_cast<std::size_t>(j % 4)];
        v = UIVertex::simpleVert;
        const glm::vec3 position{source.position.x, source.position.y + line.deltaY, source.position.z};
        // The line shift is added before scaling because line tops and vertex positions share the
        // generator's units.
        v.position = position * data.unitsPerPixel + glm::vec3(data.roundingOffset, 0);
        v.color = engine::Color32::From(source.color);
        v.uv0 = {source.uv, 0, 0};
        // Line runs start at multiples of four, so remainder 3 is always the last corner of a
        // quad. A run cut short before it emits nothing for that glyph.
        if (j % 4 == 3) {
            const UIVertex quad[4] = {data.tempVertices[0], data.tempVertices[1], data.tempVertices[2],
                                      data.tempVertices[3]};
            data.toFill->AddUIVertexQuad(quad);
        }
    }
}

void AdvancedText::Describe(engine::TypeBuilder<AdvancedText>& type) {
    type.Base<engine::Text>();
}

}  // namespace mv8k::uikit
