/*
 * Runs each ad watch as a job that shows the loading screen, reports the request as a game event,
 * hands over to the ads API and turns the outcome into a toast and a callback. The two public
 * watch methods differ only in the job they create and share Watch. Login events drive the rest:
 * network initialization once, interstitial preloading each time it is enabled.
 */
#include "meta/ads/ads_manager.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_text_utils.h"
#include "app/events/ads_game_event_data.h"
#include "app/events/game_events_registry.h"
#include "app/features/app_node.h"
#include "engine/core/type_builder.h"
#include "forms/screens/ui_helper_utils.h"
#include "foundation/jobs/async_job_utils.h"
#include "meta/actions/common_screens.h"
#include "meta/build/build_manager.h"

namespace mv8k::meta {
namespace {

// Returns null for Succeed, which OnResult takes as "show no toast".
const char* ToastText(AdsWatchResultCode code) {
    switch (code) {
        case AdsWatchResultCode::Failed: return AdsTextMap::AD_FAILED;
        case AdsWatchResultCode::NotAvailable: return AdsTextMap::AD_NOT_AVAILABLE;
        case AdsWatchResultCode::Canceled: return AdsTextMap::AD_CANCELED;
        case AdsWatchResultCode::Succeed: break;
    }
    return nullptr;
}

}  // namespace

bool AdsManager::AdsWatchJobBase::StartJob() {
    forms::UIHelperUtils::ShowLoadingScreen();
    // The request event goes out before ShowAds, because an API may answer within that call and
    // its events must come after this one.
    const std::string adType = GetAdsType();
    app::GameEventsRegistry::Invoke(
        app::AdRequestedGameEventData{{}, {watchRequest.placementId, adType, watchRequest.source}});
    ShowAds(*api, watchRequest, Guard([this](AdsWatchResultCode code) { OnResult(code); }));
    return true;
}

void AdsManager::AdsWatchJobBase::OnResult(AdsWatchResultCode code) {
    // Only the first outcome counts; a later one would hide a loading screen that may belong to
    // another watch.
    if (done()) return;
    forms::UIHelperUtils::HideLoadingScreen();
    if (code == AdsWatchResultCode::NotAvailable)
        app::GameEventsRegistry::Invoke(app::AdFailedToLoadGameEventData{
            {}, {watchRequest.placementId, GetAdsType(), watchRequest.source}, "Not available"});
    if (const char* text = ToastText(code)) CommonScreens::ShowShortMessageToast(app::DBTextUtils::Localize(text));
    // Completes last, so the loading screen is already gone when the caller's callback runs and
    // may open screens of its own.
    OnCompleted(code);
}

void AdsManager::OnConstruct() {
    // Looked up once; an API given to SetApi takes precedence over it in GetApi.
    _defaultAdsApi = node()->GetComponent<IAdsApi>();
    _buildManager = node()->GetComponent<BuildManager>();
    _gameEvents += app::GameEventsRegistry::Subscribe<LoginGameEventData>(*this);
}

void AdsManager::OnDeconstruct() {
    _gameEvents.Clear();
    _buildManager = nullptr;
    _activeAdsApi = nullptr;
    _defaultAdsApi = nullptr;
}

void AdsManager::WatchRewardedAds(const AdWatchRequest& request, AdsWatchCallback callback) {
    Watch(std::make_shared<RewardedAdsWatchJob>(), request, std::move(callback));
}

void AdsManager::WatchInterstitialAds(const AdWatchRequest& request, AdsWatchCallback callback) {
    Watch(std::make_shared<InterstitialAdsWatchJob>(), request, std::move(callback));
}

void AdsManager::Watch(std::shared_ptr<AdsWatchJobBase> job, const AdWatchRequest& request, AdsWatchCallback callback) {
    // The API is fixed per watch: a later SetApi affects the next watch, not this one. StartJob
    // dereferences it, so it must not be null.
    job->api = GetApi();
    engine::Check(job->api != nullptr, "No ads API to watch with");
    job->watchRequest = request;
    // Nobody keeps the job after this method, so it has to dispose of itself.
    job->SetAutoDispose(true);
    foundation::AsyncJobUtils::Start(job, [callback = std::move(callback)](AdsWatchResultCode code) {
        if (callback) callback(code);
    });
}

void AdsManager::HandleEvent(const LoginGameEventData& eventData) {
    const bool interstitialEnabled = _buildManager && _buildManager->interstitialAdEnabled;
    if (!_providersInitialized) {
        // Set before the loop and not reset in this class, so a second login, even with another
        // user, does not initialize the networks again.
        _providersInitialized = true;
        const AdProviderInitParams params{eventData.loginResult.userId, interstitialEnabled};
        for (const auto& initializer : app::AppComponentRegistry::GetAll<IAdProviderInitializer>())
            initializer->Initialize(params);
    }
    // Comes after the initializers, so on the first login a network has its parameters before it
    // is asked to preload.
    if (interstitialEnabled)
        if (auto api = GetApi()) api->PreloadInterstitialAds();
}

void AdsManager::Describe(engine::TypeBuilder<AdsManager>& type) {
    type.Base<app::AppComponent>();
}

}  // namespace mv8k::meta
