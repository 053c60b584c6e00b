/*
 * Collects ghost frames in time order and turns them into a byte record. New frames go in through
 * SetFrame, which uses CutAtTime to drop later ones first, and Serialize then writes the list
 * front to back. The list may be shared with another owner through SetFrames, who then sees each
 * append and cut.
 */
#include "race/ghosts/ghost_writer_classic.h"

#include "engine/core/fault.h"

namespace mv8k::race {

namespace {
constexpr std::size_t reservedFrames = 5000;  // 20 minutes of racing
}

GhostWriterClassic::GhostWriterClassic() : _frames(std::make_shared<GhostFrames>()) {
    _frames->reserve(reservedFrames);
}

void GhostWriterClassic::SetFrames(std::shared_ptr<GhostFrames> frames) {
    engine::Check(frames != nullptr, "A ghost writer needs a frame list");
    _frames = std::move(frames);
}

void GhostWriterClassic::SetFrame(float time, std::shared_ptr<IGhostFrame> frame) {
    engine::Check(frame != nullptr, "A ghost frame is missing");
    if (_frames->empty())
        time = 0;
    else
        CutAtTime(time);
    frame->SetTime(time);
    _frames->push_back(std::move(frame));
}

// Stopping at the first frame that is not later suffices because times ascend. With frames at 0,
// 1, 2 and 3, a cut at 1.5 leaves 0 and 1; a frame at exactly the cut time stays.
void GhostWriterClassic::CutAtTime(float time) {
    while (!_frames->empty() && _frames->back()->time() > time) _frames->pop_back();
}

void GhostWriterClassic::CloneFramesTo(GhostFrames& result) const {
    result.assign(_frames->begin(), _frames->end());
}

void GhostWriterClassic::Serialize(BinaryWriter& writer) const {
    writer.Write(version);
    writer.Write(framesCount());
    for (const auto& frame : *_frames) frame->Write(writer);
}

Bytes GhostWriterClassic::ToBytes() const {
    BinaryWriter writer;
    Serialize(writer);
    return writer.Take();
}

}  // namespace mv8k::race
