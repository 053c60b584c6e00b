#pragma once

#include <string>
#include <string_view>

namespace mv8k::localserver {

// SHA-256 of the text as 64 lower-case hex digits: how tokens and device ids are stored.
std::string HashSecret(std::string_view text);
// 32 bytes from the system's secure random source, as 64 hex digits.
std::string NewToken();

}  // namespace mv8k::localserver
