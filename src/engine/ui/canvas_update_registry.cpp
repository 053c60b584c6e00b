/*
 * Brings the interface up to date before it is drawn. Elements wait in one of two queues, once
 * each, until PerformUpdate sizes the root canvases, runs the layouts, then the graphics, and has
 * CanvasRenderer order the result. RunQueue serves both queues and borrows the storage of _running
 * for its batch.
 */
#include "engine/ui/canvas_update_registry.h"

#include <algorithm>
#include <memory>
#include <span>

#include "engine/core/log.h"
#include "engine/core/time/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"

namespace mv8k::engine {

namespace {
// Counts the transforms above the component, so a root gives 0 and its grandchild 2.
int Depth(const Component& component) {
    int depth = 0;
    for (const Transform* node = component.transform().parent(); node; node = node->parent()) ++depth;
    return depth;
}

bool Queued(const std::vector<Handle<Component>>& queue, const Component& element) {
    return std::any_of(queue.begin(), queue.end(), [&](const Handle<Component>& h) { return h.TryGet() == &element; });
}
}  // namespace

// A negative _last marks that no call came before. Calls at 10.0, 10.02 and 13.0 give 0, 0.02 and
// 0.1: a long pause does not make a fade jump.
float RealTimeStep::Next() {
    const double now = Clock::Current().realtimeSinceStartup();
    const float step = _last < 0 ? 0.0f : static_cast<float>(std::clamp(now - _last, 0.0, 0.1));
    _last = now;
    return step;
}

// RunQueue uses the ICanvasElement cast without testing it, so the check has to happen here.
void CanvasUpdateRegistry::RegisterLayoutRebuild(Component& element) {
    Check(element.As<ICanvasElement>() != nullptr, "{} is no canvas element", element.name());
    if (!Queued(_layout, element)) _layout.emplace_back(&element);
}

void CanvasUpdateRegistry::RegisterGraphicRebuild(Component& element) {
    Check(element.As<ICanvasElement>() != nullptr, "{} is no canvas element", element.name());
    if (!Queued(_graphics, element)) _graphics.emplace_back(&element);
}

// Reaches only the waiting queue; a batch that RunQueue has already taken keeps the element.
void CanvasUpdateRegistry::UnregisterGraphicRebuild(Component& element) {
    std::erase_if(_graphics, [&](const Handle<Component>& h) { return h.TryGet() == &element; });
}

// Removing first keeps the canvas from being listed twice and moves it to the end.
void CanvasUpdateRegistry::AddCanvas(Canvas& canvas) {
    RemoveCanvas(canvas);
    _canvases.push_back(&canvas);
}

void CanvasUpdateRegistry::RemoveCanvas(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

void CanvasUpdateRegistry::RunQueue(std::vector<Handle<Component>>& queue, bool layout) {
    // Elements queued while the queue runs wait for the next update; parents run first in the layout. The
    // batch is taken while in use, should a rebuild run the queues again.
    std::vector<Handle<Component>> batch = std::move(_running);
    batch.swap(queue);
    // Dead handles must go before the sort, since Depth dereferences both sides.
    std::erase_if(batch, [](const Handle<Component>& h) { return h == nullptr; });
    if (layout)
        std::stable_sort(batch.begin(), batch.end(),
                         [](const Handle<Component>& a, const Handle<Component>& b) { return Depth(*a) < Depth(*b); });
    static constexpr CanvasUpdate layoutStages[] = {CanvasUpdate::Prelayout, CanvasUpdate::Layout,
                                                    CanvasUpdate::PostLayout};
    static constexpr CanvasUpdate graphicStages[] = {CanvasUpdate::PreRender, CanvasUpdate::LatePreRender};
    const auto stages =
        layout ? std::span<const CanvasUpdate>(layoutStages) : std::span<const CanvasUpdate>(graphicStages);
    // Each stage finishes for the whole batch before the next begins. Handles are looked up again
    // every time because a rebuild may destroy another element, and a rebuild that throws is
    // logged without stopping the rest.
    for (CanvasUpdate stage : stages)
        for (const auto& handle : batch)
            if (Component* component = handle.TryGet()) try {
                    component->As<ICanvasElement>()->Rebuild(stage);
                } catch (const std::exception& fault) {
                    Log::Fault("Rebuild", fault, component);
                }
    for (const auto& handle : batch)
        if (Component* component = handle.TryGet()) {
            auto& element = *component->As<ICanvasElement>();
            layout ? element.LayoutComplete() : element.GraphicUpdateComplete();
        }
    batch.clear();
    _running = std::move(batch);
}

void CanvasUpdateRegistry::PerformUpdate() {
    for (std::size_t i = 0; i < _canvases.size(); ++i)
        if (Canvas* canvas = _canvases[i]; canvas->isRootCanvas()) {
            if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
                scaler->Apply();
            canvas->UpdateScreenRect();
        }
    {
        // The guard clears the flag even when something throws. Passes stop at eight, so layouts
        // that keep dirtying each other cannot loop forever; what is left waits for the next
        // update.
        _layingOut = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{_layingOut};
        // Layouts that mark others dirty (a fitter resizing a parent group) are run in the same update.
        for (int pass = 0; pass < 8 && !_layout.empty(); ++pass) RunQueue(_layout, true);
    }
    _drawing = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_drawing};
    // Runs after the layouts so that graphics build from settled sizes.
    RunQueue(_graphics, false);
    CanvasRenderer::Instance().Order();
}

}  // namespace mv8k::engine
