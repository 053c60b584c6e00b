#pragma once

#include <functional>
#include <memory>
#include <string>

#include "entry/social/social_platforms.h"

namespace mv8k::entry {

// The social sign-in answered by the developer on the request-simulation panel; chosen in the developer
// panel in place of the desktop's account. The account lives in the preferences.
class EditorFacebookPlatformApi final : public IFacebookPlatformApi,
                                        public std::enable_shared_from_this<EditorFacebookPlatformApi> {
public:
    static constexpr const char* loggedInKey = "FACEBOOK_LOGGED_IN";
    static constexpr const char* idKey = "FACEBOOK_ID";

    // Initialised at once.
    void Initialize(std::function<void()> done) override;
    // Each of these is a fault before Initialize.
    void Login(bool silent, std::function<void(bool)> callback) override;
    void Logout(std::function<void(bool)> callback) override;
    bool IsLoggedIn() const override;
    std::string GetUserId() const override;
    std::string GetAccessToken() const override;
    bool IsInitialized() const override { return _isInitialized; }

private:
    void CheckInitialized() const;
    void Succeed();

    bool _isInitialized = false;
    bool _isLoggedIn = false;
    std::string _userId;
    std::string _accessToken;
};

// The games service's sign-in answered on the request-simulation panel, its account in the preferences.
class EditorGooglePlayPlatformApi final : public IGooglePlayPlatformApi,
                                          public std::enable_shared_from_this<EditorGooglePlayPlatformApi> {
public:
    static constexpr const char* loggedInKey = "GPGS_LOGGED_IN";
    static constexpr const char* idKey = "GPGS_ID";

    void Initialize() override {}
    void Login(bool silent, std::function<void(bool)> callback) override;
    void Logout(std::function<void(bool)> callback) override;
    bool IsLoggedIn() const override { return _isLoggedIn; }
    std::string GetUserId() const override { return _userId; }
    bool IsInitialized() const override { return _isInitialized; }

private:
    void Finish(bool success, const std::function<void(bool)>& callback);

    bool _isInitialized = false;
    bool _isLoggedIn = false;
    std::string _userId;
};

}  // namespace mv8k::entry
