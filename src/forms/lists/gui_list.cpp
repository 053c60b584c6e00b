#include "forms/lists/gui_list.h"

#include <algorithm>

#include "engine/core/text/text_format.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "forms/lists/gui_list_utils.h"
#include "forms/model/gui_form.h"
#include "forms/pool/gui_forms_pool.h"
#include "foundation/jobs/async_job_loop.h"

namespace mv8k::forms {

void GUIList::SetItems(const engine::ValueList& items) {
    _updateListData = std::make_shared<UpdateListData>(UpdateListData{items});
    CheckListUpdate();
}

void GUIList::AddItems(const engine::ValueList& items) {
    engine::ValueList all = CurrentItems();
    all.insert(all.end(), items.begin(), items.end());
    SetItems(all);
}

void GUIList::RemoveItems(const engine::ValueList& items) {
    engine::ValueList kept = CurrentItems();
    std::erase_if(kept, [&items](const engine::Value& item) {
        return std::any_of(items.begin(), items.end(),
                           [&item](const engine::Value& removed) { return GUIListUtils::IsSameItem(item, removed); });
    });
    SetItems(kept);
}

void GUIList::Clear() {
    SetItems({});
}

std::vector<GUIListItemRecord> GUIList::GetCurrentElements() const {
    if (!showed()) return {};
    return Records();
}

std::vector<GUIListItemRecord> GUIList::Records() const {
    std::vector<GUIListItemRecord> records;
    records.reserve(_elements.size());
    for (const auto& element : _elements) records.push_back({element.index, element.item, element.form});
    return records;
}

engine::ValueList GUIList::CurrentItems() const {
    engine::ValueList items;
    items.reserve(_elements.size());
    for (const auto& element : _elements) items.push_back(element.item);
    return items;
}

void GUIList::UpdateElementsPosition() {
    std::vector<engine::Transform*> transforms;
    for (const auto& element : _elements)
        if (auto* transform = element.transform.TryGet()) transforms.push_back(transform);
    UpdateElementsPosition(transforms);
    listReposition();
}

void GUIList::OnCreated() {
    CheckInit();
}

void GUIList::OnEnabled() {
    CheckInit();
    CheckListUpdate();
}

void GUIList::OnDisabled() {
    StopUpdating();
}

void GUIList::OnDestroyed() {
    const auto elements = _elements;
    for (const auto& element : elements) {
        GUIForm* form = element.form.TryGet();
        if (!form || form->sceneObject().isDestroying()) continue;
        if (form->showed()) GUIListFreeFormContainer::HideImmediate(*form);
        if (_formsPool) _formsPool->DestroyInstance(*form);
    }
}

void GUIList::OnShow() {
    const auto elements = _elements;
    for (const auto& element : elements)
        if (GUIForm* form = element.form.TryGet(); form && form->hided())
            GUIListFreeFormContainer::ShowImmediate(*form);
    CheckListUpdate();
}

void GUIList::OnHide() {
    StopUpdating();
    const auto elements = _elements;
    for (const auto& element : elements)
        if (GUIForm* form = element.form.TryGet(); form && form->showed())
            GUIListFreeFormContainer::HideImmediate(*form);
}

void GUIList::CheckInit() {
    if (_isInit) return;
    _formCreator.CollectProvidersFromListComponent(*this);
    Initialization();
    _isInit = true;
}

void GUIList::CheckListUpdate() {
    if (!showed() || !isActiveAndEnabled() || !_updateListData) return;
    auto data = std::move(_updateListData);
    _updateListData.reset();
    StopAllRoutines();
    const uint64_t generation = ++_updateGeneration;
    const bool immediate = !asyncMode;
    auto job = std::make_shared<foundation::AsyncJobLoop>(
        *this, C_UpdateList(engine::Handle<GUIList>(this), std::move(data), generation), immediate);
    job->SetAutoDispose(true);
    job->Start();
}

void GUIList::StopUpdating() {
    if (!_isUpdating) return;
    _isUpdating = false;
    for (const auto& record : Records()) _freeFormContainer.AddFreeFormAndPrepareToUse(record);
    _elements.clear();
    _updateListData.reset();
}

foundation::LoopEnumerator GUIList::C_UpdateList(engine::Handle<GUIList> handle, std::shared_ptr<UpdateListData> data,
                                                 uint64_t generation) {
    GUIList* first = handle.TryGet();
    if (!first || !first->BeginUpdate(*data, generation)) co_return;
    co_yield nullptr;
    std::size_t cursor = 0;
    while (true) {
        GUIList* list = handle.TryGet();
        if (!list || list->_updateGeneration != generation) co_return;
        if (!list->CreateNextForm(cursor)) break;
        co_yield nullptr;
    }
    if (GUIList* list = handle.TryGet()) list->EndUpdate(*data);
}

bool GUIList::BeginUpdate(const UpdateListData& data, uint64_t generation) {
    _isUpdating = true;
    stateChanged();
    if (_updateGeneration != generation) return false;  // a handler started another update
    CheckInit();
    _freeFormContainer.CollectFreeForms(Records());
    _elements.clear();
    _elements.reserve(data.list.size());
    for (std::size_t i = 0; i < data.list.size(); ++i)
        _elements.push_back({{}, {}, static_cast<int32_t>(i), data.list[i]});
    ReuseEqualForms();
    _freeFormContainer.PrepareFreeFormsForReuse();
    return true;
}

void GUIList::ReuseEqualForms() {
    for (auto& element : _elements)
        if (GUIForm* form = _freeFormContainer.FindFreeFormWithSameItem(element.item)) PlaceElementForm(element, *form);
}

bool GUIList::CreateNextForm(std::size_t& cursor) {
    while (cursor < _elements.size() && _elements[cursor].form.TryGet()) ++cursor;
    if (cursor >= _elements.size()) return false;
    const std::size_t at = cursor++;
    const engine::Value item = _elements[at].item;
    const int32_t index = _elements[at].index;
    const auto result = _formCreator.CreateListItemForm(*this, item, index, _formsPool, _freeFormContainer);
    GUIForm* form = result.success ? result.listItemForm : nullptr;
    if (!form || at >= _elements.size()) return true;
    PlaceElementForm(_elements[at], *form);
    GUIListUtils::InitFormArguments(*this, {index, item, engine::Handle<GUIForm>(form)});
    GUIListFreeFormContainer::ShowImmediate(*form);
    return true;
}

void GUIList::PlaceElementForm(ElementData& element, GUIForm& form) {
    element.form = engine::Handle<GUIForm>(&form);
    element.transform = engine::Handle<engine::Transform>(&form.transform());
    form.sceneObject().SetName(engine::text::Format("ListItem_{0}", element.index));
}

void GUIList::EndUpdate(const UpdateListData& data) {
    _freeFormContainer.RecycleFreeForms(_formsPool.get());
    OnUpdateItems(data);
    UpdateElementsPosition();
    _isUpdating = false;
    listChanged();
    stateChanged();
}

void GUIList::Describe(engine::TypeBuilder<GUIList>& type) {
    type.Base<GUIView>()
        .Base<IGUIList>()
        .Base<IGUIViewProducible>()
        .Field("asyncMode", &GUIList::asyncMode)
        .Event("stateChanged", &GUIList::stateChanged)
        .Event("listChanged", &GUIList::listChanged)
        .Event("listReposition", &GUIList::listReposition)
        .Property("isUpdating", &GUIList::isUpdating)
        .Method("Clear", &GUIList::Clear)
        .Method("UpdateElementsPosition", static_cast<void (GUIList::*)()>(&GUIList::UpdateElementsPosition));
}

}  // namespace mv8k::forms
