#pragma once

#include <functional>
#include <string>

namespace mv8k::entry {

// The desktop's account of one sign-in platform: no network and no prompt. The account is a local id made at
// the first sign-in and kept, with whether it is signed in, in the data folder's file of the platform; a
// sign-in and a sign-out take effect at once.
class DesktopSignIn {
public:
    explicit DesktopSignIn(std::string fileName) : _fileName(std::move(fileName)) {}

    // Reads the account; told at once that the platform is ready.
    void Initialize(const std::function<void()>& done);
    bool isInitialized() const { return _initialized; }
    // A silent sign-in succeeds only for an account that was signed in when the game last ran.
    bool Login(bool silent);
    void Logout();
    bool isLoggedIn() const { return _loggedIn; }
    // The account's id while signed in, else empty.
    std::string userId() const { return _loggedIn ? _userId : std::string(); }
    // A token of this sign-in, new at each one; empty while signed out.
    const std::string& accessToken() const { return _accessToken; }

private:
    void Save() const;

    std::string _fileName;
    bool _initialized = false;
    bool _loggedIn = false;
    bool _wasLoggedIn = false;
    std::string _userId;
    std::string _accessToken;
};

}  // namespace mv8k::entry
