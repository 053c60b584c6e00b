/*
 * Turns record bytes, or the frame list of a GhostData, into poses at a given time. Deserialize or
 * FromGhostData provides the list, and FillFrame blends the two frames around the time, found with
 * a cursor that is kept between calls.
 */
#include "race/ghosts/ghost_reader_classic.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "race/ghosts/binary_io_utils.h"

namespace mv8k::race {

GhostReaderClassic::GhostReaderClassic() : _frames(std::make_shared<GhostFrames>()) {}

bool GhostReaderClassic::FromBytes(std::span<const uint8_t> data) {
    BinaryReader reader(data);
    return Deserialize(reader);
}

bool GhostReaderClassic::Deserialize(BinaryReader& reader) {
    _version = reader.ReadByte();
    _frames->clear();
    const int32_t count = reader.ReadInt32();
    // The count comes from outside: it must fit the bytes that are there before anything is reserved.
    const bool fits = count <= 0 || static_cast<std::size_t>(count) <= reader.remaining() / GhostFrameClassic::byteSize;
    // A count of zero or below passes and gives an empty record with a true result. With bytes for
    // 3 frames left, a count of 4 is refused.
    if (reader.failed() || !fits) return false;
    if (count > 0 && _frames->capacity() < static_cast<std::size_t>(count)) _frames->reserve(count);
    for (int32_t i = 0; i < count; ++i) {
        auto frame = std::make_shared<GhostFrameClassic>();
        frame->Read(reader);
        if (reader.failed() || !frame->IsFinite()) {
            _frames->clear();
            return false;
        }
        _frames->push_back(std::move(frame));
    }
    return true;
}

void GhostReaderClassic::FromGhostData(const GhostData& ghostData) {
    engine::Check(ghostData.frames != nullptr, "A ghost record without a frame list");
    // Shared, not copied: frames added to this list later can be sampled here, and clearing this
    // reader empties it for ghostData too.
    _frames = ghostData.frames;
}

std::shared_ptr<GhostFrameClassic> GhostReaderClassic::CreateFrame() const {
    return std::make_shared<GhostFrameClassic>();
}

bool GhostReaderClassic::GetFrame(float time, IGhostFrame& frame) {
    engine::Check(dynamic_cast<GhostFrameClassic*>(&frame) != nullptr, "A ghost frame of another kind");
    return FillFrame(time, frame);
}

bool GhostReaderClassic::FillFrame(float time, IGhostFrame& frame) {
    if (time < _lastTime) _current = 1;
    _lastTime = time;
    const auto count = static_cast<int32_t>(_frames->size());
    // Also keeps the clamp below valid, as its upper bound would otherwise be less than 1.
    if (count < 2) return false;
    _current = std::clamp(_current, 1, count - 1);
    while (_current < count - 1 && time >= (*_frames)[_current]->time()) ++_current;
    const IGhostFrame& a = *(*_frames)[_current - 1];
    const IGhostFrame& b = *(*_frames)[_current];
    // Example: for frames at 0, 0.25 and 0.5 s, time 0.3 moves the cursor to 2 and gives (0.3 -
    // 0.25) / 0.25 = 0.2. Past the last frame the weight stays at 1.
    const float span = b.time() - a.time();
    const float weight = span == 0 ? 0 : std::clamp((time - a.time()) / span, 0.0f, 1.0f);
    frame.Lerp(a, b, weight);
    return true;
}

bool GhostReaderClassic::IsFinished(float time) const {
    return _frames->empty() || _frames->back()->time() < time;
}

}  // namespace mv8k::race
