#include "forms/lists/dynamic_scroll_gui_list.h"

#include "engine/core/text/text_format.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/rect_transform.h"
#include "forms/lists/engine_scroll_dynamic_list_area.h"
#include "forms/lists/gui_list_utils.h"
#include "forms/model/gui_form.h"

namespace mv8k::forms {

class DynamicScrollGUIList::ListItemSource : public IDynamicListItemSource {
public:
    explicit ListItemSource(DynamicScrollGUIList& list) : _list(&list) {}

    void PrepareRebuild() override {}

    void ReturnInstanceFor(int32_t row) override {
        ListElement* element = Row(row);
        if (!element || !element->form.TryGet()) return;
        _list->_freeFormContainer.AddFreeFormAndPrepareToUse({element->index, element->item, element->form});
        element->form.Reset();
        element->formTransform.Reset();
    }

    void CreateInstanceFor(int32_t row) override {
        ListElement* element = Row(row);
        if (!element) return;
        const engine::Value item = element->item;
        const auto result =
            _list->_formCreator.CreateListItemForm(*_list, item, row, _list->_formsPool, _list->_freeFormContainer);
        element = Row(row);  // a provider's code may have changed the rows
        if (result.success && result.listItemForm && element) _list->InitializeElement(*element, *result.listItemForm);
    }

    void SetPosition(int32_t row, glm::vec2 position) override {
        ListElement* element = Row(row);
        engine::RectTransform* rect = element ? element->formTransform.TryGet() : nullptr;
        if (!rect) return;
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetAnchoredPosition(position);
    }

    void FinishRebuild(int32_t start, int32_t count) override {
        _list->_freeFormContainer.RecycleFreeForms(_list->_formsPool.get());
        const std::size_t children = _list->transform().childCount();
        for (int32_t i = 0; i < count; ++i) {
            ListElement* element = Row(start + i);
            if (auto* rect = element ? element->formTransform.TryGet() : nullptr)
                rect->SetSiblingIndex(children + static_cast<std::size_t>(i));
        }
    }

private:
    ListElement* Row(int32_t row) const {
        if (row < 0 || static_cast<std::size_t>(row) >= _list->_elements.size()) return nullptr;
        return &_list->_elements[static_cast<std::size_t>(row)];
    }

    DynamicScrollGUIList* _list;
};

DynamicScrollGUIList::DynamicScrollGUIList() = default;
DynamicScrollGUIList::~DynamicScrollGUIList() = default;

void DynamicScrollGUIList::CheckInit() {
    if (_isInitialized) return;
    _isInitialized = true;
    _formCreator.CollectProvidersFromListComponent(*this);
    _listController.reset();
    _listArea.reset();
    _itemSource.reset();
    engine::ScrollRect* scroll = _scrollRect.TryGet();
    if (!scroll) return;
    _listArea = std::make_unique<EngineScrollDynamicListArea>(scroll, scroll->content.TryGet());
    _listController = std::make_unique<DynamicListController>();
    _listController->SetDirection(_direction);
    _listController->SetElementSize(_elementSize);
    _listController->SetElementSpace(_elementSpace);
    _itemSource = std::make_unique<ListItemSource>(*this);
    _listController->Initialize(_itemSource.get(), _listArea.get());
}

void DynamicScrollGUIList::OnEnabled() {
    CheckInit();
    if (_listArea) _listArea->Enable();
    if (_listController) _listController->Enable();
}

void DynamicScrollGUIList::OnDisabled() {
    if (_listArea) _listArea->Disable();
    if (_listController) _listController->Disable();
}

void DynamicScrollGUIList::SetItems(const engine::ValueList& items) {
    CheckInit();
    if (!_listController) return;
    std::vector<GUIListItemRecord> records;
    for (const auto& element : _elements)
        if (element.form.TryGet()) records.push_back({element.index, element.item, element.form});
    _freeFormContainer.CollectFreeForms(records);
    _freeFormContainer.PrepareFreeFormsForReuse();
    _elements.clear();
    _elements.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) _elements.push_back({static_cast<int32_t>(i), items[i], {}, {}});
    const auto count = static_cast<int32_t>(items.size());
    if (_listController->rowCount() != count) _listController->SetRowCount(count);
    _listController->RebuildForNewRows();
}

std::vector<GUIListItemRecord> DynamicScrollGUIList::GetCurrentElements() const {
    std::vector<GUIListItemRecord> records;
    records.reserve(_elements.size());
    for (const auto& element : _elements) records.push_back({element.index, element.item, element.form});
    return records;
}

void DynamicScrollGUIList::ForceRebuild() {
    if (_listController) _listController->ForceRebuild();
}

void DynamicScrollGUIList::InitializeElement(ListElement& element, GUIForm& form) {
    element.form = engine::Handle<GUIForm>(&form);
    element.formTransform =
        engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&form.transform()));
    form.sceneObject().SetName(engine::text::Format("Item_{0:D3}", element.index));
    GUIListUtils::InitFormArguments(*this, {element.index, element.item, element.form});
    GUIListFreeFormContainer::ShowImmediate(form);
}

void DynamicScrollGUIList::Describe(engine::TypeBuilder<DynamicScrollGUIList>& type) {
    type.Base<GUIView>()
        .Base<IGUIList>()
        .Base<IGUIViewProducible>()
        .Field("_direction", &DynamicScrollGUIList::_direction)
        .Field("_scrollRect", &DynamicScrollGUIList::_scrollRect)
        .Field("_elementSize", &DynamicScrollGUIList::_elementSize)
        .Field("_elementSpace", &DynamicScrollGUIList::_elementSpace)
        .Method("ForceRebuild", &DynamicScrollGUIList::ForceRebuild);
}

}  // namespace mv8k::forms
