#pragma once

#include <memory>

#include "app/components/app_component.h"
#include "app/features/asset_feature.h"

namespace mv8k::uikit {
struct SfxScheme;
}

namespace mv8k::vehicles {

// The two sound schemes of bikes: the engine's and the body's hits.
class VehicleSoundManager : public app::AppComponent {
public:
    std::shared_ptr<uikit::SfxScheme> engineSfxScheme;
    std::shared_ptr<uikit::SfxScheme> bodySfxScheme;

    static void Describe(engine::TypeBuilder<VehicleSoundManager>& type);
};

// Adds the VehicleSoundManager with the schemes written in content.
class VehiclesFeature : public app::AssetFeature {
public:
    std::shared_ptr<uikit::SfxScheme> _engineSfxScheme;
    std::shared_ptr<uikit::SfxScheme> _bodySfxScheme;

    static void Describe(engine::TypeBuilder<VehiclesFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::vehicles
