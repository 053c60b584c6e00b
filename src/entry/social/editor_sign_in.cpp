/*
 * Answers the two social sign-ins from a simulator question or from the preferences. A silent
 * Login takes the remembered account at once when the stored flag is set; otherwise a question is
 * queued, and its answer updates the object, raises loginEvent and then tells the callback. Logout
 * does its work after a short timer. The waiting lambdas hold weak pointers, so a pending question
 * or timer does not keep the object alive.
 */
#include "entry/social/editor_sign_in.h"

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/os/preferences.h"
#include "engine/scene/timer_queue.h"
#include "entry/device/device_identifier.h"
#include "server/simulator/simulator_request_builder.h"
#include "server/simulator/simulator_request_queue.h"

namespace mv8k::entry {
namespace {

// Seconds between Logout and the account being cleared; until then IsLoggedIn still gives its old
// answer.
constexpr double logoutSeconds = 0.5;

// Asks the developer; `answer` is told whether "Success" was picked.
void Ask(std::string message, std::function<void(bool)> answer) {
    auto request = std::make_shared<server::SimulatorRequest<bool>>();
    request->message = std::move(message);
    request->AddResult("Error", [] { return false; });
    request->AddResult("Success", [] { return true; });
    server::SimulatorRequestQueue::AddRequest<bool>(request, std::move(answer));
}

// The stored id of the key, made the first time.
std::string StoredId(const char* key) {
    auto& preferences = engine::Preferences::Instance();
    // Not flushed here; the callers store the flag right afterwards, and StoreFlag flushes.
    if (!preferences.HasKey(key)) preferences.SetString(key, NewGuid());
    return preferences.GetString(key);
}

void StoreFlag(const char* key, bool value) {
    engine::Preferences::Instance().SetInt(key, value ? 1 : 0);
    engine::Preferences::Flush();
}

bool StoredFlag(const char* key) {
    return engine::Preferences::Instance().GetInt(key) == 1;
}

}  // namespace

void EditorFacebookPlatformApi::Initialize(std::function<void()> done) {
    _isInitialized = true;
    engine::Log::Info("Facebook Social Platform initialized successfully in Simulator API");
    if (done) done();
}

void EditorFacebookPlatformApi::CheckInitialized() const {
    engine::Check(_isInitialized, "Platform was not initialized");
}

// The id comes first because the token is built from it: id "abc" gives "simulated-token-abc".
void EditorFacebookPlatformApi::Succeed() {
    _userId = StoredId(idKey);
    _accessToken = "simulated-token-" + _userId;
    _isLoggedIn = true;
    StoreFlag(loggedInKey, true);
}

void EditorFacebookPlatformApi::Login(bool silent, std::function<void(bool)> callback) {
    CheckInitialized();
    // A silent login with no stored flag falls through to the question too.
    if (silent && StoredFlag(loggedInKey)) {
        Succeed();
        loginEvent(true, {});
        if (callback) callback(true);
        return;
    }
    Ask("Facebook Social Platform login", [weak = weak_from_this(), callback = std::move(callback)](bool success) {
        auto self = weak.lock();
        // With the object gone, neither the event nor the callback hears the answer.
        if (!self) return;
        if (success) self->Succeed();
        self->loginEvent(success, success ? std::string() : server::SimulatorUtils::SIMULATOR_ERROR);
        if (callback) callback(success);
    });
}

// The id stays in the preferences, so the next sign-in gets the same one. The callback is told
// true even if the object is gone when the timer fires.
void EditorFacebookPlatformApi::Logout(std::function<void(bool)> callback) {
    CheckInitialized();
    engine::TimerQueue::Instance().Delay(logoutSeconds, [weak = weak_from_this(), callback = std::move(callback)] {
        if (auto self = weak.lock()) {
            self->_userId.clear();
            self->_accessToken.clear();
            self->_isLoggedIn = false;
            StoreFlag(loggedInKey, false);
            self->logoutEvent();
        }
        if (callback) callback(true);
    });
}

bool EditorFacebookPlatformApi::IsLoggedIn() const {
    CheckInitialized();
    return _isLoggedIn;
}

std::string EditorFacebookPlatformApi::GetUserId() const {
    CheckInitialized();
    return _userId;
}

std::string EditorFacebookPlatformApi::GetAccessToken() const {
    CheckInitialized();
    return _accessToken;
}

// Shared end of the silent and the asked login. It sets _isInitialized on failure as well, since
// Initialize does nothing here, and before the event, so that listeners already see it.
void EditorGooglePlayPlatformApi::Finish(bool success, const std::function<void(bool)>& callback) {
    if (success) _userId = StoredId(idKey);
    _isLoggedIn = success;
    StoreFlag(loggedInKey, success);
    _isInitialized = true;
    loginEvent(success, success ? std::string() : server::SimulatorUtils::SIMULATOR_ERROR);
    if (callback) callback(success);
}

void EditorGooglePlayPlatformApi::Login(bool silent, std::function<void(bool)> callback) {
    if (silent && StoredFlag(loggedInKey)) return Finish(true, callback);
    Ask("Google play games login", [weak = weak_from_this(), callback = std::move(callback)](bool success) {
        if (auto self = weak.lock()) self->Finish(success, callback);
    });
}

void EditorGooglePlayPlatformApi::Logout(std::function<void(bool)> callback) {
    engine::TimerQueue::Instance().Delay(logoutSeconds, [weak = weak_from_this(), callback = std::move(callback)] {
        if (auto self = weak.lock()) {
            // Unlike Facebook's sign-out, this drops the stored id, so the next sign-in makes a
            // new one. It comes before StoreFlag so that the flush there follows both changes.
            engine::Preferences::Instance().DeleteKey(idKey);
            StoreFlag(loggedInKey, false);
            self->_userId.clear();
            self->_isLoggedIn = false;
            self->logoutEvent();
        }
        if (callback) callback(true);
    });
}

}  // namespace mv8k::entry
