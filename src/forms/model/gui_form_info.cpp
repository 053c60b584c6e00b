/*
 * Describes the form and layer info types to the engine and resolves the layer a form info refers
 * to.
 */
#include "forms/model/gui_form_info.h"

#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"

namespace mv8k::forms {

void BaseGUIFormInfo::Describe(engine::TypeBuilder<BaseGUIFormInfo>& type) {
    type.Base<app::DBItem>();
}

void GUILayerInfo::Describe(engine::TypeBuilder<GUILayerInfo>& type) {
    type.Base<app::DBItem>().Base<IGUIFormLayerInfo>();
}

std::shared_ptr<IGUIFormLayerInfo> GUIFormInfo::layer() const {
    // The cast gives null both when the reference finds nothing and when the item found is not a
    // layer info.
    return std::dynamic_pointer_cast<IGUIFormLayerInfo>(app::DBItemReferenceUtils::Get(_layer));
}

void GUIFormInfo::Describe(engine::TypeBuilder<GUIFormInfo>& type) {
    type.Base<BaseGUIFormInfo>().Base<IGUIFormInfo>().Field("pool", &GUIFormInfo::_pool);
    app::ReferenceField(type, "layer", &GUIFormInfo::_layer);
}

}  // namespace mv8k::forms
