#pragma once

#include "app/features/asset_feature.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::server {

// Switches the server link on: the settings in force, the middleware chain and the request queue.
class ServerInitializerFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<ServerInitializerFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::server
