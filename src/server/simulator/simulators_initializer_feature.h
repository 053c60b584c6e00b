#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/features/asset_feature.h"
#include "server/requests/server_request_middleware.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::server {

// Registers the simulator middlewares of the enabled provider records, in their order, for as long as its
// package stands; it removes exactly those, the last first.
class SimulatorsInitializerFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<SimulatorsInitializerFeature>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    std::vector<int32_t> _middlewares;
};

}  // namespace mv8k::server
