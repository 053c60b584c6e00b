#include "forms/model/gui_form.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "forms/model/gui_view.h"

namespace mv8k::forms {

namespace {

// The nearest form from the object upwards, the object first, inactive objects included.
const IGUIForm* NearestForm(const engine::SceneObject& object) {
    return object.GetComponentInParent<IGUIForm>(true);
}

}  // namespace

const std::vector<IGUIView*>& BaseGUIForm::GetViews() {
    InitGroup(false);
    for (std::size_t i = _views.size(); i-- > 0;) {
        if (_viewComponents[i].TryGet()) continue;
        _views.erase(_views.begin() + static_cast<std::ptrdiff_t>(i));
        _viewComponents.erase(_viewComponents.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return _views;
}

void BaseGUIForm::InitGroup(bool force) {
    if (_inited && !_dynamicGroup && !force) return;
    for (std::size_t i = 0; i < _views.size(); ++i)
        if (_viewComponents[i].TryGet()) _views[i]->SetParent(nullptr);
    std::vector<IGUIView*> found;
    sceneObject().GetComponentsInChildren(found, true);
    std::erase_if(found, [this](IGUIView* view) { return !IsParent(*view); });
    std::stable_sort(found.begin(), found.end(),
                     [](const IGUIView* a, const IGUIView* b) { return a->priority() < b->priority(); });
    _views = std::move(found);
    _viewComponents.clear();
    for (IGUIView* view : _views) {
        _viewComponents.emplace_back(dynamic_cast<engine::Component*>(view));
        view->SetParent(this);
    }
    Init();
    _inited = true;
}

bool BaseGUIForm::IsParent(const IGUIView& view) const {
    const auto* component = dynamic_cast<const engine::Component*>(&view);
    engine::Check(component != nullptr, "A view must be a scene component");
    return IsParent(component->sceneObject());
}

bool BaseGUIForm::IsParent(const engine::SceneObject& object) const {
    return NearestForm(object) == this;
}

void BaseGUIForm::Describe(engine::TypeBuilder<BaseGUIForm>& type) {
    type.Base<engine::SceneBehaviour>().Base<IGUIForm>().Field("_dynamicGroup", &BaseGUIForm::_dynamicGroup);
}

bool GUIForm::Show(bool immediate) {
    return Transit(true, immediate);
}

bool GUIForm::Hide(bool immediate) {
    return Transit(false, immediate);
}

bool GUIForm::Transit(bool show, bool immediate) {
    CollectAppearances();
    SetState(show ? GUIFormState::Showing : GUIFormState::Hiding);
    StopAllRoutines();
    const auto appearances = _appearanceComponents;
    const auto objects = _appearanceObjects;
    for (std::size_t i = 0; i < appearances.size(); ++i) {
        if (!objects[i].TryGet()) continue;
        if (show)
            appearances[i]->Show(immediate);
        else
            appearances[i]->Hide(immediate);
    }
    const GUIFormState end = show ? GUIFormState::Showed : GUIFormState::Hided;
    if (AppearancesReady() || !sceneObject().activeInHierarchy())
        SetState(end);
    else
        StartRoutine(C_WaitAppearances(engine::Handle<GUIForm>(this), end));
    return true;
}

engine::Routine GUIForm::C_WaitAppearances(engine::Handle<GUIForm> form, GUIFormState end) {
    while (!form->AppearancesReady()) co_await engine::NextFrame();
    form->SetState(end);
}

void GUIForm::CollectAppearances() {
    if (_hasAppearanceComponents && !_dynamicGroup) return;
    std::vector<IFormAppearance*> found;
    sceneObject().GetComponentsInChildren(found, true);
    std::erase_if(found, [this](IFormAppearance* appearance) { return !IsParent(appearance->appearanceObject()); });
    _appearanceComponents = std::move(found);
    _appearanceObjects.clear();
    for (IFormAppearance* appearance : _appearanceComponents)
        _appearanceObjects.emplace_back(dynamic_cast<engine::Component*>(appearance));
    _hasAppearanceComponents = true;
}

bool GUIForm::AppearancesReady() const {
    for (std::size_t i = 0; i < _appearanceComponents.size(); ++i)
        if (_appearanceObjects[i].TryGet() && !_appearanceComponents[i]->isReady()) return false;
    return true;
}

void GUIForm::SetState(GUIFormState state) {
    _state = state;
    OnStateChanged();
    stateChanged();
}

void GUIForm::Close() {
    if (auto* close = sceneObject().GetComponent<GUIFormCloseComponent>()) close->Close();
}

void GUIForm::Describe(engine::TypeBuilder<GUIForm>& type) {
    type.Base<BaseGUIForm>().Method("Close", &GUIForm::Close);
}

void GUIFormCloseComponent::Close() {
    if (auto close = _formClose) close->Close();
}

void GUIFormCloseComponent::Describe(engine::TypeBuilder<GUIFormCloseComponent>& type) {
    type.Base<engine::Component>();
}

}  // namespace mv8k::forms
