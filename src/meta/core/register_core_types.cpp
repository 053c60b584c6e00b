/*
 * Registers the two core meta features and the rarity record by type, each under its own class
 * name.
 */
#include "meta/core/meta_features.h"
#include "meta/core/rarity_info.h"
#include "meta/register_feature_types.h"

namespace mv8k::meta {

void RegisterCoreTypes() {
    using namespace registration;
    Add<RuntimeMetaFeature>("RuntimeMetaFeature");
    Add<MetaInitializerFeature>("MetaInitializerFeature");
    Add<RarityInfo>("RarityInfo");
}

}  // namespace mv8k::meta
