#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/process_wide.h"
#include "engine/ui/canvas_update_registry.h"

namespace mv8k::engine {

class Canvas;
class Graphic;
class RenderTexture;

// Counts of the last interface frame drawn.
struct CanvasStats {
    int canvases = 0;
    int graphics = 0;
    int drawCalls = 0;  // batches: runs of graphics that share texture, material, mask and clip
};

// Draws the canvases after the cameras: those in camera space (and world space) through their cameras, then
// the overlays over everything, each in order of sorting. Within a canvas the graphics draw in hierarchy order,
// merged into batches; Mask draws into the stencil, RectMask2D clips by a scissor.
class CanvasRenderer : public ProcessWide<CanvasRenderer> {
public:
    CanvasRenderer();
    ~CanvasRenderer();

    // The canvas that draws `canvas`'s graphics: the nearest at or above it that is a root or overrides sorting.
    static Canvas& DrawingCanvas(Canvas& canvas);
    // Graphics below `canvas` in drawing order, into `result` (cleared first). For raycasting, all those that
    // no nested raycaster covers; otherwise those that this canvas draws itself. The walk down the tree is
    // kept until the scene's structure or hierarchy changes, or a canvas's sorting override does.
    void GraphicsOf(Canvas& canvas, bool forRaycast, std::vector<Graphic*>& result) const;
    // Gives every drawn graphic its depth (order within its drawing canvas); graphics not drawn get -1. Moves
    // their fades on by the real time since the last call, so that fades run in frames that are not drawn too.
    void Order();

    // Updates the canvases and draws them. Overlays go to `target` (the screen when null), as do camera-space
    // canvases whose camera has no target of its own. Needs a drawing context.
    void Render(RenderTexture* target = nullptr);
    // Whether an overlay hides every pixel of the target that overlays draw into under an opaque graphic, so
    // that what is drawn there before it (the cameras that draw to it, the canvases under it) is never seen.
    bool HidesTarget();
    const CanvasStats& stats() const { return _stats; }

private:
    struct Gpu;
    struct Item;
    // The graphics that a walk below a canvas found, and what the tree was when it ran.
    struct Walk {
        Handle<Canvas> canvas;
        bool forRaycast = false;
        uint64_t structure = 0, hierarchy = 0, sorting = 0;
        std::vector<Graphic*> graphics;  // in the order of the walk, each checked again when used
    };
    void WalkGraphics(Canvas& canvas, bool forRaycast, std::vector<Graphic*>& result) const;
    // An overlay's graphic that covers the whole target opaquely: its canvas and its place among the items.
    struct Cover {
        Canvas* canvas = nullptr;
        std::size_t item = 0;
    };
    void Collect(Canvas& canvas, std::vector<Item>& items) const;
    std::vector<Canvas*> DrawnCanvases() const;
    std::optional<Cover> FindCover(const std::vector<Canvas*>& drawn);
    void Draw(Canvas& canvas, RenderTexture* target, std::size_t firstItem = 0);

    std::unique_ptr<Gpu> _gpu;
    CanvasStats _stats;
    RealTimeStep _time;
    std::vector<Handle<Graphic>> _ordered;  // the graphics given a depth by the last Order
    std::vector<Graphic*> _scratch;         // kept between frames, so that ordering allocates nothing
    std::vector<Graphic*> _order;           // the same: the graphics given a depth now, and their depths
    std::vector<int> _depths;
    mutable std::vector<Walk> _walks;  // one for each canvas and purpose asked for, storage kept
    std::vector<Item> _coverItems;     // an overlay's items while a cover is looked for, storage kept
    // The cover that HidesTarget found, for the Render of the same frame that follows it.
    std::optional<std::optional<Cover>> _foundCover;
};

}  // namespace mv8k::engine
