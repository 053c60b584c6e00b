#include "foundation/utils/color_utils.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace mv8k::foundation::ColorUtils {

namespace {
// Truncation toward zero, kept to the low 8 bits; out-of-range and NaN channels are guarded, not undefined.
unsigned ChannelByte(float channel) {
    const float scaled = channel * 255.0f;
    if (!std::isfinite(scaled) || std::abs(scaled) >= 2147483648.0f) return 0;
    return static_cast<unsigned>(static_cast<int32_t>(scaled)) & 0xFFu;
}
}  // namespace

std::string ColorToString(engine::Color c, bool alpha) {
    std::string text = fmt::format("{:02X}{:02X}{:02X}", ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b));
    if (alpha) text += fmt::format("{:02X}", ChannelByte(c.a));
    return text;
}

}  // namespace mv8k::foundation::ColorUtils
