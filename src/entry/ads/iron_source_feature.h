#pragma once

#include <string>

#include "app/app_events/application_handlers.h"
#include "app/components/app_component.h"
#include "app/features/asset_feature.h"
#include "meta/ads/ads_types.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::entry {

// Starts the ad network at the first login and tells it when the application pauses.
class IronSourceManager : public app::AppComponent,
                          public meta::IAdProviderInitializer,
                          public app::IApplicationPauseHandler {
public:
    std::string appKey;

    void Initialize(const meta::AdProviderInitParams& params) override;
    void OnApplicationPause(bool paused) override;

    static void Describe(engine::TypeBuilder<IronSourceManager>& type);
};

// The ad network's rewarded and interstitial ads as the game's ads API; after the ads feature.
class IronSourceFeature : public app::AssetFeature {
public:
    std::string _appKey;  // the network's key of this game; none by default

    static void Describe(engine::TypeBuilder<IronSourceFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::entry
