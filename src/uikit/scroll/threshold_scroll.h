#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/events/event_handlers.h"

namespace mv8k::uikit {

// Sits inside a scroll view and decides, once a drag has moved `treshold` pixels, whether the drag belongs
// to the scroll view or goes across it to the next enclosing drag handler; then forwards the drag events.
class ThresholdScroll : public engine::SceneBehaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    glm::vec2 treshold{0};  // screen pixels
    engine::Handle<engine::ScrollRect> scrollRect;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<ThresholdScroll>& type);

private:
    template <class Handler, class F>
    bool DoForObject(engine::SceneObject& object, F&& action);
    template <class Handler, class F>
    bool DoForSelf(F&& action);
    template <class Handler, class F>
    bool DoForParents(F&& action);

    std::vector<engine::Component*> _tmp;
    glm::vec2 _startPoint{0};
    bool _dragStarted = false;
    bool _dragParentStarted = false;
};

}  // namespace mv8k::uikit
