#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace mv8k::race {

// One sampled moment of a recorded run; the record format gives it its fields.
struct GhostFrame;

// The frames of one ghost record, in time order. The race carries it between runs; the ghost recorder fills
// it and the ghost format reads and writes it.
class GhostData {
public:
    std::vector<std::shared_ptr<const GhostFrame>> frames;
};

}  // namespace mv8k::race
