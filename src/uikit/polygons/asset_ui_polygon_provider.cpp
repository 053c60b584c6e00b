/*
 * Supplies polygon geometry, slice bounds and UVs from an asset held by handle. Each getter
 * resolves the handle again, so it reads the asset's current data. While the handle resolves to
 * nothing, the lists are empty, the bounds are 100 by 100 and the slice bounds are 0.
 */
#include "uikit/polygons/asset_ui_polygon_provider.h"

#include "engine/core/type_builder.h"

namespace mv8k::uikit {

void UIPolygonAsset::Describe(engine::TypeBuilder<UIPolygonAsset>& type) {
    type.Field("originalBounds", &UIPolygonAsset::originalBounds)
        .Field("leftSlicedBound", &UIPolygonAsset::leftSlicedBound)
        .Field("rightSlicedBound", &UIPolygonAsset::rightSlicedBound)
        .Field("topSlicedBound", &UIPolygonAsset::topSlicedBound)
        .Field("bottomSlicedBound", &UIPolygonAsset::bottomSlicedBound);
}

void UIPolygonAssetReferenceInfo::Describe(engine::TypeBuilder<UIPolygonAssetReferenceInfo>& type) {
    type.Field("polygonAsset", &UIPolygonAssetReferenceInfo::polygonAsset);
}

void AssetUIPolygonProvider::SetPolygonAsset(engine::Handle<UIPolygonAsset> asset) {
    // Compares the assets the handles resolve to, so setting the same one again causes no refresh.
    // Two handles that resolve to nothing count as equal.
    if (asset.TryGet() == _source.TryGet()) return;
    _source = std::move(asset);
    // Must follow the assignment, so that a renderer reading back during the refresh sees the new
    // asset.
    RefreshRenderer();
}

std::vector<glm::vec3> AssetUIPolygonProvider::vertices() const {
    if (const UIPolygonAsset* asset = _source.TryGet()) return ToVector3(asset->verticles);
    return {};
}

std::vector<Triangle> AssetUIPolygonProvider::triangles() const {
    if (const UIPolygonAsset* asset = _source.TryGet()) return asset->triangles;
    return {};
}

glm::vec2 AssetUIPolygonProvider::originalBounds() const {
    const UIPolygonAsset* asset = _source.TryGet();
    return asset ? asset->originalBounds : glm::vec2(100, 100);
}

float AssetUIPolygonProvider::leftSlicedBound() const {
    const UIPolygonAsset* asset = _source.TryGet();
    return asset ? asset->leftSlicedBound : 0;
}
float AssetUIPolygonProvider::rightSlicedBound() const {
    const UIPolygonAsset* asset = _source.TryGet();
    return asset ? asset->rightSlicedBound : 0;
}
float AssetUIPolygonProvider::topSlicedBound() const {
    const UIPolygonAsset* asset = _source.TryGet();
    return asset ? asset->topSlicedBound : 0;
}
float AssetUIPolygonProvider::bottomSlicedBound() const {
    const UIPolygonAsset* asset = _source.TryGet();
    return asset ? asset->bottomSlicedBound : 0;
}

glm::vec2 AssetUIPolygonProvider::GetUV(int index) const {
    const UIPolygonAsset* asset = _source.TryGet();
    // The negative test has to come before the cast, which would turn -1 into a huge index.
    if (!asset || index < 0) return {0, 0};
    const auto i = static_cast<std::size_t>(index);
    // Custom UVs are used as stored, without uvOffset; an index past the end of their list gives
    // (0, 0).
    if (useCustomUV) return i < asset->customUV.size() ? asset->customUV[i] : glm::vec2(0, 0);
    // Past the last vertex there is no point to derive a UV from, so just the offset is left.
    if (i >= asset->verticles.size()) return uvOffset;
    return UIPolygonUtils::CalculateDefaultUV(asset->verticles[i], asset->originalBounds) + uvOffset;
}

void AssetUIPolygonProvider::Describe(engine::TypeBuilder<AssetUIPolygonProvider>& type) {
    // The asset is registered as a property so that a write goes through SetPolygonAsset and its
    // refresh. The other two are plain fields, and writing them doesn't call RefreshRenderer here.
    type.Base<UIPolygonProviderBase>()
        .Property("polygonAsset", &AssetUIPolygonProvider::polygonAsset, &AssetUIPolygonProvider::SetPolygonAsset)
        .Field("_uvOffset", &AssetUIPolygonProvider::uvOffset)
        .Field("_useCustomUV", &AssetUIPolygonProvider::useCustomUV);
}

}  // namespace mv8k::uikit
