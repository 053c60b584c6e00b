#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mv8k::server::CommonMetaUtils {

// The ordinal case-insensitive hash of ids and type keys: 0 for empty text. It never leaves the process.
int32_t GetStringHashCode(std::string_view text);
// The text as lookups compare it: letters in their invariant upper-case form. Maps key on this text, not on
// the hash, so that two different keys whose hashes collide stay apart.
std::string FoldKey(std::string_view text);

}  // namespace mv8k::server::CommonMetaUtils
