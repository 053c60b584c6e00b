/*
 * Builds the text of the support mail: the subject, the mailto URL and the body that shows the
 * login input. Free text passes through EscapeUrl on its way into the URL, so callers hand over
 * plain text; text escaped beforehand would be escaped twice.
 */
#include "entry/contact/contact_us_utils.h"

#include <exception>
#include <memory>

#include "engine/core/text/text_format.h"
#include "entry/device/device_identifier.h"
#include "entry/login/login_utils.h"
#include "foundation/json/hash.h"

namespace mv8k::entry::ContactUsUtils {

std::string FormatSubject(std::string_view profileId, std::string_view appVersion) {
    return engine::text::Format("Question about MV8K (ID: {0}; App: {1})", std::string(profileId),
                                std::string(appVersion));
}

std::string FormatSupportEmail(std::string_view email, std::string_view subject) {
    return engine::text::Format("mailto:{0}?subject={1}", std::string(email), EscapeUrl(subject));
}

std::string FormatSupportEmail(std::string_view email, std::string_view subject, std::string_view body) {
    return engine::text::Format("mailto:{0}?subject={1}&body={2}", std::string(email), EscapeUrl(subject),
                                EscapeUrl(body));
}

// Letters, digits and "-_.!*()" stay; a blank would be "+" in form encoding and is written "%20"; every
// other byte is "%XX" in upper-case hex.
std::string EscapeUrl(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        // A plain char may be signed, and a byte from 0x80 up would then be negative and index
        // outside the hex table after the shift.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' || byte == '!' ||
                           byte == '*' || byte == '(' || byte == ')';
        if (plain) {
            escaped += c;
        } else if (byte == ' ') {
            escaped += "%20";
        } else {
            escaped += '%';
            // The high four bits come first, then the low four: "&" is 0x26 and becomes "%26". A
            // character of several UTF-8 bytes gives one group per byte, so "é" (0xC3 0xA9)
            // becomes "%C3%A9".
            escaped += hex[byte >> 4];
            escaped += hex[byte & 15];
        }
    }
    return escaped;
}

std::string FormatLoginInput() {
    try {
        meta::LoginInputData input = LoginUtils::CreateLoginInput();
        // Masking has to come before CreateJson, which writes the body from this local input. An
        // input without a device id stays without one.
        if (input.deviceId) input.deviceId = MaskDeviceId(*input.deviceId);
        auto json = std::make_shared<foundation::Hash>();
        LoginUtils::CreateJson(input, json);
        return engine::text::Format("Server input: {0}", json->ToString());
    } catch (const std::exception& error) {
        return engine::text::Format("Error on Loading Screen: {0}", std::string(error.what()));
    }
}

}  // namespace mv8k::entry::ContactUsUtils
