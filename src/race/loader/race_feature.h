#pragma once

#include <memory>

#include "app/db/db_item_reference.h"
#include "app/features/asset_feature.h"

namespace mv8k::uikit {
struct SfxScheme;
}

namespace mv8k::race {

// The race package's feature: adds the race components in the order each one finds those before it.
class RaceFeature : public app::AssetFeature {
public:
    // The level objects' sound schemes, handed to the race sound manager.
    std::shared_ptr<uikit::SfxScheme> checkpointSfxScheme;
    std::shared_ptr<uikit::SfxScheme> piroSfxScheme;
    std::shared_ptr<uikit::SfxScheme> breakableSfxScheme;
    std::shared_ptr<uikit::SfxScheme> mineSfxScheme;
    std::shared_ptr<uikit::SfxScheme> waterSfxScheme;

    static void Describe(engine::TypeBuilder<RaceFeature>& type);

protected:
    void OnConstruct() override;
};

// Adds the race scene loader to a package that outlives scene changes.
class RaceLoaderFeature : public app::AssetFeature {
public:
    app::DBItemReference racePackage;

    static void Describe(engine::TypeBuilder<RaceLoaderFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::race
