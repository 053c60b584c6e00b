#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/graphic.h"

namespace mv8k::uikit {

// Repeats the graphic's whole mesh, shrunk into one cell, in a grid over its rect, and cuts the copies at
// the rect's edges. Exact for axis-aligned quads whose texture coordinates run with position.
class TiledEffect : public engine::BaseMeshEffect {
public:
    static constexpr int MaxVertices = 65000;

    // The working state of one rebuild.
    struct PopulateMeshProcess {
        std::vector<engine::UIVertex> original;
        std::vector<engine::UIVertex> result;
        glm::vec2 totalSize{0}, cellSize{0}, spacing{0}, offset{0}, pivot{0}, uvSize{0};
        int cols = 0, rows = 0;
        bool held = false;

        void Initialize(const engine::VertexHelper& mesh);
        void SetOffset(glm::vec2 rawOffset);
        void CalculateColumns();
        void CalculateRows();
        void ApplyResult(engine::VertexHelper& mesh) const;
        void Clear();
    };

    glm::vec2 cellSize() const { return _cellSize; }
    void SetCellSize(glm::vec2 value);
    glm::vec2 spacing() const { return _spacing; }
    void SetSpacing(glm::vec2 value);
    glm::vec2 offset() const { return _offset; }
    void SetOffset(glm::vec2 value);
    // Tiles placed by the last rebuild.
    int tiles() const { return _tiles; }

    void ModifyMesh(engine::VertexHelper& mesh) override;
    static bool PlaceTile(int x, int y, PopulateMeshProcess& process);

    static void Describe(engine::TypeBuilder<TiledEffect>& type);

protected:
    void OnDestroyed() override { _process.Clear(); }

private:
    void ValidateTileSettings();
    void Changed();

    glm::vec2 _cellSize{100, 100};
    glm::vec2 _spacing{0, 0};
    glm::vec2 _offset{0, 0};
    int _tiles = 0;
    PopulateMeshProcess _process;
};

}  // namespace mv8k::uikit
