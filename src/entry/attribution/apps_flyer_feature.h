#pragma once

#include <memory>
#include <string>

#include "app/components/app_component.h"
#include "app/events/ads_game_event_data.h"
#include "app/features/asset_feature.h"
#include "engine/core/event.h"
#include "meta/core/login_records.h"
#include "meta/core/meta_events.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::entry {

// Starts the attribution at the first login of the run and puts its id into every login as "appsflyerId".
class AppsFlyerLoginHandler final : public app::AppComponent,
                                    public meta::ILoginInputSupplement,
                                    public std::enable_shared_from_this<AppsFlyerLoginHandler> {
public:
    void Supply(meta::LoginInputData& input) override;
    bool isStarted() const { return _isStarted; }

    static void Describe(engine::TypeBuilder<AppsFlyerLoginHandler>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void OnLogin(const meta::LoginGameEventData& event);

    bool _isStarted = false;
    engine::Subscriptions _gameEvents;
};

// One event for each interstitial or rewarded ad watched to its end.
class AppsFlyerAdHandler final : public app::AppComponent, public std::enable_shared_from_this<AppsFlyerAdHandler> {
public:
    static void Describe(engine::TypeBuilder<AppsFlyerAdHandler>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void OnAdFinished(const app::AdFinishedGameEventData& event);

    engine::Subscriptions _gameEvents;
};

// Install attribution: started with the settings' developer key, after the login's base input.
class AppsFlyerFeature : public app::AssetFeature {
public:
    std::string _devKey;  // a setting; none by default

    static void Describe(engine::TypeBuilder<AppsFlyerFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::entry
