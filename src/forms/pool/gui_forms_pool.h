#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "forms/model/event_handler_container.h"
#include "forms/pool/gui_form_template_pool.h"
#include "forms/pool/pool_events.h"

namespace mv8k::engine {
class Transform;
}

namespace mv8k::forms {

class GUIForm;
class IGUIFormInfo;

// Every instance of a form template comes from here and goes back here, kept inactive under a root per
// template. Template ids run from 1; 0 is the invalid id. One pool per form manager.
class GUIFormsPool {
public:
    struct TemplateEntry {
        int32_t id = 0;
        GUIFormTemplate formTemplate;
        std::shared_ptr<GUIFormTemplatePool> templatePool;
    };
    struct FormInfoTemplateEntry {
        int32_t id = 0;
        GUIFormTemplate formTemplate;
        std::shared_ptr<IGUIFormInfo> formInfo;
    };

    explicit GUIFormsPool(engine::Transform* root);

    int32_t RegisterTemplate(const GUIFormTemplate& formTemplate);
    // The id of the form info's "Template" sub-asset; 0 with an error logged on every request when it has none.
    int32_t RegisterTemplateFromFormInfo(const std::shared_ptr<IGUIFormInfo>& info);
    bool GetTemplate(int32_t id, GUIFormTemplate& formTemplate) const;
    bool GetTemplateEntry(int32_t id, TemplateEntry& entry) const;

    // An instance of the template under root, active, with a GUIForm on its root; false for an unknown id.
    bool CreateInstance(int32_t templateId, engine::Transform* root, GUIForm*& form);
    // Keeps the form for reuse, or destroys it when the pool is destroyed or did not make it.
    void DestroyInstance(GUIForm& form);

    void AddEventHandler(IFormPoolEventHandler* handler) { _eventHandlers.Add(handler); }
    void RemoveEventHandler(IFormPoolEventHandler* handler) { _eventHandlers.Remove(handler); }
    // From now on instances given back are destroyed.
    void Destroy() { _isDestroyed = true; }
    bool isDestroyed() const { return _isDestroyed; }

private:
    int32_t _templateIndex = 0;
    int32_t _instanceIndex = 0;
    bool _isDestroyed = false;
    engine::Handle<engine::Transform> _root;
    std::vector<TemplateEntry> _templateEntryList;
    std::unordered_map<std::string, int32_t> _pathEntries;  // file templates by path
    std::unordered_map<int32_t, int32_t> _objectEntries;    // object templates by instance id
    std::vector<FormInfoTemplateEntry> _formInfoEntryList;
    std::unordered_map<const IGUIFormInfo*, int32_t> _formInfoEntryMap;  // by identity
    EventHandlerContainer<IFormPoolEventHandler> _eventHandlers;
};

}  // namespace mv8k::forms
