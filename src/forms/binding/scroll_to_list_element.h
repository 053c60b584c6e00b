#pragma once

#include <vector>

#include "binding/delegates/property_delegate.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
class ScrollRect;
}

namespace mv8k::forms {

class GUIList;

// Scrolls a scroll view so that the form showing the bound object comes to the middle of the view.
class ScrollToListElement : public engine::SceneBehaviour {
public:
    binding::PropertyDelegate elementProperty;  // the object to scroll to

    void ScrollToElement() { Scroll(false); }
    void ScrollToElementImmediate() { Scroll(true); }

    static void Describe(engine::TypeBuilder<ScrollToListElement>& type);

private:
    void Scroll(bool immediate);

    std::vector<engine::Handle<GUIList>> _lists;
    engine::Handle<engine::ScrollRect> _scrollRect;  // this object's when unset
};

}  // namespace mv8k::forms
