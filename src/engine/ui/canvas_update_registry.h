#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/process_wide.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

namespace mv8k::engine {

class Canvas;
class RectTransform;

enum class CanvasUpdate : uint8_t { Prelayout, Layout, PostLayout, PreRender, LatePreRender };

// Something of a canvas that rebuilds itself once per frame before drawing: a layout or a graphic.
class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate stage) = 0;
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
};

// Seconds of real time between one call of Next and the previous one (0 at the first), at most 0.1: what
// scrolling and fades advance by, measured by each of them.
class RealTimeStep {
public:
    float Next();

private:
    double _last = -1;
};

// Runs, once a frame before the canvases draw, every layout queued for rebuild (parents first, each stage
// over all of them), then every graphic queued for rebuild. Only what was marked dirty runs.
class CanvasUpdateRegistry : public ProcessWide<CanvasUpdateRegistry> {
public:
    // `element` must be a Component that implements ICanvasElement. Queued once until it has run.
    void RegisterLayoutRebuild(Component& element);
    void RegisterGraphicRebuild(Component& element);
    void UnregisterGraphicRebuild(Component& element);
    bool IsRebuildingLayout() const { return _layingOut; }
    bool IsRebuildingGraphics() const { return _drawing; }

    // Raised when a graphic or a rect transform asks for its layout to be recomputed; the layout system
    // answers with RegisterLayoutRebuild for the right root.
    Event<RectTransform&> layoutDirtied;

    // Root canvases take the screen's size and their scalers' factors; then the layout, then the graphics.
    // The frame calls it once after the behaviours' late update; drawing calls it again, which costs nothing
    // when nothing changed.
    void PerformUpdate();

    // Enabled canvases, in the order they were enabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // A canvas leaves the list when it is disabled, which it always is before it goes. The list changes at
    // once: walk it by index where hooks may run.
    const std::vector<Canvas*>& canvases() const { return _canvases; }

    // Meshes that graphics have built since start (what an idle frame must not add to).
    uint64_t meshRebuilds() const { return _meshRebuilds; }
    void CountMeshRebuild() { ++_meshRebuilds; }

private:
    void RunQueue(std::vector<Handle<Component>>& queue, bool layout);

    std::vector<Canvas*> _canvases;
    std::vector<Handle<Component>> _layout;
    std::vector<Handle<Component>> _graphics;
    std::vector<Handle<Component>> _running;  // the batch that RunQueue runs; kept for its storage
    bool _layingOut = false;
    bool _drawing = false;
    uint64_t _meshRebuilds = 0;
};

}  // namespace mv8k::engine
