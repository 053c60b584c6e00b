/*
 * Sets up frame updates while the feature is constructed: first the manager component, then the
 * frame rate on the engine's shared loop.
 */
#include "app/loop/core_feature.h"

#include <memory>

#include "app/loop/engine_loop_manager.h"
#include "engine/core/type_builder.h"
#include "engine/scene/engine_loop.h"

namespace mv8k::app {

void CoreFeature::OnConstruct() {
    AddComponent(std::make_shared<EngineLoopManager>());
    engine::EngineLoop::Instance().targetFrameRate = targetFrameRate;
}

void CoreFeature::Describe(engine::TypeBuilder<CoreFeature>& type) {
    type.Base<AssetFeature>();
}

}  // namespace mv8k::app
