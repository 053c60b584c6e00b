#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/app_events/application_handlers.h"
#include "app/components/app_component.h"
#include "app/features/asset_feature.h"
#include "engine/core/event.h"
#include "entry/social/desktop_sign_in.h"
#include "meta/core/login_records.h"
#include "meta/core/meta_events.h"
#include "meta/social/social_manager.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::entry {

// Seconds of real time that a sign-out waits for the platform to report signed out; after that it counts as
// signed out, and the log says so.
inline constexpr double signOutWaitSeconds = 5;

class IFacebookPlatformApi {
public:
    virtual ~IFacebookPlatformApi() = default;
    engine::Event<bool, std::string> loginEvent;  // success, error
    engine::Event<> logoutEvent;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void Login(bool silent, std::function<void(bool)> callback) = 0;
    virtual void Logout(std::function<void(bool)> callback) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string GetUserId() const = 0;
    virtual std::string GetAccessToken() const = 0;
    virtual bool IsInitialized() const = 0;
};

// The social sign-in over the desktop's account of it.
class RuntimeFacebookPlatformApi final : public IFacebookPlatformApi,
                                         public std::enable_shared_from_this<RuntimeFacebookPlatformApi> {
public:
    static constexpr const char* accountFile = "facebook_account";

    void Initialize(std::function<void()> done) override;
    void Login(bool silent, std::function<void(bool)> callback) override;
    void Logout(std::function<void(bool)> callback) override;
    bool IsLoggedIn() const override { return _sdk.isLoggedIn(); }
    std::string GetUserId() const override { return _sdk.userId(); }
    std::string GetAccessToken() const override { return _sdk.accessToken(); }
    bool IsInitialized() const override { return _isInitialized; }

private:
    DesktopSignIn _sdk{accountFile};
    bool _success = false;
    std::string _error;
    bool _isInitialized = false;
};

// The social platform "facebook": its user id in every login as "facebookId", its token and its sign-out
// told to the game server once a game login exists.
class FacebookManager final : public app::AppComponent,
                              public meta::ISocialPlatformManager,
                              public meta::ILoginInputSupplement,
                              public std::enable_shared_from_this<FacebookManager> {
public:
    std::string GetPlatformCode() const override { return "facebook"; }
    bool IsLoggedIn() const override { return _api->IsLoggedIn(); }
    void Login(bool silent, std::function<void(bool)> callback) override;
    void Logout(std::function<void(bool)> callback) override;
    std::string GetUserId() const override { return _api->GetUserId(); }
    bool IsInitialized() const override { return _api->IsInitialized(); }
    void Supply(meta::LoginInputData& input) override;
    // Before its construct.
    void SetApi(std::shared_ptr<IFacebookPlatformApi> api) { _api = std::move(api); }

    static void Describe(engine::TypeBuilder<FacebookManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void OnLogin(const meta::LoginGameEventData&) { _hasGameLogin = true; }
    // Sent only once a game login exists; the job is let go when it completes.
    void SendRequest(const std::string& command, const std::string& requestName, const std::string& token);

    std::shared_ptr<IFacebookPlatformApi> _api = std::make_shared<RuntimeFacebookPlatformApi>();
    bool _hasGameLogin = false;
    engine::Subscriptions _gameEvents;
};

class FacebookFeature : public app::AssetFeature {
public:
    std::string _appId;  // settings of the platform; none by default
    std::string _clientToken;

    static void Describe(engine::TypeBuilder<FacebookFeature>& type);

protected:
    void OnConstruct() override;
};

class IGooglePlayPlatformApi {
public:
    virtual ~IGooglePlayPlatformApi() = default;
    engine::Event<bool, std::string> loginEvent;  // success, error
    engine::Event<> logoutEvent;
    virtual void Initialize() = 0;
    virtual void Login(bool silent, std::function<void(bool)> callback) = 0;
    virtual void Logout(std::function<void(bool)> callback) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string GetUserId() const = 0;
    virtual bool IsInitialized() const = 0;
};

// The games service's sign-in over the desktop's account of it.
class RuntimeGooglePlayPlatformApi final : public IGooglePlayPlatformApi,
                                           public std::enable_shared_from_this<RuntimeGooglePlayPlatformApi> {
public:
    static constexpr const char* accountFile = "gpgs_account";

    void Initialize() override;
    void Login(bool silent, std::function<void(bool)> callback) override;
    void Logout(std::function<void(bool)> callback) override;
    bool IsLoggedIn() const override { return _instance.isLoggedIn(); }
    std::string GetUserId() const override { return _instance.userId(); }
    bool IsInitialized() const override { return _isInitialized; }

private:
    DesktopSignIn _instance{accountFile};
    bool _isInitialized = false;
};

// The social platform "gpgs": tries a silent sign-in at start, which makes it initialised either way; its user
// id goes into every login as "googlePlayGamesId" while signed in.
class GooglePlayGamesManager final : public app::AppComponent,
                                     public app::IApplicationPauseHandler,
                                     public meta::ISocialPlatformManager,
                                     public meta::ILoginInputSupplement,
                                     public std::enable_shared_from_this<GooglePlayGamesManager> {
public:
    void OnApplicationPause(bool) override {}
    std::string GetPlatformCode() const override { return "gpgs"; }
    bool IsLoggedIn() const override { return _api->IsLoggedIn(); }
    void Login(bool silent, std::function<void(bool)> callback) override;
    void Logout(std::function<void(bool)> callback) override;
    std::string GetUserId() const override { return _api->GetUserId(); }
    bool IsInitialized() const override { return _api->IsInitialized(); }
    void Supply(meta::LoginInputData& input) override;
    // Before its construct.
    void SetApi(std::shared_ptr<IGooglePlayPlatformApi> api) { _api = std::move(api); }

    static void Describe(engine::TypeBuilder<GooglePlayGamesManager>& type);

protected:
    void OnConstruct() override;

private:
    std::shared_ptr<IGooglePlayPlatformApi> _api = std::make_shared<RuntimeGooglePlayPlatformApi>();
};

class GooglePlayGamesFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<GooglePlayGamesFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::entry
