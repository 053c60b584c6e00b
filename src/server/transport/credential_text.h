#pragma once

#include <string>
#include <string_view>

// Credentials in texts that may reach the log: the login token ("token"), the device id ("deviceId") and the
// sign-in and push tokens (keys that end in "token", in any letter case).
namespace mv8k::server::CredentialText {

bool IsCredentialKey(std::string_view key);
// True when the text holds a quoted credential key followed by ':' (JSON, also inside other text).
bool Contains(std::string_view text);
// The text with the value after every quoted credential key replaced by "***".
std::string Mask(std::string_view text);
// The text for a log line: empty when it holds a credential.
std::string ForLog(std::string_view text);

}  // namespace mv8k::server::CredentialText
