/*
 * Keeps the list of sign-in platforms, holds the start-up while they initialise, and connects them
 * to screens. Platforms are added to one shared component; the start-up job, the data source and
 * code lookups all read that list. The job works through a copy of it, one platform at a time, by
 * polling on a timer. Sign-in and sign-out requests from the model pass through helpers that show
 * the loading screen until the platform answers.
 */
#include "meta/social/social_manager.h"

#include <cctype>

#include "app/components/app_component_registry.h"
#include "engine/core/log.h"
#include "engine/core/time/clock.h"
#include "engine/core/type_builder.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/timer_queue.h"
#include "forms/screens/ui_helper_utils.h"
#include "foundation/jobs/async_job_pool.h"

namespace mv8k::meta {
namespace {

constexpr double pollSeconds = 0.001;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Equal sizes are what make b[i] valid for each index of the loop.
    if (a.size() != b.size()) return false;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

void ISocialPlatformManager::Describe(engine::TypeBuilder<ISocialPlatformManager>& type) {
    type.Property("platformCode", &ISocialPlatformManager::GetPlatformCode)
        .Property("isLoggedIn", &ISocialPlatformManager::IsLoggedIn)
        .Property("isInitialized", &ISocialPlatformManager::IsInitialized);
}

void SocialManager::AddPlatformManager(std::shared_ptr<ISocialPlatformManager> manager) {
    platforms.push_back(std::move(manager));
}

std::shared_ptr<ISocialPlatformManager> SocialManager::GetPlatform(const std::string& code) const {
    for (const auto& platform : platforms)
        if (EqualsIgnoringCase(platform->GetPlatformCode(), code)) return platform;
    return nullptr;
}

void SocialManager::Describe(engine::TypeBuilder<SocialManager>& type) {
    type.Base<app::AppComponent>();
}

void SocialManagerFeature::OnConstruct() {
    AddComponent(std::make_shared<SocialManager>());
}

void SocialManagerFeature::Describe(engine::TypeBuilder<SocialManagerFeature>& type) {
    type.Base<app::AssetFeature>();
}

bool SocialManagerAppInit::SocialInitJob::StartJob() {
    _platforms.clear();
    // The job waits on a copy of the list, so a platform added later is not waited for and cannot
    // disturb the index. Without a manager the list stays empty and the first poll completes the
    // job.
    if (auto manager = app::AppComponentRegistry::Get<SocialManager>()) _platforms = manager->platforms;
    _next = 0;
    _waitStartedAt = engine::Clock::Current().realtimeSinceStartup();
    Poll();
    return true;
}

// Moves past each platform that is ready or out of time, and re-arms a timer at the first one that
// must still be waited for. Several platforms can be passed in a single call, and a platform once
// passed is not looked at again.
void SocialManagerAppInit::SocialInitJob::Poll() {
    // The timer that led here has fired, so its id is dropped and OnDispose won't cancel a stale
    // one.
    _timer = 0;
    const double now = engine::Clock::Current().realtimeSinceStartup();
    while (_next < _platforms.size()) {
        const auto& platform = _platforms[_next];
        if (!platform->IsInitialized()) {
            // While the engine quits, the wait ends with neither a new timer nor a completion.
            if (engine::EngineLoop::Instance().isQuitting()) return;
            if (now - _waitStartedAt < maxWaitSeconds) {
                _timer = engine::TimerQueue::Instance().Delay(pollSeconds, Guard([this] { Poll(); }));
                return;
            }
            engine::Log::Warning("Social platform \"{0}\" did not initialise in {1} s; going on without it",
                                 platform->GetPlatformCode(), maxWaitSeconds);
        }
        ++_next;
        // The next platform gets a full allowance of its own. With 10 s each, if the first gives
        // up at 10 s, the second may hold the start-up until 20 s, so three platforms can take
        // about 30 s in the worst case.
        _waitStartedAt = now;
    }
    OnCompleted();
}

void SocialManagerAppInit::SocialInitJob::OnDispose() {
    // The exchange zeroes the id along with the cancel, so a second dispose finds nothing to
    // cancel.
    if (_timer) engine::TimerQueue::Instance().Cancel(std::exchange(_timer, 0));
    _platforms.clear();
    _next = 0;
}

std::shared_ptr<foundation::IAsyncJob<>> SocialManagerAppInit::CreateInitJob() {
    auto job = foundation::AsyncJobPool::Get<SocialInitJob>();
    // Jobs come from a pool and may carry the limit of an earlier use, so it is set each time.
    job->maxWaitSeconds = _maxWaitSeconds;
    return job;
}

void SocialManagerAppInit::Describe(engine::TypeBuilder<SocialManagerAppInit>& type) {
    type.Base<app::IAppInitProvider>().Field("_maxWaitSeconds", &SocialManagerAppInit::_maxWaitSeconds);
}

namespace SocialPlatformUtils {

// The platform must not be null. When already signed in, the callback runs inside this call and no
// loading screen appears.
void LoginRequest(const std::shared_ptr<ISocialPlatformManager>& platform, std::function<void(bool)> callback) {
    if (platform->IsLoggedIn()) {
        if (callback) callback(true);
        return;
    }
    forms::UIHelperUtils::ShowLoadingScreen();
    platform->Login(false, [callback = std::move(callback)](bool success) {
        // The loading screen goes before the callback runs, so whatever the callback opens is not
        // covered by it.
        forms::UIHelperUtils::HideLoadingScreen();
        if (callback) callback(success);
    });
}

void LogoutRequest(const std::shared_ptr<ISocialPlatformManager>& platform, std::function<void(bool)> callback) {
    if (!platform->IsLoggedIn()) {
        if (callback) callback(true);
        return;
    }
    forms::UIHelperUtils::ShowLoadingScreen();
    platform->Logout([callback = std::move(callback)](bool success) {
        forms::UIHelperUtils::HideLoadingScreen();
        if (callback) callback(success);
    });
}

namespace {
void PollFrom(double startedAt, std::function<bool()> condition, double maxSeconds, std::function<void(bool)> done) {
    // The condition is tested before the deadline, so one that holds at a late poll still counts
    // as success. With maxSeconds 0 it gets exactly one test.
    if (condition()) return done(true);
    if (engine::Clock::Current().realtimeSinceStartup() - startedAt >= maxSeconds) return done(false);
    // The original start time is passed on unchanged, which keeps the deadline fixed across polls.
    // The lambda is mutable so that it can move both functions into the next round. No timer id is
    // handed out, so what they capture must stay valid until done is called.
    engine::TimerQueue::Instance().Delay(
        pollSeconds, [startedAt, condition = std::move(condition), maxSeconds, done = std::move(done)]() mutable {
            PollFrom(startedAt, std::move(condition), maxSeconds, std::move(done));
        });
}
}  // namespace

void PollUntil(std::function<bool()> condition, double maxSeconds, std::function<void(bool)> done) {
    PollFrom(engine::Clock::Current().realtimeSinceStartup(), std::move(condition), maxSeconds, std::move(done));
}

}  // namespace SocialPlatformUtils

void DataSourceSocialPlatformFromCode::SetPlatformCode(std::string code) {
    _platformCode = std::move(code);
    Find();
}

void DataSourceSocialPlatformFromCode::OnStart() {
    Find();
}

void DataSourceSocialPlatformFromCode::Find() {
    auto manager = app::AppComponentRegistry::Get<SocialManager>();
    // A missing manager and an unknown code both leave the platform null, which turns the source
    // off. Receivers are told in either case, even if the result is the same as before.
    _platform = manager ? manager->GetPlatform(_platformCode) : nullptr;
    MarkAsChanged();
}

void DataSourceSocialPlatformFromCode::Describe(engine::TypeBuilder<DataSourceSocialPlatformFromCode>& type) {
    using T = DataSourceSocialPlatformFromCode;
    // Writing the property runs the lookup again; the raw field is only read by the next lookup,
    // such as the one in OnStart.
    type.Base<binding::DataSource>()
        .Field("_platformCode", &T::_platformCode)
        .Property("platformCode", &T::platformCode, &T::SetPlatformCode)
        .Property("platform", &T::platform);
}

bool SocialPlatformManagerModel::isLoggedIn() const {
    auto platform = platformManager();
    return platform && platform->IsLoggedIn();
}

void SocialPlatformManagerModel::Login() {
    // With no platform bound, the button does nothing.
    if (auto platform = platformManager()) SocialPlatformUtils::LoginRequest(platform);
}

void SocialPlatformManagerModel::Logout() {
    if (auto platform = platformManager()) SocialPlatformUtils::LogoutRequest(platform);
}

void SocialPlatformManagerModel::Describe(engine::TypeBuilder<SocialPlatformManagerModel>& type) {
    using T = SocialPlatformManagerModel;
    type.Base<forms::ItemModelIChangeable>()
        .Property("isLoggedIn", &T::isLoggedIn)
        .Method("Login", &T::Login)
        .Method("Logout", &T::Logout);
}

}  // namespace mv8k::meta
