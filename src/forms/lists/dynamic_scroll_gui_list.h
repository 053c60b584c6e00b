#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/handle.h"
#include "forms/lists/dynamic_list_controller.h"
#include "forms/lists/gui_list_form_creator.h"
#include "forms/lists/gui_list_free_form_container.h"
#include "forms/lists/gui_list_records.h"
#include "forms/model/gui_view.h"

namespace mv8k::engine {
class RectTransform;
class ScrollRect;
}  // namespace mv8k::engine

namespace mv8k::forms {

class EngineScrollDynamicListArea;

// A list of equal rows inside a scroll view with forms only for the rows in view and one more on each
// side, so the number of forms is bounded by the viewport, not by the item count. Forms are placed under the
// list's own transform; the content size is set on the scroll view's content. Showing or hiding the view
// does not show or hide its forms.
class DynamicScrollGUIList : public GUIView, public IGUIList, public IGUIViewProducible {
public:
    struct ListElement {
        int32_t index = 0;
        engine::Value item;
        engine::Handle<GUIForm> form;
        engine::Handle<engine::RectTransform> formTransform;
    };

    DynamicScrollGUIList();
    ~DynamicScrollGUIList() override;

    void SetItems(const engine::ValueList& items) override;
    // All rows, also while hidden; rows out of the window have an unset form.
    std::vector<GUIListItemRecord> GetCurrentElements() const override;
    void SetPool(const std::shared_ptr<GUIFormsPool>& pool) override { _formsPool = pool; }
    void ForceRebuild();
    const DynamicListController* controller() const { return _listController.get(); }
    void SetLayoutHorizontal() {}
    void SetLayoutVertical() {}

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(engine::TypeBuilder<DynamicScrollGUIList>& type);

private:
    class ListItemSource;
    friend class ListItemSource;

    void CheckInit();
    void InitializeElement(ListElement& element, GUIForm& form);

    DynamicListController::Direction _direction = DynamicListController::Direction::Vertical;
    engine::Handle<engine::ScrollRect> _scrollRect;
    glm::vec2 _elementSize{100, 100};
    glm::vec2 _elementSpace{0, 0};
    bool _isInitialized = false;
    std::unique_ptr<EngineScrollDynamicListArea> _listArea;
    std::unique_ptr<DynamicListController> _listController;
    std::unique_ptr<ListItemSource> _itemSource;
    std::vector<ListElement> _elements;
    std::shared_ptr<GUIFormsPool> _formsPool;
    GUIListFormCreator _formCreator;
    GUIListFreeFormContainer _freeFormContainer;
};

}  // namespace mv8k::forms
