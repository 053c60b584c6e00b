#pragma once

#include "engine/core/handle.h"
#include "uikit/polygons/ui_polygon_asset.h"
#include "uikit/polygons/ui_polygon_provider.h"

namespace mv8k::uikit {

// Draws the polygon of a polygon asset; disabled while no asset is set.
class AssetUIPolygonProvider : public UIPolygonProviderBase {
public:
    const engine::Handle<UIPolygonAsset>& polygonAsset() const { return _source; }
    // Another asset refreshes the renderer; the same one does nothing.
    void SetPolygonAsset(engine::Handle<UIPolygonAsset> asset);

    std::vector<glm::vec3> vertices() const override;
    std::vector<Triangle> triangles() const override;
    bool isProviderEnabled() const override { return _source.TryGet() != nullptr; }
    glm::vec2 originalBounds() const override;
    float leftSlicedBound() const override;
    float rightSlicedBound() const override;
    float topSlicedBound() const override;
    float bottomSlicedBound() const override;
    std::vector<glm::vec3> outerCircuit() const override { return vertices(); }
    glm::vec2 GetUV(int index) const override;
    void Calculate() override {}

    glm::vec2 uvOffset{0, 0};
    bool useCustomUV = false;

    static void Describe(engine::TypeBuilder<AssetUIPolygonProvider>& type);

private:
    engine::Handle<UIPolygonAsset> _source;
};

}  // namespace mv8k::uikit
