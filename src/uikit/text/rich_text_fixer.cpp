/*
 * Tags leave the text character by character into one static list and come back by index, so each
 * RemoveTags needs a RestoreTags or Clear before the next text, whose tags would otherwise join
 * the old ones.
 */
#include "uikit/text/rich_text_fixer.h"

#include <algorithm>
#include <vector>

namespace mv8k::uikit::RichTextFixer {
namespace {

std::vector<TagCharacter>& Tags() {
    static std::vector<TagCharacter> tags;
    return tags;
}

}  // namespace

void RemoveTags(std::u32string& buffer) {
    auto& tags = Tags();
    int removed = 0;
    for (std::size_t i = 0; i < buffer.size();) {
        if (buffer[i] != TagStart) {
            ++i;
            continue;
        }
        const std::size_t close = buffer.find(TagEnd, i + 1);
        const std::size_t end = close == std::u32string::npos ? buffer.size() : close + 1;
        // `removed` turns k back into an input index: in "<b>x</b>" the second tag is found at 1
        // and remembered from 1 + 3 = 4.
        for (std::size_t k = i; k < end; ++k) tags.push_back({removed + static_cast<int>(k), buffer[k]});
        buffer.erase(i, end - i);
        removed += static_cast<int>(end - i);
    }
}

void RestoreTags(std::u32string& buffer) {
    for (const TagCharacter& tag : Tags())
        buffer.insert(std::min(static_cast<std::size_t>(tag.position), buffer.size()), 1, tag.code);
    Tags().clear();
}

void Clear() {
    Tags().clear();
}

std::size_t tagCharacterCount() {
    return Tags().size();
}

}  // namespace mv8k::uikit::RichTextFixer
