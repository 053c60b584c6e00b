#pragma once

#include <memory>

#include "app/db/db_item_reference.h"
#include "app/features/asset_feature.h"

namespace mv8k::race {

// The race package's feature: adds the race components in the order each one finds those before it.
class RaceFeature : public app::AssetFeature {
public:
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
