#include "forms/register_types.h"

#include "engine/core/type_builder.h"
#include "forms/effects/gui_effect_form_reference.h"
#include "forms/effects/gui_form_effect.h"
#include "forms/layers/gui_default_layer.h"
#include "forms/layers/gui_simple_layer.h"
#include "forms/layers/gui_stack_layer.h"
#include "forms/manager/gui_form_manager.h"
#include "forms/manager/gui_form_relation_manager.h"
#include "forms/model/gui_form.h"
#include "forms/model/gui_form_info.h"
#include "forms/model/gui_view.h"
#include "forms/pool/gui_form_pool_instance.h"
#include "forms/references/data_receiver_form_reference.h"
#include "forms/references/data_translator_db_item_gui_form_reference_info.h"
#include "forms/references/form_reference_placement.h"
#include "forms/references/gui_view_form_reference.h"
#include "forms/screen/form_messages.h"
#include "forms/screen/gui_back_component.h"
#include "forms/screen/gui_close_root_form_button.h"
#include "forms/screen/perspective_camera_ui_root.h"
#include "forms/screen/screen_events.h"

namespace mv8k::forms {

namespace {

constexpr const char* formsModule = "Velmora.Forms";

void RegisterModelTypes() {
    auto& types = engine::Types();
    types.Add<IGUIFormInfo>("Velmora.Forms.IGUIFormInfo", formsModule);
    types.Add<IGUIFormLayerInfo>("Velmora.Forms.IGUIFormLayerInfo", formsModule);
    types.Add<BaseGUIFormInfo>("Velmora.Forms.BaseGUIFormInfo", formsModule);
    types.Add<GUIFormInfo>("Velmora.Forms.GUIFormInfo", formsModule);
    types.Add<GUILayerInfo>("Velmora.Forms.GUILayerInfo", formsModule);
    types.Add<IGUIForm>("Velmora.Forms.IGUIForm", formsModule);
    types.Add<IGUIView>("Velmora.Forms.IGUIView", formsModule);
    types.Add<BaseGUIForm>("Velmora.Forms.BaseGUIForm", formsModule);
    types.Add<GUIForm>("Velmora.Forms.GUIForm", formsModule);
    types.Add<GUIView>("Velmora.Forms.GUIView", formsModule);
    types.Add<GUIFormCloseComponent>("Velmora.Forms.GUIFormCloseComponent", formsModule);
    types.Add<GUIFormPoolInstance>("Velmora.Forms.GUIFormPoolInstance", formsModule);
    types.AddEnum<GUIFormState>("Velmora.Forms.GUIFormState", formsModule)("None", GUIFormState::None)(
        "Showed", GUIFormState::Showed)("Hided", GUIFormState::Hided)("Showing", GUIFormState::Showing);
    types.AddEnum<GUILayerFormState>("Velmora.Forms.GUILayerFormState", formsModule)("None", GUILayerFormState::None)(
        "Hiding", GUILayerFormState::Hiding)("Showing", GUILayerFormState::Showing)("Ready", GUILayerFormState::Ready);
}

void RegisterLayerTypes() {
    auto& types = engine::Types();
    types.Add<IGUILayer>("Velmora.Forms.IGUILayer", formsModule);
    types.Add<GUIBaseLayer>("Velmora.Forms.GUIBaseLayer", formsModule);
    types.Add<GUIDefaultLayer>("Velmora.Forms.GUIDefaultLayer", formsModule);
    types.Add<GUIStackLayer>("Velmora.Forms.GUIStackLayer", formsModule);
    types.Add<GUISimpleLayer>("Velmora.Forms.GUISimpleLayer", formsModule);
    types.Add<GUIFormManager>("Velmora.Forms.GUIFormManager", formsModule);
    types.Add<GUIFormRelationManager>("Velmora.Forms.GUIFormRelationManager", formsModule);
}

void RegisterScreenTypes() {
    auto& types = engine::Types();
    types.Add<ScreenEvents>("Velmora.Forms.Screens.ScreenEvents", formsModule);
    types.Add<PerspectiveCameraUIRoot>("Velmora.Forms.Helpers.PerspectiveCameraUIRoot", formsModule);
    types.Add<IBackButtonHandler>("Velmora.Extended.IBackButtonHandler", formsModule);
    types.Add<GUIBackComponent>("Velmora.Extended.GUIBackComponent", formsModule);
    types.Add<GUICloseRootFormButton>("Velmora.Extended.GUICloseRootFormButton", formsModule);
    types.Add<ICloseForm>("Velmora.Extended.ICloseForm", formsModule);
    types.Add<BackFormMessage>("Velmora.Extended.BackFormMessage", formsModule);
    types.Add<CloseFormMessage>("Velmora.Extended.CloseFormMessage", formsModule);
}

void RegisterReferenceTypes() {
    auto& types = engine::Types();
    types.Add<GUIFormReferenceInfo>("Velmora.Forms.FormReference.GUIFormReferenceInfo", formsModule);
    types.Add<IFormReferenceInitializer>("Velmora.Forms.FormReference.IFormReferenceInitializer", formsModule);
    types.Add<GUIViewFormReference>("Velmora.Forms.FormReference.GUIViewFormReference", formsModule);
    types.AddEnum<FormReferenceAnchor::Mode>("Velmora.Forms.EngineUI.Reference.FormReferenceAnchor.Mode", formsModule)(
        "None", FormReferenceAnchor::Mode::None)("Horizontal", FormReferenceAnchor::Mode::Horizontal)(
        "Vertical", FormReferenceAnchor::Mode::Vertical)("Both", FormReferenceAnchor::Mode::Both);
    types.Add<FormReferenceAnchor>("Velmora.Forms.EngineUI.Reference.FormReferenceAnchor", formsModule);
    types.Add<FormReferenceStretch>("Velmora.Forms.EngineUI.Reference.FormReferenceStretch", formsModule);
    types.Add<DataReceiverFormReference>("Velmora.Forms.Binding.FormReference.DataReceiverFormReference", formsModule);
    types.Add<DataReceiverFormReferenceParams>("Velmora.Forms.Binding.FormReference.DataReceiverFormReferenceParams",
                                               formsModule);
    types.Add<DataTranslatorDBItemGUIFormReferenceInfo>(
        "Velmora.Forms.Binding.FormReference.DataTranslatorDBItemGUIFormReferenceInfo", formsModule);
}

void RegisterEffectTypes() {
    auto& types = engine::Types();
    types.Add<IFormAppearance>("Velmora.Forms.IFormAppearance", formsModule);
    types.Add<GUIEffectManager>("Velmora.Forms.Effects.GUIEffectManager", formsModule);
    types.Add<GUIFormEffect>("Velmora.Forms.Effects.GUIFormEffect", formsModule);
    types.Add<GUIEffectFormReference>("Velmora.Forms.Effects.GUIEffectFormReference", formsModule);
}

}  // namespace

void RegisterTypes() {
    RegisterModelTypes();
    RegisterLayerTypes();
    RegisterScreenTypes();
    RegisterReferenceTypes();
    RegisterEffectTypes();
}

void ResetState() {
    GUIForms::Reset();
    ScreenEvents::Reset();
}

}  // namespace mv8k::forms
