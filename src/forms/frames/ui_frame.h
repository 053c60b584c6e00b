#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/ui/canvas.h"

namespace mv8k::forms {

// Handed from frame to frame during one update: what the frames before took of the depth axis, the camera
// depth slice of the current frame and the next canvas sorting order.
struct UIFrameUpdateHelper {
    float offset = 0;
    float minCameraDepth = 0;
    float maxCameraDepth = 0;
    int32_t canvasRenderOrder = 0;
};

// A camera and canvas pair (or a group of them) that draws one form.
class IUIFrame {
public:
    virtual ~IUIFrame() = default;
    virtual void UpdateFrame(UIFrameUpdateHelper& helper) = 0;
};

struct UIFrameRecord {
    int32_t order = 0;
    IUIFrame* frame = nullptr;
};

class IUIFrameSource {
public:
    virtual ~IUIFrameSource() = default;
    virtual void GetFrames(std::vector<UIFrameRecord>& frames) = 0;
};

// One camera and one canvas; placed beyond the clip range of the frames before it.
class SingleUIFrame : public engine::SceneBehaviour, public IUIFrame {
public:
    engine::Camera* camera() const { return _camera.TryGet(); }
    engine::Canvas* canvas() const { return _canvas.TryGet(); }
    void SetCamera(engine::Camera* camera) { _camera = engine::Handle<engine::Camera>(camera); }
    void SetCanvas(engine::Canvas* canvas) { _canvas = engine::Handle<engine::Canvas>(canvas); }

    void UpdateFrame(UIFrameUpdateHelper& helper) override;
    static void Describe(engine::TypeBuilder<SingleUIFrame>& type);

private:
    engine::Handle<engine::Camera> _camera;
    engine::Handle<engine::Canvas> _canvas;
};

// Several cameras spread over the frame's depth slice and several canvases; takes `_depthSize` of depth.
class MultiUIFrame : public engine::SceneBehaviour, public IUIFrame {
public:
    const std::vector<engine::Handle<engine::Camera>>& cameras() const { return _cameraList; }
    void UpdateFrame(UIFrameUpdateHelper& helper) override;
    static void Describe(engine::TypeBuilder<MultiUIFrame>& type);

private:
    float _depthSize = 0;
    std::vector<engine::Handle<engine::Camera>> _cameraList;
    std::vector<engine::Handle<engine::Canvas>> _canvasList;
};

// Orders the frames of its sources, spreads their camera depths evenly over a range, gives their canvases
// rising sorting orders and places them one behind the other along the depth axis.
class UIFramesManager : public engine::SceneBehaviour {
public:
    void AddSource(IUIFrameSource* source) { _sources.push_back(source); }
    void RemoveSource(IUIFrameSource* source) { std::erase(_sources, source); }
    void UpdateFrames();

    static void Describe(engine::TypeBuilder<UIFramesManager>& type);

private:
    float _minCameraDepth = 1;
    float _maxCameraDepth = 2;
    int32_t _baseCanvasRenderOrder = 1;
    std::vector<IUIFrameSource*> _sources;
    std::vector<UIFrameRecord> _frameRecords;
};

}  // namespace mv8k::forms
