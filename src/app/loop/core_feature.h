#pragma once

#include "app/features/asset_feature.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::app {

// The core package's frame loop: adds its EngineLoopManager first and sets the target frame rate to 60 per
// second. A feature that brings more core services derives from it and adds them after this one's.
class CoreFeature : public AssetFeature {
public:
    static constexpr int targetFrameRate = 60;  // frames per second

    static void Describe(engine::TypeBuilder<CoreFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::app
