/*
 * Connects Facebook and Google Play Games sign-in to the game. Each feature builds its manager,
 * swaps in the simulated API if that is chosen, and hands the manager to the social manager. A
 * manager passes Login and Logout to its API object, marks itself changed when the answer comes,
 * and adds its user id to the game's login input. The runtime APIs work over DesktopSignIn and
 * raise their events before calling back; Facebook's manager also sends requests to the game
 * server. Callbacks hold weak pointers, so the managers and APIs must be owned by shared pointers.
 */
#include "entry/social/social_platforms.h"

#include "app/events/game_events_registry.h"
#include "app/features/app_node.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "entry/social/editor_sign_in.h"
#include "foundation/jobs/async_job_utils.h"
#include "server/requests/modern_request_builder.h"
#include "server/simulator/simulated_apis.h"

namespace mv8k::entry {
namespace {

void AddToSocialManager(app::AppNode& node, const std::shared_ptr<meta::ISocialPlatformManager>& platform) {
    auto social = node.GetComponent<meta::SocialManager>();
    engine::Check(social != nullptr, "The social manager's feature comes before the sign-in platforms");
    social->AddPlatformManager(platform);
}

// Creates the custom input only when there is none yet, so both platforms can write to one input:
// facebookId and googlePlayGamesId end up side by side.
void PutLoginInput(meta::LoginInputData& input, const char* key, const std::string& value) {
    if (!input.customInput.json) input.customInput = server::ServerRequestInput::Create();
    input.customInput.json->Set(key, value);
}

// Waits, within bounds, for the platform to report signed out; told true either way.
void AwaitSignedOut(const char* platform, std::function<bool()> loggedIn, std::function<void()> done) {
    // The platform text is kept as a bare pointer until the wait ends, so it must live that long;
    // the callers pass literals.
    meta::SocialPlatformUtils::PollUntil(
        [loggedIn = std::move(loggedIn)] { return !loggedIn(); }, signOutWaitSeconds,
        [platform, done = std::move(done)](bool held) {
            if (!held)
                engine::Log::Warning("{0} still signed in {1} s after the sign-out; counted as signed out", platform,
                                     signOutWaitSeconds);
            done();
        });
}

}  // namespace

void RuntimeFacebookPlatformApi::Initialize(std::function<void()> done) {
    // DesktopSignIn calls back before its own Initialize returns, so the flag is already true
    // again when this method ends.
    _isInitialized = false;
    _sdk.Initialize([weak = weak_from_this(), done = std::move(done)] {
        auto self = weak.lock();
        if (!self) return;
        self->_isInitialized = true;
        if (self->IsLoggedIn()) engine::Log::Info("Facebook user: {0}", self->GetUserId());
        if (done) done();
    });
    engine::Log::Info("Facebook platform initialisation called");
}

void RuntimeFacebookPlatformApi::Login(bool silent, std::function<void(bool)> callback) {
    _sdk.Login(silent);
    // The outcome is read from the account's state, not from what Login returned.
    if (IsLoggedIn()) {
        _success = true;
        engine::Log::Info("Facebook user: {0}", GetUserId());
    } else {
        _success = false;
        _error = "*** Failed to authenticate in Facebook Platform";
        engine::Log::Info("User cancelled login");
    }
    loginEvent(_success, _error);
    if (callback) callback(_success);
}

void RuntimeFacebookPlatformApi::Logout(std::function<void(bool)> callback) {
    _sdk.Logout();
    AwaitSignedOut(
        "Facebook",
        [weak = weak_from_this()] {
            auto self = weak.lock();
            // A released API counts as signed out, which ends the wait.
            return self && self->IsLoggedIn();
        },
        [weak = weak_from_this(), callback = std::move(callback)] {
            if (auto self = weak.lock()) self->logoutEvent();
            if (callback) callback(true);
        });
}

// Only prepares the platform; no sign-in is tried here. The subscription is what sets
// _hasGameLogin, without which SendRequest sends nothing.
void FacebookManager::OnConstruct() {
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &FacebookManager::OnLogin);
    _api->Initialize([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->MarkAsChanged();
    });
}

void FacebookManager::OnDeconstruct() {
    _gameEvents.Clear();
}

// The token is read only after the API reports success. If there is no game login yet, it is
// neither sent nor kept for later; Supply puts the user id into the login input instead.
void FacebookManager::Login(bool silent, std::function<void(bool)> callback) {
    _api->Login(silent, [weak = weak_from_this(), callback = std::move(callback)](bool success) {
        auto self = weak.lock();
        if (self) self->MarkAsChanged();
        if (self && success) self->SendRequest("facebookLogin", "SendFacebookToken", self->_api->GetAccessToken());
        if (callback) callback(success);
    });
}

// The server is told once the API has finished; the empty token makes SendRequest leave
// "facebookToken" out.
void FacebookManager::Logout(std::function<void(bool)> callback) {
    _api->Logout([weak = weak_from_this(), callback = std::move(callback)](bool) {
        if (auto self = weak.lock()) {
            self->MarkAsChanged();
            self->SendRequest("facebookLogout", "SendFacebookLogout", {});
        }
        if (callback) callback(true);
    });
}

