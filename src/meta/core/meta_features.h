#pragma once

#include "app/features/asset_feature.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// Registers the bucket "meta" for the life of the meta package.
class RuntimeMetaFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<RuntimeMetaFeature>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;
};

// The meta package's own frame loop, delayed events and resolver of failed requests.
class MetaInitializerFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<MetaInitializerFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::meta
