/*
 * Runs the behaviour's hooks through FeatureConstruction, as AssetFeature does, and describes the
 * class to the engine's type system with SceneBehaviour as its base.
 */
#include "app/features/scene_behaviour_feature.h"

#include "engine/core/type_builder.h"

namespace mv8k::app {

void SceneBehaviourFeature::Construct() {
    _construction.Construct(_node, [this] { OnConstruct(); });
}

void SceneBehaviourFeature::Deconstruct() {
    _construction.Deconstruct([this] { OnDeconstruct(); });
}

void SceneBehaviourFeature::Describe(engine::TypeBuilder<SceneBehaviourFeature>& type) {
    type.Base<engine::SceneBehaviour>();
}

}  // namespace mv8k::app
