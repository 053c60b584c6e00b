/*
 * Opens small forms at scene elements, keeps them at their element and closes them on input. Show
 * either closes the form already open at the same point or opens it and gives it a ContextForm
 * with fresh data. That component polls its close event in the update and copies the point's
 * position in the late update. The owner kept in customData leads from an open form back to its
 * point, which is how a repeated Show is recognised.
 */
#include "forms/context/context_form.h"

#include "app/db/db_reference_fields.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/model/gui_form_info.h"

namespace mv8k::forms {

// Touches are looked at only when the mouse gave no answer. ByPress takes a button going down or a
// touch that began, ByClick a button going up or a touch that ended; other touch phases don't
// count. The result is computed anew on each call, so nothing carries over between frames.
bool DefaultContextFormCloseEvent::NeedClose() {
    const auto& input = engine::Input::Instance();
    const bool press = closeOptions == ContextFormCloseOptions::ByPress;
    _needClose = press ? input.GetMouseButtonDown(0) : input.GetMouseButtonUp(0);
    if (!_needClose) {
        const engine::TouchPhase phase = press ? engine::TouchPhase::Began : engine::TouchPhase::Ended;
        for (const auto& touch : input.touches())
            if (touch.phase == phase) _needClose = true;
    }
    return _needClose;
}

void DefaultContextFormCloseEvent::Describe(engine::TypeBuilder<DefaultContextFormCloseEvent>& type) {
    type.Base<IContextFormCloseEvent>()
        .Field("closeOptions", &DefaultContextFormCloseEvent::closeOptions)
        .Method("NeedClose", &DefaultContextFormCloseEvent::NeedClose);
}

void ContextFormData::Describe(engine::TypeBuilder<ContextFormData>& type) {
    type.Field("customData", &ContextFormData::customData).Field("followPoint", &ContextFormData::followPoint);
}

ContextFormCloseEventRef ContextFormCloseEventRef::Of(IContextFormCloseEvent* component) {
    ContextFormCloseEventRef ref;
    ref.component = component;
    // The interface pointer alone can't tell whether its component still exists, so a handle to
    // the same object is kept beside it, and get() asks the handle before giving the pointer out.
    ref.componentHandle = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(component));
    return ref;
}

IContextFormCloseEvent* ContextFormCloseEventRef::get() const {
    if (owned) return owned.get();
    return componentHandle.isAlive() ? component : nullptr;
}

void ContextForm::OnUpdate() {
    // The local copy keeps the data, and the callback in it, alive while close runs, even if
    // closing destroys this component or Init replaces its data. Without a close event the form
    // stays open until something else closes it.
    const auto data = _data;
    if (!data) return;
    IContextFormCloseEvent* event = data->closeEvent.get();
    if (!event || !event->NeedClose()) return;
    if (auto close = data->close) close();
}

void ContextForm::OnLateUpdate() {
    if (!_data) return;
    // Done in the late update so that the form takes the position the point got in this frame's
    // updates. Once the point is gone the form stays where it was last put.
    if (const engine::Transform* point = _data->followPoint.TryGet()) transform().SetPosition(point->position());
}

void ContextForm::Describe(engine::TypeBuilder<ContextForm>& type) {
    type.Base<engine::SceneBehaviour>();
}

