/*
 * Compares the forms that the recorded forms ask for with those wanted at the previous call, then
 * closes and opens the difference. The wanted set is gathered from the records of all registered
 * layers and replaces _activeForms at the end. Nothing here triggers an update by itself:
 * UpdateRelations has to be called after the layers change.
 */
#include "forms/manager/gui_form_relation_manager.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "forms/manager/gui_form_manager.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_info.h"
#include "forms/model/gui_form_record.h"
#include "forms/model/gui_layer.h"
#include "foundation/pools/list_pool.h"

namespace mv8k::forms {

namespace {

bool Contains(const std::vector<std::shared_ptr<IGUIFormInfo>>& set, const IGUIFormInfo* info) {
    return std::any_of(set.begin(), set.end(), [info](const auto& held) { return held.get() == info; });
}

}  // namespace

void GUIFormRelationManager::UpdateRelations() {
    std::vector<std::shared_ptr<IGUIFormInfo>> wanted;
    auto records = foundation::ListPool<std::shared_ptr<IGUIFormRecord>>::Get();
    for (IGUILayer* layer : GUIForms::GetLayers()) {
        layer->GetRecords(records);
        for (const auto& record : records) {
            // Relations are optional: a form info that does not implement IGUIRelations asks for
            // nothing.
            const auto* related = dynamic_cast<const IGUIRelations*>(record->formInfo().get());
            if (!related) continue;
            for (auto& info : related->relations())
                if (info && !Contains(wanted, info.get())) wanted.push_back(std::move(info));
        }
    }
    foundation::ListPool<std::shared_ptr<IGUIFormRecord>>::Release(std::move(records));

    // With A and B active and B and C wanted, this loop closes A, the next one opens C, and B is
    // left alone.
    for (const auto& info : _activeForms) {
        if (Contains(wanted, info.get())) continue;
        IGUILayer* layer = GUIFormManagerUtils::LayerOf(info.get());
        // FindRecord answers null for a null layer, so the layer is used only when it exists.
        if (auto record = GUIFormManagerUtils::FindRecord(layer, info.get()))
            layer->CloseForm({record->id(), false}, nullptr);
    }
    for (const auto& info : wanted) {
        if (Contains(_activeForms, info.get())) continue;
        if (IGUILayer* layer = GUIFormManagerUtils::LayerOf(info.get())) {
            OpenGUIFormParams params;
            params.formInfo = info;
            layer->OpenForm(params, nullptr);
        }
    }
    _activeForms = std::move(wanted);
}

void GUIFormRelationManager::Describe(engine::TypeBuilder<GUIFormRelationManager>& type) {
    type.Base<engine::SceneBehaviour>().Method("UpdateRelations", &GUIFormRelationManager::UpdateRelations);
}

}  // namespace mv8k::forms
