#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "race/ghosts/ghost_frame.h"

namespace mv8k::race {

class BinaryReader;

// Holds a record and samples it at a race time. Sampling at growing times only moves its cursor forward.
class GhostReaderClassic {
public:
    GhostReaderClassic();

    uint8_t version() const { return _version; }
    const std::shared_ptr<GhostFrames>& frames() const { return _frames; }
    int32_t framesCount() const { return static_cast<int32_t>(_frames->size()); }

    // False, with no frame kept, for bytes that are not a whole record of finite values. The version is not
    // checked, and bytes after the last frame are ignored.
    bool FromBytes(std::span<const uint8_t> data);
    bool Deserialize(BinaryReader& reader);
    // Uses the record's own list.
    void FromGhostData(const GhostData& ghostData);

    std::shared_ptr<GhostFrameClassic> CreateFrame() const;
    // `frame` must be a GhostFrameClassic.
    bool GetFrame(float time, IGhostFrame& frame);
    // The record's state at `time`; false, with the frame untouched, below two frames.
    bool FillFrame(float time, IGhostFrame& frame);
    // No frame, or the last one is earlier than `time`.
    bool IsFinished(float time) const;

    void Reset() { _current = 1; }
    void Clear() { _frames->clear(); }
    void GetFrames(GhostFrames& result) const { result.assign(_frames->begin(), _frames->end()); }

private:
    uint8_t _version = 0;
    std::shared_ptr<GhostFrames> _frames;
    int32_t _current = 1;
    float _lastTime = 0;
};

}  // namespace mv8k::race
