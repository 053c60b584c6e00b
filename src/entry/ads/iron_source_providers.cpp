/*
 * Translates the ad network's events into the start and finish of a watch. The rewarded provider
 * passes a show straight on and lets the events decide the result. The interstitial provider goes
 * through AdLoader, which owns the retries, the cooldown and the ready flag and reports each
 * outcome through adLoaded. A show request that finds no ad sets _showOnLoad and is completed by
 * that report.
 */
#include "entry/ads/iron_source_providers.h"

#include "engine/core/time/clock.h"
#include "engine/core/type_builder.h"
#include "entry/ads/iron_source_runtime.h"

namespace mv8k::entry {

using meta::AdsWatchResultCode;

IronSourceRewardedAdsProvider::IronSourceRewardedAdsProvider(std::shared_ptr<IIronSourceRewardedApi> api)
    : _api(api ? std::move(api) : std::make_shared<RuntimeIronSourceRewardedApi>()) {}

void IronSourceRewardedAdsProvider::OnConstruct() {
    _subscriptions += _api->adStarted.Subscribe([this] { StartWatch(); });
    _subscriptions += _api->adShowFailed.Subscribe(
        [this](const IronSourceError& error) { FinishWatch(AdsWatchResultCode::Failed, error.description); });
    _subscriptions +=
        _api->adRewarded.Subscribe([this](const std::string&) { FinishWatch(AdsWatchResultCode::Succeed); });
    // A close that follows a reward arrives here too, so the result relies on the API raising the
    // reward first.
    _subscriptions += _api->adClosed.Subscribe([this] { FinishWatch(AdsWatchResultCode::Canceled); });
}

void IronSourceRewardedAdsProvider::OnDeconstruct() {
    _subscriptions.Clear();
    AdsProviderBase::OnDeconstruct();
}

void IronSourceRewardedAdsProvider::Describe(engine::TypeBuilder<IronSourceRewardedAdsProvider>& type) {
    type.Base<meta::AdsProviderBase>();
}

void IronSourceInterstitialAdsProvider::AdLoader::Construct() {
    _subscriptions += api->adReadyEvent.Subscribe([this] { OnReady(); });
    _subscriptions += api->adLoadFailedEvent.Subscribe([this](const IronSourceError& error) { OnLoadFailed(error); });
}

void IronSourceInterstitialAdsProvider::AdLoader::Deconstruct() {
    _subscriptions.Clear();
}

void IronSourceInterstitialAdsProvider::AdLoader::Preload() {
    // A load already under way will report through adLoaded, so a second request just waits for
    // it.
    if (_isLoading) return;
    const double sinceError = (engine::Clock::Current().utcNow() - _lastErrorAt).totalSeconds();
    // With a cooldown of 120 s, a request 90 s after the failure is refused and one at 120 s loads
    // again. A refusal still raises adLoaded, so a waiting show ends, and it leaves the error time
    // alone, so the pause does not grow.
    if (_hasError && sinceError < minCooldownAfterError) return FinishLoad(false, "Not available right now");
    _loadAttempts = 0;
    // The state is set before Load because the API may answer inside that call; set afterwards,
    // _isLoading would stay true and block later loads.
    _isLoading = true;
    _hasError = false;
    api->Load();
}

void IronSourceInterstitialAdsProvider::AdLoader::OnReady() {
    FinishLoad(api->IsReady(), {});
}

void IronSourceInterstitialAdsProvider::AdLoader::OnLoadFailed(const IronSourceError& error) {
    // With maxAttempts 3, the first two failures load again and the third is reported; with 1, the
    // first failure is final.
    if (++_loadAttempts < maxAttempts) return api->Load();
    _lastErrorAt = engine::Clock::Current().utcNow();
    _hasError = true;
    FinishLoad(false, error.description);
}

void IronSourceInterstitialAdsProvider::AdLoader::FinishLoad(bool ready, const std::string& error) {
    _isLoading = false;
    _loadAttempts = 0;
    _isReady = ready;
    adLoaded(ready, error);
}

IronSourceInterstitialAdsProvider::IronSourceInterstitialAdsProvider(std::shared_ptr<IIronSourceInterstitialApi> api)
    : _api(api ? std::move(api) : std::make_shared<RuntimeIronSourceInterstitialApi>()) {}

void IronSourceInterstitialAdsProvider::OnConstruct() {
    // The loader is made here rather than in the constructor so that limits set on the provider in
    // between still count.
    _adLoader = std::make_shared<AdLoader>();
    _adLoader->api = _api;
    _adLoader->maxAttempts = maxLoadTries;
    _adLoader->minCooldownAfterError = minCooldownAfterError;
    _adLoader->Construct();
    _subscriptions +=
        _adLoader->adLoaded.Subscribe([this](bool ready, const std::string& error) { OnAdLoaded(ready, error); });
    _subscriptions += _api->adClosedEvent.Subscribe([this] {
        // The next ad is requested before the watch is reported; its arrival shows nothing unless
        // another ShowAds is waiting.
        _adLoader->Preload();
        FinishWatch(AdsWatchResultCode::Succeed);
    });
    // A show that fails ends the watch with the network's error rather than leaving it open for good.
    _subscriptions += _api->adShowFailedEvent.Subscribe(
        [this](const IronSourceError& error) { FinishWatch(AdsWatchResultCode::Failed, error.description); });
}

void IronSourceInterstitialAdsProvider::OnDeconstruct() {
    // Unsubscribing comes first, since the close handler uses _adLoader.
    _subscriptions.Clear();
    if (_adLoader) _adLoader->Deconstruct();
    _adLoader = nullptr;
    AdsProviderBase::OnDeconstruct();
}

void IronSourceInterstitialAdsProvider::ShowAds(const std::string&) {
    if (_adLoader->isReady()) return Show();
    // Set before Preload, which can report its result before it returns.
    _showOnLoad = true;
    _adLoader->Preload();
}

void IronSourceInterstitialAdsProvider::OnAdLoaded(bool ready, const std::string& error) {
    if (!_showOnLoad) return;
    _showOnLoad = false;
    if (!ready) return FinishWatch(AdsWatchResultCode::Failed, error.empty() ? "Ad not ready on ready event" : error);
    Show();
}

void IronSourceInterstitialAdsProvider::Show() {
    StartWatch();
    _api->Show(contextData().placementId);
}

void IronSourceInterstitialAdsProvider::Describe(engine::TypeBuilder<IronSourceInterstitialAdsProvider>& type) {
    type.Base<meta::AdsProviderBase>();
}

}  // namespace mv8k::entry
