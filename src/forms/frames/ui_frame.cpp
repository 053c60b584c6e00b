/*
 * Stacks form frames by passing one helper through them in sorted order. The manager gathers
 * records from its sources, sorts them and gives each frame a slice of the camera depth range.
 * Each frame places itself at the helper's offset, then adds the depth and sorting orders it took,
 * so a frame's place depends on those before it.
 */
#include "forms/frames/ui_frame.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"

namespace mv8k::forms {

void SingleUIFrame::UpdateFrame(UIFrameUpdateHelper& helper) {
    transform().SetPosition({0, 0, -helper.offset});
    engine::Camera* camera = _camera.TryGet();
    if (camera) camera->depth = helper.minCameraDepth;
    if (engine::Canvas* canvas = _canvas.TryGet()) canvas->sortingOrder = helper.canvasRenderOrder;
    ++helper.canvasRenderOrder;
    // Without a camera the frame takes no depth of its own, only the gap the manager adds.
    if (camera) helper.offset += camera->farClipPlane - camera->nearClipPlane;
}

void SingleUIFrame::Describe(engine::TypeBuilder<SingleUIFrame>& type) {
    type.Base<engine::SceneBehaviour>()
        .Base<IUIFrame>()
        .Field("_camera", &SingleUIFrame::_camera)
        .Field("_canvas", &SingleUIFrame::_canvas);
}

void MultiUIFrame::UpdateFrame(UIFrameUpdateHelper& helper) {
    transform().SetPosition({0, 0, -helper.offset});
    const float count = static_cast<float>(_cameraList.size());
    // Dividing by the count keeps the last camera below the slice's end: two cameras in a slice
    // from 1.0 to 1.5 get 1.0 and 1.25.
    for (std::size_t k = 0; k < _cameraList.size(); ++k)
        if (engine::Camera* camera = _cameraList[k].TryGet())
            camera->depth =
                helper.minCameraDepth + (helper.maxCameraDepth - helper.minCameraDepth) * static_cast<float>(k) / count;
    for (const auto& held : _canvasList) {
        if (engine::Canvas* canvas = held.TryGet()) canvas->sortingOrder = helper.canvasRenderOrder;
        // A canvas that is gone still uses up its order, so the others keep their places.
        ++helper.canvasRenderOrder;
    }
    helper.offset += _depthSize;
}

void MultiUIFrame::Describe(engine::TypeBuilder<MultiUIFrame>& type) {
    type.Base<engine::SceneBehaviour>()
        .Base<IUIFrame>()
        .Field("_depthSize", &MultiUIFrame::_depthSize)
        .Field("_cameraList", &MultiUIFrame::_cameraList)
        .Field("_canvasList", &MultiUIFrame::_canvasList);
}

void UIFramesManager::UpdateFrames() {
    _frameRecords.clear();
    std::vector<UIFrameRecord> frames;
    // Walks a copy, so a source added or removed by GetFrames does not upset the loop. Each source
    // must replace the contents of `frames`, as the list is not cleared here between sources.
    for (IUIFrameSource* source : std::vector<IUIFrameSource*>(_sources)) {
        source->GetFrames(frames);
        _frameRecords.insert(_frameRecords.end(), frames.begin(), frames.end());
    }
    if (_frameRecords.empty()) return;
    // The sort is stable: frames of equal order stay in the order their sources gave them.
    std::stable_sort(_frameRecords.begin(), _frameRecords.end(),
                     [](const UIFrameRecord& a, const UIFrameRecord& b) { return a.order < b.order; });
    UIFrameUpdateHelper helper;
    helper.canvasRenderOrder = _baseCanvasRenderOrder;
    const float n = static_cast<float>(_frameRecords.size());
    const float step = (_maxCameraDepth - _minCameraDepth) / n;
    for (std::size_t i = 0; i < _frameRecords.size(); ++i) {
        IUIFrame* frame = _frameRecords[i].frame;
        if (!frame) continue;
        if (auto* component = dynamic_cast<engine::Component*>(frame)) component->transform().SetAsLastSibling();
        const float at = static_cast<float>(i);
        helper.minCameraDepth = _minCameraDepth + step * at;
        // The last hundredth of the step is left free so that neighbouring slices don't touch.
        // With a range of 1 to 2 and four frames the step is 0.25, and the second frame gets 1.25
        // to 1.4975.
        helper.maxCameraDepth = _minCameraDepth + step * (at + 1) - step * 0.01f;
        frame->UpdateFrame(helper);
        helper.offset += 0.1f;
    }
}

void UIFramesManager::Describe(engine::TypeBuilder<UIFramesManager>& type) {
    using T = UIFramesManager;
    type.Base<engine::SceneBehaviour>()
        .Field("_minCameraDepth", &T::_minCameraDepth)
        .Field("_maxCameraDepth", &T::_maxCameraDepth)
        .Field("_baseCanvasRenderOrder", &T::_baseCanvasRenderOrder)
        .Method("UpdateFrames", &T::UpdateFrames);
}

}  // namespace mv8k::forms
