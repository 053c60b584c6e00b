#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "binding/delegates/binding_record.h"
#include "engine/ui/graphic.h"

namespace mv8k::uikit {

// Draws shifted, recoloured copies of the graphic's whole mesh beneath it, one per outline unit; the first
// unit lies lowest and the unshifted mesh on top.
class BaseOutline : public engine::BaseMeshEffect {
public:
    struct OutlineUnit : binding::BindingRecord {
        engine::Color color;
        glm::vec2 offset{0};  // local units
        static void Describe(engine::TypeBuilder<OutlineUnit>& type);
    };

    bool useGraphicAlpha() const { return _useGraphicAlpha; }
    // Rebuilds the graphic, even when unchanged.
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(engine::VertexHelper& mesh) override;

    static void Describe(engine::TypeBuilder<BaseOutline>& type);

protected:
    // The units to draw, in drawing order, into `units` (empty on entry).
    virtual void GetOutlineUnits(std::vector<OutlineUnit>& units) = 0;
    void ApplyShadow(std::vector<engine::UIVertex>& vertices, engine::Color32 color, int start, int end, float x,
                     float y) const {
        ApplyShadowZeroAlloc(vertices, color, start, end, x, y);
    }
    // Appends vertices start..end-1 again and turns the originals into the shifted, recoloured copy.
    void ApplyShadowZeroAlloc(std::vector<engine::UIVertex>& vertices, engine::Color32 color, int start, int end,
                              float x, float y) const;

private:
    bool _useGraphicAlpha = true;
    std::vector<OutlineUnit> _units;
};

// Outline units from a designer-made list.
class CustomOutline : public BaseOutline {
public:
    std::vector<OutlineUnit> outlineUnits;

    static void Describe(engine::TypeBuilder<CustomOutline>& type);

protected:
    void GetOutlineUnits(std::vector<OutlineUnit>& units) override {
        units.insert(units.end(), outlineUnits.begin(), outlineUnits.end());
    }
};

// Rings of outline samples round the mesh, then a row of drop shadows above them.
class OutlineAndShadow : public BaseOutline {
public:
    engine::Color outlineColor{0, 0, 0, 0.5f};
    float outlineSize = 1;
    int outlinePasses = 1;
    int outlineQaulity = 4;      // samples per ring
    float baseOutlineAngle = 0;  // degrees
    engine::Color shadowColor{0, 0, 0, 0.5f};
    glm::vec2 startShadowOffset{-1, -1};
    glm::vec2 endShadowOffset{1, -1};
    int shadowPasses = 1;

    static void Describe(engine::TypeBuilder<OutlineAndShadow>& type);

protected:
    void GetOutlineUnits(std::vector<OutlineUnit>& units) override;
};

}  // namespace mv8k::uikit
