/*
 * Runs the feature's hooks through FeatureConstruction, handing it the node stored earlier by
 * SetNode.
 */
#include "app/features/asset_feature.h"

namespace mv8k::app {

void AssetFeature::Construct() {
    _construction.Construct(_node, [this] { OnConstruct(); });
}

void AssetFeature::Deconstruct() {
    _construction.Deconstruct([this] { OnDeconstruct(); });
}

}  // namespace mv8k::app
