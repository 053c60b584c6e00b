#pragma once

#include <string>
#include <string_view>

namespace mv8k::meta::ContactUsUtils {

// "Question about MV8K (ID: {0}; App: {1})".
std::string FormatSubject(std::string_view profileId, std::string_view appVersion);
// "mailto:{0}?subject={1}" with the subject escaped.
std::string FormatSupportEmail(std::string_view email, std::string_view subject);
// "mailto:{0}?subject={1}&body={2}"; the body is escaped as well, so that its "&" or "#" cannot cut the
// address or add fields to it.
std::string FormatSupportEmail(std::string_view email, std::string_view subject, std::string_view body);
// Form encoding, then every "+" as "%20".
std::string EscapeUrl(std::string_view text);

}  // namespace mv8k::meta::ContactUsUtils
