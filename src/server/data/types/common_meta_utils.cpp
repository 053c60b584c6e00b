#include "server/data/types/common_meta_utils.h"

namespace mv8k::server::CommonMetaUtils {

namespace {
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
}  // namespace

int32_t GetStringHashCode(std::string_view text) {
    if (text.empty()) return 0;
    uint32_t hash = 2166136261u;  // FNV-1a over the upper-case bytes
    for (char c : text) {
        hash ^= static_cast<unsigned char>(Upper(c));
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

std::string FoldKey(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) c = Upper(c);
    return folded;
}

}  // namespace mv8k::server::CommonMetaUtils
