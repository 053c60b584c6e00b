#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "forms/tutorial/ui_element_root.h"

namespace mv8k::engine {
class Transform;
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::forms {

class GUIList;

// Tags every current item of its lists with one marker, so that a tutorial step can name a list's rows. The
// tags stay while the component is disabled; it only stops following the lists.
class UIElementMarkerListItems : public engine::SceneBehaviour, public IUIElementMarker {
public:
    std::string GetMarker() const override { return _marker; }

    static void Describe(engine::TypeBuilder<UIElementMarkerListItems>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

private:
    void UpdateItems();
    static UIElementRoot* RootOf(engine::Transform* transform);

    std::string _marker;
    std::vector<engine::Handle<GUIList>> _lits;
    std::vector<engine::Handle<engine::Transform>> _currentListItems;
    engine::Subscriptions _subscriptions;
};

}  // namespace mv8k::forms
