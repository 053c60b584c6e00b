#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/components/app_component.h"
#include "foundation/jobs/async_job.h"
#include "meta/core/game_api.h"
#include "server/data/buckets/data_observer.h"
#include "server/data/commands/price_data.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::modes {

class IRaceMetaApi : public meta::IGameApi {
public:
    // "claimBonus" on the bonus action; the granted bonus comes back in the reply's buckets.
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> ActivateBonus(const std::string& actionId) = 0;
};

class ServerRaceMetaApi : public server::ServerApiBase, public IRaceMetaApi {
public:
    std::shared_ptr<foundation::IAsyncJob<bool>> ActivateBonus(const std::string& actionId) override;
    static void Describe(engine::TypeBuilder<ServerRaceMetaApi>& type);
};

// What every race mode shares of the meta game: the bonus claim and the default race price (one energy).
class RaceMetaManager : public app::AppComponent {
public:
    const std::shared_ptr<server::IPriceData>& defaultRacePrice() const { return _defaultRacePrice; }
    // The callback (when set) gets whether the claim succeeded.
    void ActivateBonus(const std::string& actionId, std::function<void(bool)> callback);

    static void Describe(engine::TypeBuilder<RaceMetaManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override { _api = nullptr; }

private:
    std::shared_ptr<server::IPriceData> _defaultRacePrice;
    std::shared_ptr<IRaceMetaApi> _api;
};

}  // namespace mv8k::modes
