#pragma once

#include <cstdint>
#include <memory>

#include "race/ghosts/binary_io_utils.h"
#include "race/ghosts/ghost_frame.h"

namespace mv8k::race {

// Builds a record: version byte 2, a little-endian frame count and 20 bytes a frame, in list order.
class GhostWriterClassic {
public:
    static constexpr uint8_t version = 2;

    GhostWriterClassic();

    const std::shared_ptr<GhostFrames>& frames() const { return _frames; }
    // A recorder bound to a GhostData hands over that record's own list.
    void SetFrames(std::shared_ptr<GhostFrames> frames);
    int32_t framesCount() const { return static_cast<int32_t>(_frames->size()); }

    // Appends under `time`, or under 0 when the list is empty; first drops the frames later than `time`.
    void SetFrame(float time, std::shared_ptr<IGhostFrame> frame);
    // Drops the frames recorded after `time`, from the end back to the first that is not later.
    void CutAtTime(float time);
    // The frame objects are shared, not copied.
    void CloneFramesTo(GhostFrames& result) const;
    void Serialize(BinaryWriter& writer) const;
    Bytes ToBytes() const;

private:
    std::shared_ptr<GhostFrames> _frames;
};

}  // namespace mv8k::race
