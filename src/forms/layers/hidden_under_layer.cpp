/*
 * Recomputes the targets' active state from scratch on enabling and at each formListChanged of the
 * watched layer. One form that is Showing or Ready and not among the kept ones is enough to
 * deactivate every target that still exists; without such a form, or without a layer, they are
 * activated.
 */
#include "forms/layers/hidden_under_layer.h"

#include <algorithm>

#include "app/db/db_item.h"
#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"
#include "forms/layers/gui_base_layer.h"
#include "forms/manager/gui_form_manager.h"
#include "forms/model/gui_form_info.h"
#include "forms/model/gui_form_record.h"
#include "forms/model/gui_layer.h"

namespace mv8k::forms {

namespace {
// Null if the reference does not lead to a layer info or the layer is no GUIBaseLayer; Update then
// sees an empty record list.
GUIBaseLayer* FindLayer(const app::DBItemReference& reference) {
    auto info = std::dynamic_pointer_cast<IGUIFormLayerInfo>(app::DBItemReferenceUtils::Get(reference));
    return info ? dynamic_cast<GUIBaseLayer*>(GUIForms::GetLayer(info.get())) : nullptr;
}
}  // namespace

void HiddenUnderLayer::OnEnabled() {
    if (GUIBaseLayer* layer = FindLayer(_layerReference))
        _formListChanged = layer->formListChanged.Subscribe([this] { Update(); });
    // The layer may already hold forms, and the subscription reports only later changes.
    Update();
}

void HiddenUnderLayer::OnDisabled() {
    // The targets keep the state of the last Update.
    _formListChanged = {};
}

void HiddenUnderLayer::Update() {
    FormRecordList records;
    if (GUIBaseLayer* layer = FindLayer(_layerReference)) layer->GetRecords(records);
    // A form that has begun to hide no longer covers anything.
    const bool covered = std::ranges::any_of(records, [this](const auto& record) {
        const GUILayerFormState state = record->formState();
        if (state != GUILayerFormState::Showing && state != GUILayerFormState::Ready) return false;
        const auto* info = dynamic_cast<const app::IDBItem*>(record->formInfo().get());
        return std::ranges::none_of(_keptInViewBy, [info](const app::DBItemReference& reference) {
            // An info that is not a database item matches no kept reference, so its form covers
            // the targets.
            return info && app::DBItemReferenceUtils::Get(reference).get() == info;
        });
    });
    for (const auto& target : _targets)
        if (engine::SceneObject* object = target.TryGet()) object->SetActive(!covered);
}

void HiddenUnderLayer::Describe(engine::TypeBuilder<HiddenUnderLayer>& type) {
    type.Base<engine::SceneBehaviour>().Field("_targets", &HiddenUnderLayer::_targets);
    app::ReferenceField(type, "_layerReference", &HiddenUnderLayer::_layerReference);
    app::ReferenceListField(type, "_keptInViewBy", &HiddenUnderLayer::_keptInViewBy);
}

}  // namespace mv8k::forms
