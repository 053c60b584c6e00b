/*
 * Gives the forms of a layer their frames and keeps the records whose order is the stacking order.
 * Creating a form either keeps the frame its template brings or pairs the form with a pooled one;
 * destroying it undoes that pairing. Each successful creation, removal or move to the top ends in
 * the manager's UpdateFrames, which calls back into GetFrames for the current order.
 */
#include "forms/frames/ui_frames_instance_extension.h"

#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "forms/model/gui_form.h"
#include "forms/model/gui_form_info.h"
#include "forms/model/gui_form_record.h"
#include "forms/pool/gui_form_pool_instance.h"
#include "forms/pool/gui_form_template_pool.h"
#include "forms/pool/gui_forms_pool.h"

namespace mv8k::forms {

void UIFramesInstanceExtension::OnCreated() {
    engine::Transform& poolRoot = GUIFormTemplatePool::CreatePoolRoot(&transform(), "UIFrame");
    GUIFormTemplate frameTemplate;
    frameTemplate.object = _frameTemplate;
    _canvasFramePool = std::make_shared<GUIFormTemplatePool>(&poolRoot, frameTemplate);
    if (auto* manager = _framesManager.TryGet()) manager->AddSource(this);
}

void UIFramesInstanceExtension::OnDestroyed() {
    // The manager holds its sources as plain pointers, so this one has to leave the list before it
    // goes.
    if (auto* manager = _framesManager.TryGet()) manager->RemoveSource(this);
}

void UIFramesInstanceExtension::MarkToKeep(engine::SceneObject& object) const {
    // Only an object at the scene root is marked; one with a parent is left as it is.
    if (_markAsDontDestroy && !object.transform().parent()) object.KeepAcrossScenes();
}

void UIFramesInstanceExtension::GetFrames(std::vector<UIFrameRecord>& frames) {
    frames.clear();
    int32_t position = 0;
    for (const auto& record : _frameRecords) {
        // The position advances for dead frames too. With a base depth of 10 and three records
        // whose second frame is gone, the orders are 10 and 12.
        const int32_t order = _baseDepth + position++;
        // `uiFrame` is a plain pointer and can't tell whether its frame still lives; the component
        // handle beside it answers that.
        if (record.uiFrameComponent.isAlive()) frames.push_back({order, record.uiFrame});
    }
}

bool UIFramesInstanceExtension::CreateForm(GUIFormRecord& record, int32_t templateId, engine::Transform*,
                                           GUIFormsPool& pool) {
    // The entry itself is not used: the lookup only turns away an unknown template before a frame
    // is taken from the pool.
    GUIFormsPool::TemplateEntry entry;
    if (!pool.GetTemplateEntry(templateId, entry)) return false;
    if (!CreateWithInternalFrame(record, templateId, pool)) return false;
    UpdateFrames();
    return true;
}

// The form is made under an inactive frame object, so that nothing of it runs before it stands where it
// belongs: under the frame's canvas, or at the scene root when its template brings a frame of its own.
bool UIFramesInstanceExtension::CreateWithInternalFrame(GUIFormRecord& record, int32_t templateId, GUIFormsPool& pool) {
    engine::SceneObject* frameObject = _canvasFramePool ? _canvasFramePool->Get(nullptr) : nullptr;
    auto* frame = frameObject ? frameObject->GetComponent<SingleUIFrame>() : nullptr;
    engine::Canvas* canvas = frame ? frame->canvas() : nullptr;
    if (frameObject) frameObject->SetActive(false);
    // Falls back step by step: the frame's canvas, the frame object when it has no canvas, or no
    // parent when the pool gave nothing.
    engine::Transform* holder = canvas ? &canvas->transform() : frameObject ? &frameObject->transform() : nullptr;
    GUIForm* form = nullptr;
    if (!pool.CreateInstance(templateId, holder, form) || !form) {
        if (frameObject) _canvasFramePool->Release(*frameObject);
        return false;
    }
    if (auto* own = form->GetComponent<IUIFrame>()) {
        // The form leaves the pooled frame before that frame is released, or it would go back to
        // the pool along with it.
        form->transform().SetParent(nullptr, false);
        if (frameObject) _canvasFramePool->Release(*frameObject);
        record.SetFormInstance(form);
        MarkToKeep(form->sceneObject());
        _frameRecords.push_back({engine::Handle<GUIForm>(form),
                                 own,
                                 engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(own)),
                                 {}});
        return true;
    }
    // The form has no frame of its own and there is none to lend, so the new instance goes back to
    // the pool.
    if (!frameObject || !frame) {
        pool.DestroyInstance(*form);
        return false;
    }
    // A frame object that carries the marker from an earlier use keeps it and moves on one
    // generation; one without it gets the next instance id, starting at 1.
    if (auto* marker = frameObject->GetComponent<GUIFormPoolInstance>()) {
        marker->IncreaseGeneration();
    } else {
        frameObject->AddComponent<GUIFormPoolInstance>().SetInstanceId(++_frameInstanceIndex);
    }
    MarkToKeep(*frameObject);
    if (record.formInfo()) frameObject->SetName(record.formInfo()->name());
    frameObject->SetActive(true);
    record.SetFormInstance(form);
    _frameRecords.push_back({engine::Handle<GUIForm>(form), frame, engine::Handle<engine::Component>(frame),
                             engine::Handle<engine::SceneObject>(frameObject)});
    return true;
}

bool UIFramesInstanceExtension::DestroyForm(GUIFormRecord& record, GUIFormsPool& pool) {
    GUIForm* form = record.formInstance();
    const auto found = std::find_if(_frameRecords.begin(), _frameRecords.end(),
                                    [form](const auto& held) { return form && held.form.TryGet() == form; });
    if (found == _frameRecords.end()) return false;
    // Copied because erasing ends the life of the element `found` points to, while its frame
    // handle is still needed below.
    const FrameRecordInternalData held = *found;
    _frameRecords.erase(found);
    // The form goes first, since it sits under the internal frame. For a form with a frame of its
    // own the handle is unset and there is nothing to release.
    pool.DestroyInstance(*form);
    record.SetFormInstance(nullptr);
    if (auto* frameObject = held.internalFrameInstance.TryGet()) _canvasFramePool->Release(*frameObject);
    UpdateFrames();
    return true;
}

void UIFramesInstanceExtension::PlaceFormToTop(const GUIFormRecord& record) {
    GUIForm* form = record.formInstance();
    const auto found = std::find_if(_frameRecords.begin(), _frameRecords.end(),
                                    [form](const auto& held) { return form && held.form.TryGet() == form; });
    if (found == _frameRecords.end()) return;
    const FrameRecordInternalData held = *found;
    _frameRecords.erase(found);
    // The end of the list gets the highest order in GetFrames, which puts the form above the
    // others of this layer.
    _frameRecords.push_back(held);
    UpdateFrames();
}

void UIFramesInstanceExtension::UpdateFrames() {
    if (auto* manager = _framesManager.TryGet()) manager->UpdateFrames();
}

void UIFramesInstanceExtension::Describe(engine::TypeBuilder<UIFramesInstanceExtension>& type) {
    using T = UIFramesInstanceExtension;
    type.Base<engine::SceneBehaviour>()
        .Base<IUIFrameSource>()
        .Base<IGUILayerInstanceExtension>()
        .Field("_framesManager", &T::_framesManager)
        .Field("_frameTemplate", &T::_frameTemplate)
        .Field("_baseDepth", &T::_baseDepth)
        .Field("_markAsDontDestroy", &T::_markAsDontDestroy);
}

}  // namespace mv8k::forms
