#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mv8k::uikit {

enum class TagResolveMode : int32_t {
    None = 0,    // tags stay in the text and are shaped with it
    Remove = 1,  // tags are taken out and dropped
    Fix = 2,     // tags are taken out before shaping and put back after
};

// The fixed order of the shaping passes. Its buffers are shared: one fix at a time, main thread only.
namespace RtlFixer {

constexpr int DefaultBufferSize = 2048;  // code points each shared buffer holds before it grows

// Writes the shaped text of `input` into `output` (appended to what it holds).
void FixRtl(std::string_view input, std::u32string& output, bool farsi, TagResolveMode mode, bool preserveNumbers);

}  // namespace RtlFixer

}  // namespace mv8k::uikit
