/*
 * Turns nine stored references into the form and layer records they name, and registers the same
 * nine members with the type system. The form getters go through the local `Form` helper, while
 * the two layer getters make the same lookup with the layer type. No getter checks or reports a
 * failed lookup, so callers must test the pointer before using it.
 */
#include "forms/screens/ui_helper_map.h"

#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"
#include "forms/model/gui_form_info.h"

namespace mv8k::forms {

namespace {
// Fixes the record type, so the seven form getters differ only in the reference they pass.
std::shared_ptr<GUIFormInfo> Form(const app::DBItemReference& reference) {
    return app::DBItemReferenceUtils::Get<GUIFormInfo>(reference);
}
}  // namespace

// The result shares ownership and is not stored here; a caller that keeps it also keeps that
// record alive.
std::shared_ptr<GUILayerInfo> UIHelperMap::baseLayerInfo() const {
    return app::DBItemReferenceUtils::Get<GUILayerInfo>(_baseLayerReference);
}
std::shared_ptr<GUILayerInfo> UIHelperMap::popupLayerInfo() const {
    return app::DBItemReferenceUtils::Get<GUILayerInfo>(_popupLayerReference);
}
std::shared_ptr<GUIFormInfo> UIHelperMap::actionMessageFormInfo() const {
    return Form(_actionMessageReference);
}
std::shared_ptr<GUIFormInfo> UIHelperMap::messageScreenFormInfo() const {
    return Form(_messageScreenReference);
}
std::shared_ptr<GUIFormInfo> UIHelperMap::gameErrorScreenInfo() const {
    return Form(_gameErrorScreenReference);
}
std::shared_ptr<GUIFormInfo> UIHelperMap::shortInformMessageToastFormInfo() const {
    return Form(_shortInformMessageToastReference);
}
std::shared_ptr<GUIFormInfo> UIHelperMap::loadingScreenFormInfo() const {
    return Form(_loadingScreenReference);
}
std::shared_ptr<GUIFormInfo> UIHelperMap::loadingOpaqueScreenInfo() const {
    return Form(_loadingOpaqueScreenReference);
}
std::shared_ptr<GUIFormInfo> UIHelperMap::transitionScreenInfo() const {
    return Form(_transitionScreenReference);
}

void UIHelperMap::Describe(engine::TypeBuilder<UIHelperMap>& type) {
    type.Base<app::DBItem>().Base<IUIMap>();
    // The names are plain strings spelled like their members. Renaming a member leaves its
    // registered name unchanged, so the two have to be kept in step by hand.
    app::ReferenceField(type, "_baseLayerReference", &UIHelperMap::_baseLayerReference);
    app::ReferenceField(type, "_popupLayerReference", &UIHelperMap::_popupLayerReference);
    app::ReferenceField(type, "_actionMessageReference", &UIHelperMap::_actionMessageReference);
    app::ReferenceField(type, "_messageScreenReference", &UIHelperMap::_messageScreenReference);
    app::ReferenceField(type, "_gameErrorScreenReference", &UIHelperMap::_gameErrorScreenReference);
    app::ReferenceField(type, "_shortInformMessageToastReference", &UIHelperMap::_shortInformMessageToastReference);
    app::ReferenceField(type, "_loadingScreenReference", &UIHelperMap::_loadingScreenReference);
    app::ReferenceField(type, "_loadingOpaqueScreenReference", &UIHelperMap::_loadingOpaqueScreenReference);
    app::ReferenceField(type, "_transitionScreenReference", &UIHelperMap::_transitionScreenReference);
}

}  // namespace mv8k::forms