void FacebookManager::SendRequest(const std::string& command, const std::string& requestName,
                                  const std::string& token) {
    if (!_hasGameLogin) return;
    auto builder = server::ModernRequestBuilder::Create();
    builder->SetCommand("User", command).SetRequestName(requestName).AddDefaultInput();
    if (!token.empty()) builder->AddInputValue("facebookToken", foundation::JsonValue(token));
    auto job = builder->CreateRequestJobBool();
    // The reply changes nothing here; the job holds itself until then.
    foundation::AsyncJobUtils::Start(job, [job] { job->Dispose(); });
}

void FacebookManager::Supply(meta::LoginInputData& input) {
    // While signed out the input stays untouched, and no custom input is created for it.
    if (IsLoggedIn()) PutLoginInput(input, "facebookId", GetUserId());
}

void FacebookManager::Describe(engine::TypeBuilder<FacebookManager>& type) {
    type.Base<app::AppComponent>().Base<meta::ISocialPlatformManager>();
}

void FacebookFeature::OnConstruct() {
    auto manager = std::make_shared<FacebookManager>();
    // Chosen before AddComponent: the manager's OnConstruct initialises the API it holds at that
    // moment, and one set later would miss that call.
    if (server::SimulatedApis::IsChosen("Facebook sign-in"))
        manager->SetApi(std::make_shared<EditorFacebookPlatformApi>());
    AddComponent(manager);
    AddToSocialManager(*node(), manager);
}

void FacebookFeature::Describe(engine::TypeBuilder<FacebookFeature>& type) {
    type.Base<app::AssetFeature>()
        .Field("_appId", &FacebookFeature::_appId)
        .Field("_clientToken", &FacebookFeature::_clientToken);
}

// Reads the stored account but leaves _isInitialized false; the first Login sets it.
void RuntimeGooglePlayPlatformApi::Initialize() {
    _instance.Initialize({});
}

void RuntimeGooglePlayPlatformApi::Login(bool silent, std::function<void(bool)> callback) {
    const bool success = _instance.Login(silent);
    std::string error;
    if (!success) {
        // A silent attempt without a remembered account is the one a player would have been asked to confirm.
        error = "*** Failed to authenticate in Google Play Games Service with Canceled";
        engine::Log::Info("{0}", error);
    }
    // Set on failure too, and before the event, so a listener that asks finds the platform
    // initialised.
    _isInitialized = true;
    loginEvent(success, error);
    if (callback) callback(success);
}

// The callback is told true even when the wait runs out or the API is gone by then.
void RuntimeGooglePlayPlatformApi::Logout(std::function<void(bool)> callback) {
    _instance.Logout();
    AwaitSignedOut(
        "Google Play Games",
        [weak = weak_from_this()] {
            auto self = weak.lock();
            return self && self->IsLoggedIn();
        },
        [weak = weak_from_this(), callback = std::move(callback)] {
            if (auto self = weak.lock()) self->logoutEvent();
            if (callback) callback(true);
        });
}

void GooglePlayGamesManager::OnConstruct() {
    _api->Initialize();
    // Initialize must come first: it reads the remembered account, without which the runtime API
    // refuses a silent login. With the simulated API and no stored flag, this call puts a question
    // to the developer at start.
    Login(true, [](bool success) {
        engine::Log::Info(success ? "Login successful in Google Play Games manager"
                                  : "Login was not successful in Google Play Games manager");
    });
}

void GooglePlayGamesManager::Login(bool silent, std::function<void(bool)> callback) {
    _api->Login(silent, [weak = weak_from_this(), callback = std::move(callback)](bool success) {
        // Marked on failure too, since a failed attempt can still turn IsInitialized true.
        if (auto self = weak.lock()) self->MarkAsChanged();
        if (callback) callback(success);
    });
}

// No request goes to the game server here, unlike Facebook's sign-out.
void GooglePlayGamesManager::Logout(std::function<void(bool)> callback) {
    _api->Logout([weak = weak_from_this(), callback = std::move(callback)](bool success) {
        if (auto self = weak.lock()) self->MarkAsChanged();
        if (callback) callback(success);
    });
}

void GooglePlayGamesManager::Supply(meta::LoginInputData& input) {
    if (IsLoggedIn()) PutLoginInput(input, "googlePlayGamesId", GetUserId());
}

void GooglePlayGamesManager::Describe(engine::TypeBuilder<GooglePlayGamesManager>& type) {
    type.Base<app::AppComponent>().Base<meta::ISocialPlatformManager>();
}

void GooglePlayGamesFeature::OnConstruct() {
    auto manager = std::make_shared<GooglePlayGamesManager>();
    // The API must be in place before AddComponent, because the manager's OnConstruct signs in
    // through it straight away.
    if (server::SimulatedApis::IsChosen("Google Play Games sign-in"))
        manager->SetApi(std::make_shared<EditorGooglePlayPlatformApi>());
    AddComponent(manager);
    AddToSocialManager(*node(), manager);
}

void GooglePlayGamesFeature::Describe(engine::TypeBuilder<GooglePlayGamesFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::entry
