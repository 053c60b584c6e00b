/*
 * Gathers the views and appearances that belong to a form and drives its show and hide
 * transitions. Show and Hide both run through Transit, which starts the appearances and then
 * either sets the end state at once or leaves that to a routine that checks them frame by frame.
 * Ownership in nested forms is decided by the nearest form upwards, for views and appearances
 * alike. Closing goes through a separate component, which passes the call to its closer.
 */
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

const std::vector<engine::Handle<IGUIView>>& BaseGUIForm::GetViews() {
    InitGroup(false);
    // Handles of destroyed views compare equal to null and are dropped here. The caller gets a
    // reference to the member itself, so a later collection changes what it sees.
    std::erase(_views, nullptr);
    return _views;
}

void BaseGUIForm::InitGroup(bool force) {
    if (_inited && !_dynamicGroup && !force) return;
    // Old views are detached first, so that one which has left the hierarchy does not keep this
    // form as its parent.
    for (const auto& view : _views)
        if (view) view->SetParent(nullptr);
    std::vector<IGUIView*> found;
    sceneObject().GetComponentsInChildren(found, true);
    std::erase_if(found, [this](IGUIView* view) { return !IsParent(*view); });
    // The sort is stable: priorities 2, 1, 1 become 1, 1, 2, with the two equal views still in the
    // order found.
    std::stable_sort(found.begin(), found.end(),
                     [](const IGUIView* a, const IGUIView* b) { return a->priority() < b->priority(); });
    _views.assign(found.begin(), found.end());
    // Parents are set before Init, so an override finds the views already attached.
    for (IGUIView* view : found) view->SetParent(this);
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
    // A wait left from an earlier transition must end here, or it would later set its own end
    // state over this one.
    StopAllRoutines();
    // The loop runs on a copy, because an appearance may call back into Show or Hide, which can
    // reassign _appearances.
    const auto appearances = _appearances;
    for (const auto& appearance : appearances) {
        if (!appearance) continue;
        if (show)
            appearance->Show(immediate);
        else
            appearance->Hide(immediate);
    }
    const GUIFormState end = show ? GUIFormState::Showed : GUIFormState::Hided;
    // A form that is inactive in the hierarchy is not waited for and takes its end state even if
    // an appearance is not ready.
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
    _appearances.assign(found.begin(), found.end());
    _hasAppearanceComponents = true;
}

bool GUIForm::AppearancesReady() const {
    for (const auto& appearance : _appearances)
        if (appearance && !appearance->isReady()) return false;
    return true;
}

void GUIForm::SetState(GUIFormState state) {
    // The state is stored first, so both the override and the listeners read the new one.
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
    // The local copy keeps the closer alive even if closing replaces _formClose or destroys this
    // component.
    if (auto close = _formClose) close->Close();
}

void GUIFormCloseComponent::Describe(engine::TypeBuilder<GUIFormCloseComponent>& type) {
    type.Base<engine::Component>();
}

}  // namespace mv8k::forms
