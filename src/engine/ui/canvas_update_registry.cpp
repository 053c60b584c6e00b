#include "engine/ui/canvas_update_registry.h"

#include <algorithm>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"

namespace mv8k::engine {

namespace {
int Depth(const Component& component) {
    int depth = 0;
    for (const Transform* node = component.transform().parent(); node; node = node->parent()) ++depth;
    return depth;
}

bool Queued(const std::vector<Handle<Component>>& queue, const Component& element) {
    return std::any_of(queue.begin(), queue.end(), [&](const Handle<Component>& h) { return h.TryGet() == &element; });
}
}  // namespace

float RealTimeStep::Next() {
    const double now = Clock::Current().realtimeSinceStartup();
    const float step = _last < 0 ? 0.0f : static_cast<float>(std::clamp(now - _last, 0.0, 0.1));
    _last = now;
    return step;
}

void CanvasUpdateRegistry::RegisterLayoutRebuild(Component& element) {
    Check(dynamic_cast<ICanvasElement*>(&element) != nullptr, "{} is no canvas element", element.name());
    if (!Queued(_layout, element)) _layout.emplace_back(&element);
}

void CanvasUpdateRegistry::RegisterGraphicRebuild(Component& element) {
    Check(dynamic_cast<ICanvasElement*>(&element) != nullptr, "{} is no canvas element", element.name());
    if (!Queued(_graphics, element)) _graphics.emplace_back(&element);
}

void CanvasUpdateRegistry::UnregisterGraphicRebuild(Component& element) {
    std::erase_if(_graphics, [&](const Handle<Component>& h) { return h.TryGet() == &element; });
}

void CanvasUpdateRegistry::AddCanvas(Canvas& canvas) {
    RemoveCanvas(canvas);
    _canvases.emplace_back(&canvas);
}

void CanvasUpdateRegistry::RemoveCanvas(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Handle<Canvas>& h) { return h.TryGet() == &canvas || h == nullptr; });
}

std::vector<Canvas*> CanvasUpdateRegistry::canvases() const {
    std::vector<Canvas*> result;
    for (const auto& canvas : _canvases)
        if (Canvas* live = canvas.TryGet()) result.push_back(live);
    return result;
}

void CanvasUpdateRegistry::RunQueue(std::vector<Handle<Component>>& queue, bool layout) {
    // Elements queued while the queue runs wait for the next update; parents run first in the layout.
    std::vector<Handle<Component>> batch;
    batch.swap(queue);
    std::erase_if(batch, [](const Handle<Component>& h) { return h == nullptr; });
    if (layout)
        std::stable_sort(batch.begin(), batch.end(),
                         [](const Handle<Component>& a, const Handle<Component>& b) { return Depth(*a) < Depth(*b); });
    const auto stages = layout ? std::vector{CanvasUpdate::Prelayout, CanvasUpdate::Layout, CanvasUpdate::PostLayout}
                               : std::vector{CanvasUpdate::PreRender, CanvasUpdate::LatePreRender};
    for (CanvasUpdate stage : stages)
        for (const auto& handle : batch)
            if (Component* component = handle.TryGet()) try {
                    dynamic_cast<ICanvasElement&>(*component).Rebuild(stage);
                } catch (const std::exception& fault) {
                    Log::Fault("Rebuild", fault, component);
                }
    for (const auto& handle : batch)
        if (Component* component = handle.TryGet()) {
            auto& element = dynamic_cast<ICanvasElement&>(*component);
            layout ? element.LayoutComplete() : element.GraphicUpdateComplete();
        }
}

void CanvasUpdateRegistry::PerformUpdate() {
    for (Canvas* canvas : canvases())
        if (canvas->isRootCanvas()) {
            if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
                scaler->Apply();
            canvas->UpdateScreenRect();
        }
    {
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
    RunQueue(_graphics, false);
    CanvasRenderer::Instance().Order();
}

}  // namespace mv8k::engine