namespace ContextFormUtils {

namespace {

void ShowAndAttach(const OpenParams& params) {
    GUIFormManagerUtils::SimpleOpenParams open;
    open.formInfo = params.guiFormInfo;
    open.argArray = params.argArray;
    open.restartAppearanceOnRefresh = true;
    GUIFormManagerUtils::SimpleOpen(open);
    // The instance exists now only when the layer loads its templates at once; otherwise nothing to place.
    GUIForm* form = GUIFormManagerUtils::FindFormInstance(params.guiFormInfo.get());
    if (!form) {
        engine::Log::Warning("Context form {0} has no instance to place",
                             params.guiFormInfo ? params.guiFormInfo->name() : std::string("(none)"));
        return;
    }
    // A form that was already open may still carry its component. It is reused and Init below
    // replaces its data, which is how an open form moves from one point to another.
    auto* context = form->GetComponent<ContextForm>();
    if (!context) context = &form->sceneObject().AddComponent<ContextForm>();
    engine::Transform* parent = params.parent.TryGet();
    if (parent) form->transform().SetParent(parent, true);
    if (const engine::Transform* point = params.point.TryGet()) form->transform().SetPosition(point->position());
    auto owner = std::make_shared<ContextFormOwner>();
    owner->guiFormInfo = params.guiFormInfo;
    owner->point = params.point;
    owner->_openedAt = engine::Time::frameCount();
    auto data = std::make_shared<ContextFormData>();
    // The owner is shared by customData and the close callback. It holds no pointer back to the
    // data, so the two don't keep each other alive.
    data->customData = engine::Value(owner);
    data->close = [owner] { owner->Close(); };
    data->closeEvent = params.closeEvent;
    data->followPoint = params.point;
    context->Init(std::move(data));
    // Changing the parent can leave a local scale other than one, so it is reset, but only when a
    // parent was given.
    if (parent) context->transform().SetLocalScale({1, 1, 1});
}

// Null when the form has no ContextForm, or one without data or custom data. Any custom data
// present is taken to be a ContextFormOwner.
std::shared_ptr<ContextFormOwner> OwnerOf(const GUIForm& form) {
    const auto* context = form.GetComponent<ContextForm>();
    if (!context || !context->data() || context->data()->customData.isNull()) return nullptr;
    return context->data()->customData.AsShared<ContextFormOwner>();
}

}  // namespace

void ContextFormOwner::Describe(engine::TypeBuilder<ContextFormOwner>& type) {
    type.Field("point", &ContextFormOwner::point).Method("Close", &ContextFormOwner::Close);
}

void ContextFormOwner::Close() const {
    // The input that opened the form can still satisfy its close event in the same frame. Opened
    // in frame 120, a close in frame 120 does nothing and one in frame 121 closes the form.
    if (engine::Time::frameCount() == _openedAt) return;
    GUIFormManagerUtils::SimpleClose(guiFormInfo, false);
}

void Show(const OpenParams& params) {
    GUIForm* form = GUIFormManagerUtils::FindFormInstance(params.guiFormInfo.get());
    // A form open otherwise than as a context form has no owner: it is placed like a new one.
    const auto owner = form ? OwnerOf(*form) : nullptr;
    // The point must be alive as well as equal, so that a form whose element has gone is placed
    // again and not closed. This path calls SimpleClose directly, so the opening frame check in
    // the owner's Close doesn't apply to it.
    if (owner && owner->point == params.point && owner->point.isAlive()) {
        GUIFormManagerUtils::SimpleClose(params.guiFormInfo, false);
        return;
    }
    ShowAndAttach(params);
}

}  // namespace ContextFormUtils

void ContextFormDefaultCloseEventProvider::OnUpdate() {
    // The update that sees the flag clears it, so one call to SkipCurrentClose skips one update,
    // and it is used up even while the form is kept open.
    if (_skipCurrentClose) {
        _skipCurrentClose = false;
        return;
    }
    if (_keepOpen || !_closeEvent.NeedClose()) return;
    binding::MessageDelegateUtils::Invoke(std::span(_closeMessage));
}

void ContextFormDefaultCloseEventProvider::Describe(engine::TypeBuilder<ContextFormDefaultCloseEventProvider>& type) {
    using T = ContextFormDefaultCloseEventProvider;
    type.Base<engine::SceneBehaviour>()
        .Field("_closeMessage", &T::_closeMessage)
        .Field("_keepOpen", &T::_keepOpen)
        .Property("keepOpen", &T::keepOpen, &T::SetKeepOpen)
        .Method("SkipCurrentClose", &T::SkipCurrentClose);
}

void FormContextFollower::OnLateUpdate() {
    if (const engine::Transform* point = _point.TryGet()) transform().SetPosition(point->position());
}

void FormContextFollower::Describe(engine::TypeBuilder<FormContextFollower>& type) {
    type.Base<engine::SceneBehaviour>().Field("_point", &FormContextFollower::_point);
}

void ShowContextForm::ArgData::Describe(engine::TypeBuilder<ArgData>& type) {
    type.Field("key", &ArgData::key).Field("property", &ArgData::property);
}

void ShowContextForm::Show() {
    ContextFormUtils::OpenParams params;
    params.guiFormInfo = std::dynamic_pointer_cast<IGUIFormInfo>(app::DBItemReferenceUtils::Get(formInfo));
    // Read on each call, so one button can open its form at different elements as the property
    // changes.
    params.point = binding::PropertyDelegateUtils::Get<engine::Handle<engine::Transform>>(pointProperty);
    params.argArray = std::make_shared<GUIFormArgArray>();
    for (auto& arg : args)
        params.argArray->Add(arg.key, binding::PropertyDelegateUtils::Get<engine::Value>(arg.property));
    // A close event component on this object comes first, and closeOptions then has no effect.
    // Otherwise each call makes its own default event.
    if (auto* event = GetComponent<IContextFormCloseEvent>())
        params.closeEvent = ContextFormCloseEventRef::Of(event);
    else
        params.closeEvent = ContextFormCloseEventRef::Own(std::make_shared<DefaultContextFormCloseEvent>(closeOptions));
    params.parent = parent;
    ContextFormUtils::Show(params);
}

void ShowContextForm::Describe(engine::TypeBuilder<ShowContextForm>& type) {
    using T = ShowContextForm;
    type.Base<engine::SceneBehaviour>()
        .Field("closeOptions", &T::closeOptions)
        .Field("parent", &T::parent)
        .Field("pointProperty", &T::pointProperty)
        .Field("args", &T::args)
        .Method("Show", &T::Show);
    app::ReferenceField(type, "formInfo", &T::formInfo);
}

}  // namespace mv8k::forms
