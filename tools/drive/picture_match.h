#pragma once

#include <glm/glm.hpp>

namespace mv8k::engine {
class Texture;
}

namespace mv8k::drive {

// A frame is compared with a reference picture kept at a small size: each of its pixels is the mean colour of
// one cell of the frame (8 x 8 pixels of a 1280 x 720 frame at 160 x 90). Means hide what the software
// renderer draws a little differently from machine to machine (edges, glyphs); a missing panel, a wrong colour
// or a layout moved by more than a few pixels changes whole cells.
namespace PictureMatch {

// The side of a cell, in pixels, of a reference made from a frame.
constexpr int cellSize = 8;
// A cell differs when one channel of its mean is more than this far from the reference's (of 255).
constexpr int cellTolerance = 24;
// A frame matches while at most this share of its cells differs.
constexpr double differingShare = 0.001;

struct Result {
    int cells = 0;
    int differing = 0;
    int largest = 0;  // the largest difference of one channel in a cell
    // The differing cells' bounds, in frame pixels from the top left; empty when none differs.
    glm::ivec2 from{0}, to{0};

    bool matches() const { return differing <= cells * differingShare; }
};

// `cells` takes the mean colour of each cell of `frame`, at the size that `cells` has. Opaque.
void Reduce(const engine::Texture& frame, engine::Texture& cells);
// Compares a frame's cells with the reference's; both have one size. `frameSize` scales the bounds.
Result Compare(const engine::Texture& cells, const engine::Texture& reference, glm::ivec2 frameSize);

}  // namespace PictureMatch

}  // namespace mv8k::drive
