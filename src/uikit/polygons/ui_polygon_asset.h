#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/engine_object.h"
#include "engine/core/handle.h"
#include "uikit/polygons/triangle.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::uikit {

// A polygon authored as data: vertices in bounds space, their triangles, the bounds, the slice bands and
// optional texture coordinates (one per vertex).
class UIPolygonAsset : public engine::EngineObject {
public:
    std::vector<glm::vec2> verticles;
    std::vector<Triangle> triangles;
    glm::vec2 originalBounds{100, 100};
    float leftSlicedBound = 0;
    float rightSlicedBound = 0;
    float topSlicedBound = 0;
    float bottomSlicedBound = 0;
    std::vector<glm::vec2> customUV;

    static void Describe(engine::TypeBuilder<UIPolygonAsset>& type);
};

// A named reference to a polygon asset.
class UIPolygonAssetReferenceInfo : public engine::EngineObject {
public:
    engine::Handle<UIPolygonAsset> polygonAsset;

    static void Describe(engine::TypeBuilder<UIPolygonAssetReferenceInfo>& type);
};

}  // namespace mv8k::uikit
