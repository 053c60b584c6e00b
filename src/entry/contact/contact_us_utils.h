#pragma once

#include <string>
#include <string_view>

namespace mv8k::entry::ContactUsUtils {

// "Question about MV8K (ID: {0}; App: {1})".
std::string FormatSubject(std::string_view profileId, std::string_view appVersion);
// "mailto:{0}?subject={1}" with the subject escaped.
std::string FormatSupportEmail(std::string_view email, std::string_view subject);
// "mailto:{0}?subject={1}&body={2}"; the body is escaped as well, so that its "&" or "#" cannot cut the
// address or add fields to it.
std::string FormatSupportEmail(std::string_view email, std::string_view subject, std::string_view body);
// Form encoding, then every "+" as "%20".
std::string EscapeUrl(std::string_view text);
// "Server input: {login body}", or "Error on Loading Screen: {error}" when the body cannot be made. The device
// identifier, the login's only credential, shows masked as in the logs.
std::string FormatLoginInput();

}  // namespace mv8k::entry::ContactUsUtils
