/*
 * Keeps a local sign-in account in a small JSON file. Initialize only restores the id and whether
 * it was signed in; Login must follow before the account counts as signed in, and both a
 * successful Login and Logout write the file again.
 */
#include "entry/social/desktop_sign_in.h"

#include "engine/os/data_folder.h"
#include "engine/os/safe_file.h"
#include "entry/device/device_identifier.h"
#include "foundation/json/hash.h"
#include "foundation/json/json_values_utils.h"

namespace mv8k::entry {

void DesktopSignIn::Initialize(const std::function<void()>& done) {
    const std::optional<std::string> text = engine::SafeFile::Read(engine::DataFolder::Path() / _fileName);
    if (auto json = text ? foundation::Hash::FromString(*text) : nullptr) {
        _userId = foundation::JsonValuesUtils::GetString(json, "id");
        // A stored flag without an id does not count, so a silent Login is then refused.
        _wasLoggedIn = foundation::JsonValuesUtils::GetBool(json, "signedIn") && !_userId.empty();
    }
    _initialized = true;
    if (done) done();
}

bool DesktopSignIn::Login(bool silent) {
    if (silent && !_wasLoggedIn) return false;
    if (_userId.empty()) _userId = NewGuid();
    _accessToken = NewGuid();
    _loggedIn = _wasLoggedIn = true;
    Save();
    return true;
}

// Keeps the id, so a later sign-in is the same account.
void DesktopSignIn::Logout() {
    _loggedIn = _wasLoggedIn = false;
    _accessToken.clear();
    Save();
}

void DesktopSignIn::Save() const {
    foundation::Hash json;
    json.Set("id", _userId);
    json.Set("signedIn", _loggedIn);
    engine::SafeFile::Write(engine::DataFolder::Path() / _fileName, json.ToString(),
                            engine::SafeFile::Access::OwnerOnly);
}

}  // namespace mv8k::entry
