#pragma once

#include <memory>
#include <string>

#include "app/components/app_component.h"
#include "app/events/game_event_handler.h"
#include "engine/core/event.h"
#include "foundation/jobs/async_job.h"
#include "meta/ads/ads_types.h"
#include "meta/core/meta_events.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

class BuildManager;

// Watches ads on the active API (a network's, once its glue sets one) or the default one, with the loading
// screen over the wait and a toast for a watch that did not succeed. Tells the networks who plays at the
// first login and preloads interstitial ads at every login when the build information enables them.
class AdsManager : public app::AppComponent, public app::IGameEventHandler<LoginGameEventData> {
public:
    // One watch: the loading screen from its start to its outcome, which is its result.
    class AdsWatchJobBase : public foundation::AsyncJob<AdsWatchResultCode> {
    public:
        std::shared_ptr<IAdsApi> api;
        AdWatchRequest watchRequest;

    protected:
        bool StartJob() override;
        virtual void ShowAds(IAdsApi& api, const AdWatchRequest& request, AdsWatchCallback callback) = 0;
        virtual std::string GetAdsType() const = 0;

    private:
        void OnResult(AdsWatchResultCode code);
    };
    class RewardedAdsWatchJob final : public AdsWatchJobBase {
    protected:
        void ShowAds(IAdsApi& api, const AdWatchRequest& request, AdsWatchCallback callback) override {
            api.WatchRewardedAds(request, std::move(callback));
        }
        std::string GetAdsType() const override { return AdsType::Rewarded; }
    };
    class InterstitialAdsWatchJob final : public AdsWatchJobBase {
    protected:
        void ShowAds(IAdsApi& api, const AdWatchRequest& request, AdsWatchCallback callback) override {
            api.WatchInterstitialAds(request, std::move(callback));
        }
        std::string GetAdsType() const override { return AdsType::Interstitial; }
    };

    void WatchRewardedAds(const AdWatchRequest& request, AdsWatchCallback callback);
    void WatchInterstitialAds(const AdWatchRequest& request, AdsWatchCallback callback);

    std::shared_ptr<IAdsApi> GetApi() const { return _activeAdsApi ? _activeAdsApi : _defaultAdsApi; }
    void SetApi(std::shared_ptr<IAdsApi> api) { _activeAdsApi = std::move(api); }

    void HandleEvent(const LoginGameEventData& eventData) override;

    static void Describe(engine::TypeBuilder<AdsManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void Watch(std::shared_ptr<AdsWatchJobBase> job, const AdWatchRequest& request, AdsWatchCallback callback);

    std::shared_ptr<IAdsApi> _defaultAdsApi;
    std::shared_ptr<IAdsApi> _activeAdsApi;
    std::shared_ptr<BuildManager> _buildManager;
    bool _providersInitialized = false;
    engine::Subscriptions _gameEvents;
};

}  // namespace mv8k::meta
