#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/text/text.h"
#include "engine/ui/vertex_helper.h"

namespace mv8k::uikit {

// A filter in front of an advanced text: a component on the same object. It may read and set `isRtl`.
class IAdvancedTextFilter {
public:
    virtual ~IAdvancedTextFilter() = default;
    virtual bool filterEnabled() const = 0;
    virtual std::string FilterText(const std::string& text, bool& isRtl) = 0;
};

// The interface text with a chain of filters in front of it. A text the filters changed, or a right-to-left
// one, is drawn from the filter output; right-to-left lines are drawn in reverse vertical order.
class AdvancedText : public engine::Text {
public:
    struct LineRenderData {
        int startIndex = 0;  // first vertex of the line
        int endIndex = 0;    // the vertex after the line's last
        float deltaY = 0;    // vertical shift, generator pixels
    };
    // Scratch data of one draw, cleared after it.
    struct RenderData {
        std::array<engine::UIVertex, 4> tempVertices{};
        std::vector<LineRenderData> lines;
        engine::TextGenerator* textGenerator = nullptr;
        std::span<const engine::TextVertex> vertices;
        float unitsPerPixel = 0;
        glm::vec2 roundingOffset{0};
        engine::VertexHelper* toFill = nullptr;
        std::u32string text;
        int vertexCount = 0;
        void Clear();
    };

    void SetText(std::string value) override { UpdateText(std::move(value)); }
    void UpdateText(std::string source);
    void UpdateCurrentText();
    void UpdateTextFilters();
    std::string FilterText(const std::string& text, bool& isRtl);

    const std::string& filteredText() const { return _filteredText; }
    bool rtl() const { return _rtl; }
    bool isCustomText() const { return _isCustomText; }

    static int GetVertexCount(int start, int end, std::u32string_view text);

    static void Describe(engine::TypeBuilder<AdvancedText>& type);

protected:
    void OnEnabled() override;
    void OnPopulateMesh(engine::VertexHelper& mesh) override;

private:
    void CustomDraw(engine::VertexHelper& toFill);
    bool PrepareRenderData(const std::string& text, RenderData& data, engine::VertexHelper& toFill);
    engine::TextGenerator& PrepareTextGenerator(const std::string& text);
    void DrawCustomTextMesh(RenderData& data, bool isRtl);
    void InitializeLines(RenderData& data, bool swapLines);
    void DrawLineMesh(const LineRenderData& line, RenderData& data);

    std::vector<IAdvancedTextFilter*> _textFilters;
    std::string _filteredText;
    bool _rtl = false;
    bool _isCustomText = false;
    RenderData _renderData;
};

}  // namespace mv8k::uikit
