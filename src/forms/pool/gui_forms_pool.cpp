/*
 * Turns templates into ids and ids into live forms. Registration gives each new path or source
 * object one entry with its own template pool, and CreateInstance and DestroyInstance look that
 * entry up by id. The marker component on an instance carries the template id from hand-out to
 * return, which is how DestroyInstance finds the right pool. Handlers run before and after both
 * operations and may destroy the instance, so its handle is checked again after the before
 * handlers.
 */
#include "forms/pool/gui_forms_pool.h"

#include "app/db/db_item.h"
#include "app/db/db_utils.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/scene/scene_object.h"
#include "forms/model/gui_form.h"
#include "forms/model/gui_form_info.h"
#include "forms/pool/gui_form_pool_instance.h"

namespace mv8k::forms {

GUIFormsPool::GUIFormsPool(engine::Transform* root) : _root(root) {}

int32_t GUIFormsPool::RegisterTemplate(const GUIFormTemplate& formTemplate) {
    if (!formTemplate.isSet()) return 0;
    // A path takes precedence over an object, here and when the id is stored below; both places
    // must choose the same map or a repeated registration would not find its entry.
    if (!formTemplate.path.empty()) {
        if (auto found = _pathEntries.find(formTemplate.path); found != _pathEntries.end()) return found->second;
    } else if (auto* object = formTemplate.object.TryGet()) {
        if (auto found = _objectEntries.find(object->instanceId()); found != _objectEntries.end()) return found->second;
    } else {
        return 0;
    }
    const std::string suffix = formTemplate.name();
    engine::Transform* localRoot = nullptr;
    // If the root is gone, the template is still registered, but its pool gets a null root and
    // destroys what is released to it.
    if (auto* root = _root.TryGet()) localRoot = &GUIFormTemplatePool::CreatePoolRoot(root, suffix);
    // Ids follow list positions: the first is 1 and id 3 sits at index 2. GetTemplateEntry relies
    // on this, so entries must not be removed or reordered.
    const int32_t id = ++_templateIndex;
    _templateEntryList.push_back({id, formTemplate, std::make_shared<GUIFormTemplatePool>(localRoot, formTemplate)});
    if (!formTemplate.path.empty())
        _pathEntries[formTemplate.path] = id;
    else
        _objectEntries[formTemplate.object->instanceId()] = id;
    return id;
}

int32_t GUIFormsPool::RegisterTemplateFromFormInfo(const std::shared_ptr<IGUIFormInfo>& info) {
    if (!info) return 0;
    if (auto found = _formInfoEntryMap.find(info.get()); found != _formInfoEntryMap.end()) return found->second;
    const auto* item = dynamic_cast<const app::IDBItem*>(info.get());
    GUIFormTemplate formTemplate{app::DBUtils::TemplatePath(item), {}, info->name()};
    if (formTemplate.path.empty()) {
        engine::Log::Error("Form {0} has no template", info->name());
        return 0;
    }
    // Infos that share a template path receive the same id and therefore share one pool.
    const int32_t id = RegisterTemplate(formTemplate);
    // The shared pointer in this list keeps the info alive, so the raw address used as the map key
    // cannot be reused by another info.
    _formInfoEntryList.push_back({id, formTemplate, info});
    _formInfoEntryMap[info.get()] = id;
    return id;
}

bool GUIFormsPool::GetTemplateEntry(int32_t id, TemplateEntry& entry) const {
    if (id >= 1 && id <= static_cast<int32_t>(_templateEntryList.size())) {
        entry = _templateEntryList[static_cast<std::size_t>(id - 1)];
        return true;
    }
    entry = TemplateEntry{};
    return false;
}

bool GUIFormsPool::GetTemplate(int32_t id, GUIFormTemplate& formTemplate) const {
    // On an unknown id the entry is reset, so the caller's template is overwritten with an empty
    // one.
    TemplateEntry entry;
    const bool found = GetTemplateEntry(id, entry);
    formTemplate = entry.formTemplate;
    return found;
}

bool GUIFormsPool::CreateInstance(int32_t templateId, engine::Transform* root, GUIForm*& form) {
    form = nullptr;
    TemplateEntry entry;
    if (!GetTemplateEntry(templateId, entry)) return false;
    engine::SceneObject* instance = entry.templatePool->Get(root);
    if (!instance) return false;
    // The marker stays on the instance while it is pooled. The first hand-out adds it with
    // generation 0, so isNew is true; the second raises it to 1, so isNew is false and the
    // instance id stays the same.
    auto* marker = instance->GetComponent<GUIFormPoolInstance>();
    if (marker) {
        marker->IncreaseGeneration();
    } else {
        marker = &instance->AddComponent<GUIFormPoolInstance>();
        marker->SetTemplateId(templateId);
        marker->SetInstanceId(++_instanceIndex);
    }
    const FormPoolCreateHandlerParams params{marker->templateId(), marker->instanceId(), instance,
                                             marker->generation() == 0};
    // Both the handlers and the activation can run code that destroys the instance, so the raw
    // pointer is used again only after the handle is checked. On these exits the form stays null
    // and no create event follows.
    engine::Handle<engine::SceneObject> alive(instance);
    _eventHandlers.Invoke<IFormPoolBeforeCreateHandler>(
        [&](IFormPoolBeforeCreateHandler& handler) { handler.OnBeforeInstanceCreate(params); });
    if (!alive.TryGet()) return false;
    if (!instance->activeSelf()) instance->SetActive(true);
    if (!alive.TryGet()) return false;
    auto* found = instance->GetComponent<GUIForm>();
    form = found ? found : &instance->AddComponent<GUIForm>();
    _eventHandlers.Invoke<IFormPoolCreateHandler>(
        [&](IFormPoolCreateHandler& handler) { handler.OnInstanceCreate(params); });
    return true;
}

void GUIFormsPool::DestroyInstance(GUIForm& form) {
    engine::SceneObject& instance = form.sceneObject();
    const auto* marker = instance.GetComponent<GUIFormPoolInstance>();
    TemplateEntry entry;
    // Decided before the handlers run, so a handler that calls Destroy on the pool affects later
    // returns, not this one. The copied entry also shares ownership of the template pool until the
    // method ends.
    const bool pooled = !_isDestroyed && marker && GetTemplateEntry(marker->templateId(), entry);
    const FormPoolDestroyHandlerParams params{marker ? marker->templateId() : 0, marker ? marker->instanceId() : 0,
                                              &instance, pooled};
    engine::Handle<engine::SceneObject> alive(&instance);
    _eventHandlers.Invoke<IFormPoolBeforeDestroyHandler>(
        [&](IFormPoolBeforeDestroyHandler& handler) { handler.OnBeforeInstanceDestroy(params); });
    // A before handler may already have destroyed the instance; then nothing is released, but the
    // event below is still sent.
    if (auto* live = alive.TryGet()) {
        if (pooled)
            entry.templatePool->Release(*live);
        else
            engine::ObjectStore::Instance().Destroy(*live);
    }
    _eventHandlers.Invoke<IFormPoolDestroyHandler>(
        [&](IFormPoolDestroyHandler& handler) { handler.OnInstanceDestroy(params); });
}

}  // namespace mv8k::forms
