/*
 * Shrinks a frame to a small grid of mean colours and measures how far that grid lies from a
 * reference. Reduce fills the cells, whose size sets the grid, and Compare takes them with a
 * reference of the same size. Alpha plays no part in either step.
 */
#include "drive/picture_match.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/render/texture.h"

namespace mv8k::drive::PictureMatch {

void Reduce(const engine::Texture& frame, engine::Texture& cells) {
    const int width = cells.width(), height = cells.height();
    const auto& in = frame.pixels();
    auto& out = cells.pixels();
    for (int cy = 0; cy < height; ++cy) {
        // At least one row per cell, even when the frame is smaller than the grid, so the count
        // below is never zero: 45 rows into 90 cells give cell 0 the rows 0 to 1, not 0 to 0.
        const int y0 = cy * frame.height() / height, y1 = std::max(y0 + 1, (cy + 1) * frame.height() / height);
        for (int cx = 0; cx < width; ++cx) {
            const int x0 = cx * frame.width() / width, x1 = std::max(x0 + 1, (cx + 1) * frame.width() / width);
            std::array<uint64_t, 3> sum{};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 3; ++c) sum[c] += in[(static_cast<std::size_t>(y) * frame.width() + x) * 4 + c];
            const uint64_t count = static_cast<uint64_t>(y1 - y0) * (x1 - x0);
            const std::size_t at = (static_cast<std::size_t>(cy) * width + cx) * 4;
            // Half the count rounds to nearest: a sum of 100 over 64 pixels gives 132 / 64 = 2.
            for (int c = 0; c < 3; ++c) out[at + c] = static_cast<uint8_t>((sum[c] + count / 2) / count);
            out[at + 3] = 255;
        }
    }
    cells.Apply();
}

Result Compare(const engine::Texture& cells, const engine::Texture& reference, glm::ivec2 frameSize) {
    Result result;
    const int width = cells.width(), height = cells.height();
    result.cells = width * height;
    // Inverted bounds, so that the first differing cell sets both corners.
    glm::ivec2 low{width, height}, high{-1, -1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
            int difference = 0;
            for (int c = 0; c < 3; ++c)
                difference = std::max(difference, std::abs(cells.pixels()[at + c] - reference.pixels()[at + c]));
            result.largest = std::max(result.largest, difference);
            if (difference <= cellTolerance) continue;
            ++result.differing;
            low = glm::min(low, glm::ivec2(x, height - 1 - y));  // rows are kept bottom first
            high = glm::max(high, glm::ivec2(x, height - 1 - y));
        }
    }
    if (result.differing > 0) {
        result.from = low * frameSize / glm::ivec2(width, height);
        // The far corner is exclusive: cell (2, 3) alone, at 8 pixels a cell, gives (16, 24) to
        // (24, 32).
        result.to = (high + 1) * frameSize / glm::ivec2(width, height);
    }
    return result;
}

}  // namespace mv8k::drive::PictureMatch
