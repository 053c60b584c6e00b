/*
 * Rebuilds a graphic's triangles as a grid of shrunken copies whenever its mesh is modified.
 * ModifyMesh drives one rebuild through the shared _process state: the current triangles go into a
 * pooled list, the offset is wrapped, the grid is counted, PlaceTile appends one copy per cell and
 * the result replaces the mesh. The order matters, because both counts read the wrapped offset.
 * The setters only store a value and mark the vertices dirty; limits are applied at the rebuild.
 */
#include "uikit/effects/tiled_effect.h"

#include <cmath>

#include "engine/core/type_builder.h"
#include "engine/ui/rect_transform.h"
#include "foundation/pools/list_pool.h"

namespace mv8k::uikit {

using engine::UIVertex;
using Pool = foundation::ListPool<UIVertex>;

namespace {

// One axis of a tile's point held inside 0..size, its texture coordinate moved by the part cut off.
void ClampToEdge(float& position, float& uv, float size, float cellSize, float uvSize) {
    // With a cell of 100 and a texture span of 1, a point at -30 moves to 0 and its coordinate
    // grows by 0.3, so the visible part keeps its scale. A tile wholly outside collapses onto the
    // edge and has no area.
    if (position < 0) {
        uv -= position / cellSize * uvSize;
        position = 0;
    } else if (position > size) {
        uv -= (position - size) / cellSize * uvSize;
        position = size;
    }
}

}  // namespace

void TiledEffect::PopulateMeshProcess::Initialize(const engine::VertexHelper& mesh) {
    // Lists still held after a ModifyMesh that returned early go back to the pool here.
    Clear();
    original = Pool::Get();
    mesh.GetUIVertexStream(original);
    result = Pool::Get();
    held = true;
    glm::vec2 low(1, 1), high(0, 0);
    for (const UIVertex& v : original) {
        low = glm::min(low, glm::vec2(v.uv0));
        high = glm::max(high, glm::vec2(v.uv0));
    }
    uvSize = high - low;
}

// Wraps the shift to above -step and at most 0, so the grid begins at or before the edge. With a
// step of 150, 30 becomes -120 and -20 stays -20.
void TiledEffect::PopulateMeshProcess::SetOffset(glm::vec2 rawOffset) {
    const glm::vec2 step = cellSize + spacing;
    for (int axis = 0; axis < 2; ++axis) {
        float o = rawOffset[axis] - std::floor(rawOffset[axis] / step[axis]) * step[axis];
        if (o > 0) o -= step[axis];
        offset[axis] = o;
    }
}

namespace {
int CeilToCount(float value) {
    const float c = std::ceil(value);
    // The negated test also turns NaN into 1; the cap below comes before the cast, since
    // converting an out-of-range float to int is undefined.
    if (!(c >= 1)) return 1;
    return c >= static_cast<float>(TiledEffect::MaxVertices) ? TiledEffect::MaxVertices : static_cast<int>(c);
}
}  // namespace

void TiledEffect::PopulateMeshProcess::CalculateColumns() {
    // The part pushed out by the offset needs covering too: width 400, step 100 and offset -30
    // give 4.3, so 5 columns.
    cols = CeilToCount((totalSize.x + std::abs(offset.x)) / (cellSize.x + spacing.x));
}

void TiledEffect::PopulateMeshProcess::CalculateRows() {
    rows = CeilToCount((totalSize.y + std::abs(offset.y)) / (cellSize.y + spacing.y));
}

void TiledEffect::PopulateMeshProcess::ApplyResult(engine::VertexHelper& mesh) const {
    mesh.Clear();
    mesh.AddUIVertexTriangleStream(result);
}

void TiledEffect::PopulateMeshProcess::Clear() {
    // Only lists taken from the pool are returned, and a repeated Clear returns nothing twice.
    if (held) {
        Pool::Release(std::move(original));
        Pool::Release(std::move(result));
    }
    original = {};
    result = {};
    held = false;
    totalSize = cellSize = spacing = offset = pivot = uvSize = glm::vec2(0);
    cols = rows = 0;
}

bool TiledEffect::PlaceTile(int x, int y, PopulateMeshProcess& p) {
    // Tested before any vertex is added, so a tile is placed whole or not at all.
    if (p.original.size() + p.result.size() > static_cast<std::size_t>(MaxVertices)) return false;
    // Adding pivot times cell size turns pivot-relative positions into 0..cell, measured from the
    // rect's lower left, where the edges are simply 0 and size.
    const glm::vec2 origin((p.cellSize.x + p.spacing.x) * static_cast<float>(x) + p.pivot.x * p.cellSize.x,
                           (p.cellSize.y + p.spacing.y) * static_cast<float>(y) + p.pivot.y * p.cellSize.y);
    const glm::vec2 size = p.totalSize;
    for (UIVertex v : p.original) {
        glm::vec2 q =
            origin + glm::vec2(v.position.x / size.x * p.cellSize.x, v.position.y / size.y * p.cellSize.y) + p.offset;
        ClampToEdge(q.x, v.uv0.x, size.x, p.cellSize.x, p.uvSize.x);
        ClampToEdge(q.y, v.uv0.y, size.y, p.cellSize.y, p.uvSize.y);
        v.position = {q.x - p.pivot.x * size.x, q.y - p.pivot.y * size.y, 0};
        p.result.push_back(v);
    }
    return true;
}

// Keeps cell plus spacing at 1 or more, which the later divisions rely on. The cell must be raised
// first: a cell of 20 allows spacing down to -19.
void TiledEffect::ValidateTileSettings() {
    _cellSize = glm::max(_cellSize, glm::vec2(1));
    _spacing = glm::max(glm::vec2(1) - _cellSize, _spacing);
}

void TiledEffect::ModifyMesh(engine::VertexHelper& mesh) {
    if (!enabled()) return;
    ValidateTileSettings();
    _process.Initialize(mesh);
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (!rect) return;
    const glm::vec2 size = rect->rect().size();
    if (std::abs(size.x) < 1e-5f || std::abs(size.y) < 1e-5f) return;  // the mesh stays as built
    _process.totalSize = size;
    _process.cellSize = _cellSize;
    _process.spacing = _spacing;
    _process.pivot = rect->pivot();
    _process.SetOffset(_offset);
    _tiles = 0;
    _process.CalculateColumns();
    _process.CalculateRows();
    for (int x = 0; x < _process.cols; ++x)
        for (int y = 0; y < _process.rows; ++y) {
            // At the vertex limit the tiles placed so far are still shown.
            if (!PlaceTile(x, y, _process)) {
                _process.ApplyResult(mesh);
                _process.Clear();
                return;
            }
            ++_tiles;
        }
    _process.ApplyResult(mesh);
    _process.Clear();
}

void TiledEffect::Changed() {
    if (engine::Graphic* target = graphic()) target->SetVerticesDirty();
}

void TiledEffect::SetCellSize(glm::vec2 value) {
    if (_cellSize == value) return;
    _cellSize = value;
    Changed();
}

void TiledEffect::SetSpacing(glm::vec2 value) {
    if (_spacing == value) return;
    _spacing = value;
    Changed();
}

void TiledEffect::SetOffset(glm::vec2 value) {
    if (_offset == value) return;
    _offset = value;
    Changed();
}

void TiledEffect::Describe(engine::TypeBuilder<TiledEffect>& type) {
    type.Base<engine::BaseMeshEffect>()
        .Property("cellSize", &TiledEffect::cellSize, &TiledEffect::SetCellSize)
        .Property("spacing", &TiledEffect::spacing, &TiledEffect::SetSpacing)
        .Property("offset", &TiledEffect::offset, &TiledEffect::SetOffset);
}

}  // namespace mv8k::uikit
