/*
 * Hosts one form as a child of a view and keeps it in step with that view. Enabling, showing and
 * changing the form info all lead to CheckInstanceAndShow, which acts only while the view is
 * showed and active: it replaces the hosted form if its template differs, then passes on the
 * context arguments and shows it. Hiding keeps the instance for reuse, while destruction or
 * another template releases it. The instance is held by handle, so it is looked up again wherever
 * it may have gone.
 */
#include "forms/references/gui_view_form_reference.h"

#include <vector>

#include "app/db/db_reference_fields.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "forms/model/gui_form.h"
#include "forms/model/gui_form_info.h"
#include "forms/model/gui_form_utils.h"
#include "forms/pool/gui_form_pool_instance.h"
#include "forms/pool/gui_forms_pool.h"
#include "foundation/scene/hierarchy_utils.h"
#include "foundation/scene/scene_object_utils.h"
#include "foundation/scene/transform_utils.h"

namespace mv8k::forms {

std::shared_ptr<IGUIFormInfo> GUIFormReferenceInfo::formInfo() const {
    return std::dynamic_pointer_cast<IGUIFormInfo>(app::DBItemReferenceUtils::Get(formReference));
}

void GUIFormReferenceInfo::Describe(engine::TypeBuilder<GUIFormReferenceInfo>& type) {
    app::ReferenceField(type, "formReference", &GUIFormReferenceInfo::formReference);
}

std::shared_ptr<IGUIFormInfo> GUIViewFormReference::currentGUIFormInfo() const {
    return std::dynamic_pointer_cast<IGUIFormInfo>(app::DBItemReferenceUtils::Get(_formReference));
}

void GUIViewFormReference::SetCurrentGUIFormInfo(const IGUIFormInfo* info) {
    // An info that is null or not a database item casts to null, and the reference is then created
    // from null.
    _formReference = app::DBItemReference::Create(dynamic_cast<const app::IDBItem*>(info));
}

void GUIViewFormReference::Init(const std::shared_ptr<IGUIFormInfo>& info, bool clearArgs) {
    SetCurrentGUIFormInfo(info.get());
    // Must come before the check below, or the new form would be shown with the previous form's
    // arguments.
    if (clearArgs) _contextArgs.reset();
    CheckInstanceAndShow(info);
}

void GUIViewFormReference::SetContextParams(std::shared_ptr<GUIFormArgArray> args) {
    _contextArgs = std::move(args);
    // Without a showed form the arguments are only stored; ShowInstance passes them on later.
    if (GUIForm* form = instance(); form && form->showed()) GUIFormUtils::SetViewsParams(*form, _contextArgs);
}

void GUIViewFormReference::OnParams(const std::shared_ptr<GUIFormArgArray>& args) {
    if (useFormArgs) SetContextParams(args);
}

void GUIViewFormReference::RestartAppearance() {
    GUIForm* form = instance();
    if (!form || !form->showed()) return;
    // Replays the appearance on the same instance: the template is not checked and the context
    // arguments are not passed again.
    form->Hide(true);
    GUIFormUtils::HideViews(*form);
    form->Show(true);
    GUIFormUtils::ShowViews(*form);
}

void GUIViewFormReference::OnEnabled() {
    CheckInstanceAndShow(currentGUIFormInfo());
}

void GUIViewFormReference::OnDestroyed() {
    ClearCurrentInstance();
}

void GUIViewFormReference::OnShow() {
    CheckInstanceAndShow(currentGUIFormInfo());
}

void GUIViewFormReference::OnHide() {
    // Context arguments last for one showing, so the next one starts with null unless they are set
    // again.
    _contextArgs.reset();
    HideInstance(false);
}

void GUIViewFormReference::CheckInstanceAndShow(const std::shared_ptr<IGUIFormInfo>& info) {
    if (!showed() || !isActiveAndEnabled()) return;
    CheckInstance(info);
    ShowInstance();
}

void GUIViewFormReference::CheckInstance(const std::shared_ptr<IGUIFormInfo>& info) {
    GUIForm* form = instance();
    if (!info) {
        if (!form) return;
    } else if (form && _formsPool) {
        const auto* marker = form->sceneObject().GetComponent<GUIFormPoolInstance>();
        // The marker tells which template the form was made from. Two infos that register to the
        // same id share the instance; a form without a marker is replaced.
        if (marker && marker->templateId() == _formsPool->RegisterTemplateFromFormInfo(info)) return;
    }
    ClearCurrentInstance();
    if (info && isActiveAndEnabled()) CreateInstance(info);
}

bool GUIViewFormReference::CreateInstance(const std::shared_ptr<IGUIFormInfo>& info) {
    const auto pool = _formsPool;
    if (!pool) return false;
    GUIForm* form = nullptr;
    if (!pool->CreateInstance(pool->RegisterTemplateFromFormInfo(info), &transform(), form) || !form) return false;
    GUIFormUtils::BaseInitialization(*form, *info);
    GUIFormUtils::InitializePool(*form, pool);
    // InitInstance finds the form through this handle, so it has to be set first.
    _instance = engine::Handle<GUIForm>(form);
    InitInstance();
    return true;
}

void GUIViewFormReference::InitInstance() {
    if (GUIForm* form = instance()) GUIViewFormReferenceUtils::InitInstance(*this, *form);
}

void GUIViewFormReference::ShowInstance() {
    GUIForm* form = instance();
    if (!form || form->showed()) return;
    GUIFormUtils::SetViewsParams(*form, _contextArgs);
    GUIFormUtils::ShowViews(*form);
    // Passing parameters and showing views may change the hosted form, so only the one still
    // hosted is shown.
    if (instance() == form) form->Show(true);
}

void GUIViewFormReference::HideInstance(bool immediate) {
    GUIForm* form = instance();
    if (!form || form->hided()) return;
    form->Hide(immediate);
    if (instance() == form) GUIFormUtils::HideViews(*form);
}

void GUIViewFormReference::ClearCurrentInstance() {
    HideInstance(true);
    GUIForm* form = instance();
    // Reset before the release, so that code run by it no longer finds this form as the instance.
    _instance.Reset();
    if (!form || form->sceneObject().isDestroying()) return;
    if (_formsPool)
        _formsPool->DestroyInstance(*form);
    else
        engine::ObjectStore::Instance().Destroy(form->sceneObject());
}

void GUIViewFormReference::Describe(engine::TypeBuilder<GUIViewFormReference>& type) {
    type.Base<GUIView>()
        .Base<IGUIViewParamsHandler>()
        .Base<IGUIViewProducible>()
        .Field("useFormArgs", &GUIViewFormReference::useFormArgs)
        .Field("_disableAutoEditorInstance", &GUIViewFormReference::_disableAutoEditorInstance)
        .Method("RestartAppearance", &GUIViewFormReference::RestartAppearance);
    app::ReferenceField(type, "_formReference", &GUIViewFormReference::_formReference);
}

void GUIViewFormReferenceUtils::InitInstance(GUIViewFormReference& reference, GUIForm& instance) {
    engine::SceneObject& root = instance.sceneObject();
    foundation::TransformUtils::ResetPRS(root.transform(), &reference.transform());
    if (root.layer() != reference.sceneObject().layer())
        foundation::SceneObjectUtils::SetLayerInHierarchy(root, reference.sceneObject().layer());
    foundation::HierarchyUtils::SendHierarchyChange(reference.sceneObject());
    std::vector<IFormReferenceInitializer*> initializers;
    reference.sceneObject().GetComponents(initializers);
    // An initializer may destroy the root. The handle then turns null and the remaining
    // initializers are skipped.
    engine::Handle<engine::SceneObject> alive(&root);
    for (IFormReferenceInitializer* initializer : initializers)
        if (alive.TryGet()) initializer->InitForm(root);
}

}  // namespace mv8k::forms
