#pragma once

#include <vector>

#include "app/components/base_app_component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/events/pointer_event_data.h"

namespace mv8k::forms {

// A full-screen receiver that lets a tap through only to white-listed controls: the control nearest under
// the pointer that handles interface events, behind whatever covers it. Other taps are swallowed.
class UIScreenClickFilter : public app::BaseAppComponent, public engine::IPointerClickHandler {
public:
    engine::Event<engine::SceneObject*, engine::PointerEventData&> clickDetected;

    void AddToWhiteList(engine::SceneObject& object);
    bool RemoveFromWhiteList(const engine::SceneObject& object);
    // Empties the white list; skipClick keeps its value.
    void Clear() { _whiteList.clear(); }
    bool skipClick() const { return _skipClick; }
    // When set, a white-listed tap is reported but not passed on.
    void SetSkipClick(bool skip) { _skipClick = skip; }

    void OnPointerClick(engine::PointerEventData& eventData) override;

    static void Describe(engine::TypeBuilder<UIScreenClickFilter>& type);

private:
    bool IsWhiteListed(const engine::SceneObject& object) const;
    engine::SceneObject* FindTarget(const engine::PointerEventData& eventData);

    std::vector<engine::Handle<engine::SceneObject>> _whiteList;
    bool _skipClick = false;
    std::vector<engine::RaycastResult> _captureRaycastResults;  // reused for every tap
};

}  // namespace mv8k::forms
