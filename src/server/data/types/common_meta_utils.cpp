/*
 * Folds and hashes key text without regard to letter case.
 */
#include "server/data/types/common_meta_utils.h"

#include "engine/core/text/text_hash.h"

namespace mv8k::server::CommonMetaUtils {

namespace {
// Changes only a to z and leaves other bytes as they are, so "ab-1" becomes "AB-1".
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
}  // namespace

int32_t GetStringHashCode(std::string_view text) {
    if (text.empty()) return 0;
    return static_cast<int32_t>(engine::HashText(text, engine::HashCase::Upper));
}

std::string FoldKey(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) c = Upper(c);
    return folded;
}

}  // namespace mv8k::server::CommonMetaUtils
