/*
 * Runs one text through the shaping passes, each reading what the one before left in the shared
 * buffers, and appends the result to the caller's string.
 */
#include "uikit/text/rtl_fixer.h"

#include "uikit/text/rich_text_fixer.h"
#include "uikit/text/rtl_shaping.h"

namespace mv8k::uikit::RtlFixer {
namespace {

struct Buffers {
    std::u32string inputBuilder;
    std::u32string glyphFixerOutput;
    std::u32string ligatureOutput;
    RtlShaping::Diacritics diacritics;
    Buffers() {
        inputBuilder.reserve(DefaultBufferSize);
        glyphFixerOutput.reserve(DefaultBufferSize);
        ligatureOutput.reserve(DefaultBufferSize);
    }
};

Buffers& Shared() {
    static Buffers buffers;
    return buffers;
}

}  // namespace

void FixRtl(std::string_view input, std::u32string& output, bool farsi, TagResolveMode mode, bool preserveNumbers) {
    Buffers& b = Shared();
    b.inputBuilder = RtlShaping::ToCodePoints(input);
    if (mode != TagResolveMode::None) RichTextFixer::RemoveTags(b.inputBuilder);
    // The marks come off after the tags, so their indices count the tagless text. ShapeLetters
    // keeps the length, which lets RestoreDiacritics use the same indices before FixLigatures
    // shortens the text.
    RtlShaping::RemoveDiacritics(b.inputBuilder, b.diacritics);
    RtlShaping::ShapeLetters(b.inputBuilder, b.glyphFixerOutput, preserveNumbers, farsi);
    RtlShaping::RestoreDiacritics(b.glyphFixerOutput, b.diacritics);
    RtlShaping::FixLigatures(b.glyphFixerOutput, b.ligatureOutput, preserveNumbers, farsi);
    // Both branches empty the static tag list; characters left there would turn up in a later
    // text.
    if (mode == TagResolveMode::Remove) RichTextFixer::Clear();
    if (mode == TagResolveMode::Fix) RichTextFixer::RestoreTags(b.ligatureOutput);
    output += b.ligatureOutput;
    b.inputBuilder.clear();
}

}  // namespace mv8k::uikit::RtlFixer
