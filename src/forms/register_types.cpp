/*
 * Adds the forms types to the engine's type registry under fixed string names, and clears the
 * static state that some of them hold. RegisterTypes is the way in for registration: it runs one
 * helper per group, and each helper fetches the shared registry and adds a C++ type together with
 * its registered name and its module name. The names are literals that do not follow the C++
 * namespace, so a class can be moved or renamed in C++ without changing the name it is registered
 * under. ResetState is a separate entry point and adds no types.
 */
#include "forms/register_types.h"

#include "engine/core/type_builder.h"
#include "forms/binding/data_receiver_gui_list_items.h"
#include "forms/binding/data_translator_fill_list_with_empty.h"
#include "forms/binding/dynamic_form_gui_list_item_provider.h"
#include "forms/binding/gui_view_data_source.h"
#include "forms/binding/gui_view_events.h"
#include "forms/binding/item_model_subscriber.h"
#include "forms/binding/scroll_to_list_element.h"
#include "forms/binding/show_gui_form.h"
#include "forms/effects/gui_effect_form_reference.h"
#include "forms/effects/gui_form_effect.h"
#include "forms/layers/gui_default_layer.h"
#include "forms/layers/gui_simple_layer.h"
#include "forms/layers/gui_stack_layer.h"
#include "forms/layers/hidden_under_layer.h"
#include "forms/lists/dynamic_scroll_gui_list.h"
#include "forms/lists/gui_list_layouts.h"
#include "forms/lists/gui_list_sequence_effect.h"
#include "forms/lists/list_item_providers.h"
#include "forms/loading/loading_screen_server_middleware.h"
#include "forms/manager/gui_form_manager.h"
#include "forms/manager/gui_form_relation_manager.h"
#include "forms/model/gui_form.h"
#include "forms/model/gui_form_info.h"
#include "forms/model/gui_view.h"
#include "forms/music/core_initializer_feature.h"
#include "forms/music/music_manager.h"
#include "forms/pool/gui_form_pool_instance.h"
#include "forms/popups/action_message_data.h"
#include "forms/popups/popup_window_job.h"
#include "forms/popups/ui_code_game_event.h"
#include "forms/references/data_receiver_form_reference.h"
#include "forms/references/data_translator_db_item_gui_form_reference_info.h"
#include "forms/references/form_reference_placement.h"
#include "forms/references/gui_view_form_reference.h"
#include "forms/screen/form_messages.h"
#include "forms/screen/gui_back_component.h"
#include "forms/screen/gui_close_root_form_button.h"
#include "forms/screen/perspective_camera_ui_root.h"
#include "forms/screen/screen_events.h"
#include "forms/screens/common_screen_view.h"
#include "forms/screens/go_home_button.h"
#include "forms/screens/ui_button_async_call.h"
#include "forms/screens/ui_helper_map.h"
#include "forms/screens/ui_helper_utils.h"
#include "forms/screens/ui_template_check.h"
#include "forms/selection/gui_list_selection.h"
#include "forms/selection/list_selection_group.h"
#include "forms/selection/selection_group_binding.h"
#include "forms/services_register_types.h"
#include "forms/sound/dynamic_volume_sfx_player.h"
#include "forms/sound/ui_sound_manager.h"
#include "forms/tutorial/tutorial_highlight.h"
#include "forms/tutorial/tutorial_ui_helper.h"
#include "forms/tutorial/ui_element_marker_list_items.h"
#include "forms/tutorial/ui_element_root.h"
#include "forms/tutorial/ui_screen_click_filter.h"

namespace mv8k::forms {

namespace {

// Module name for the types of the forms module. Types that belong to the core module pass theirs
// as a literal instead, so a change here does not reach them. In each entry the module has to
// agree with the prefix of the registered name.
constexpr const char* formsModule = "Velmora.Forms";

// Interfaces and base classes are added before the classes built on them, such as IGUIFormInfo
// before GUIFormInfo. This group also goes first in RegisterTypes, so GUIView is already known
// when GUIViewFormReference, which names it as a base, is added. Keep to that order when adding a
// type.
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
    // AddEnum returns an object that is called once per entry with a name and a value, and the
    // calls chain. The name is a separate string, so renaming an enumerator in C++ leaves the
    // registered name as it was. A new enumerator has no registered name until it gets its own
    // call here.
    types.AddEnum<GUIFormState>("Velmora.Forms.GUIFormState", formsModule)("None", GUIFormState::None)(
        "Showed", GUIFormState::Showed)("Hided", GUIFormState::Hided)("Showing", GUIFormState::Showing);
    // GUILayerFormState also has entries called None and Showing. They do not clash with those of
    // GUIFormState, since the entries belong to different enum types with different registered
    // names.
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
    // The one entry in this group that belongs to the core module. Its name prefix and its module
    // argument differ from the lines above, so take care when copying a neighbouring line.
    types.Add<HiddenUnderLayer>("MV8K.Core.UI.HiddenUnderLayer", "MV8K.Core");
}

// These classes share one C++ namespace, yet their registered names fall under three different
// ones: Screens, Helpers and Extended. The name cannot be worked out from the class, so it has to
// be spelled out for each entry.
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

// Add takes types with and without a Describe function. IFormReferenceInitializer declares none,
// while GUIViewFormReference lists its bases, fields and methods in one. A field added to such a
// class therefore belongs in its Describe, and this list stays unchanged.
void RegisterReferenceTypes() {
    auto& types = engine::Types();
    types.Add<GUIFormReferenceInfo>("Velmora.Forms.FormReference.GUIFormReferenceInfo", formsModule);
    types.Add<IFormReferenceInitializer>("Velmora.Forms.FormReference.IFormReferenceInitializer", formsModule);
    types.Add<GUIViewFormReference>("Velmora.Forms.FormReference.GUIViewFormReference", formsModule);
    // A nested C++ type is registered with a dot between the outer and the inner name. The
    // enumerators must keep their numeric values as well as their names, because
    // FormReferenceAnchor::InitForm tests them as bits: Both has to stay 3, the sum of Horizontal
    // 1 and Vertical 2.
    types.AddEnum<FormReferenceAnchor::Mode>("Velmora.Forms.EngineUI.Reference.FormReferenceAnchor.Mode", formsModule)(
        "None", FormReferenceAnchor::Mode::None)("Horizontal", FormReferenceAnchor::Mode::Horizontal)(
        "Vertical", FormReferenceAnchor::Mode::Vertical)("Both", FormReferenceAnchor::Mode::Both);
    types.Add<FormReferenceAnchor>("Velmora.Forms.EngineUI.Reference.FormReferenceAnchor", formsModule);
    types.Add<FormReferenceStretch>("Velmora.Forms.EngineUI.Reference.FormReferenceStretch", formsModule);
    types.Add<DataReceiverFormReference>("Velmora.Forms.Binding.FormReference.DataReceiverFormReference", formsModule);
    types.Add<DataReceiverFormReferenceParams>("Velmora.Forms.Binding.FormReference.DataReceiverFormReferenceParams",
                                               formsModule);
    // Its formInfo property returns an IGUIFormInfo, which RegisterModelTypes has added by the
    // time this line runs.
    types.Add<DataTranslatorDBItemGUIFormReferenceInfo>(
        "Velmora.Forms.Binding.FormReference.DataTranslatorDBItemGUIFormReferenceInfo", formsModule);
}

// Not every effect is in this group: GUIListSequenceEffect has a name under Effects too, but is
// added with the list types.
void RegisterEffectTypes() {
    auto& types = engine::Types();
    types.Add<IFormAppearance>("Velmora.Forms.IFormAppearance", formsModule);
    types.Add<GUIEffectManager>("Velmora.Forms.Effects.GUIEffectManager", formsModule);
    types.Add<GUIFormEffect>("Velmora.Forms.Effects.GUIFormEffect", formsModule);
    types.Add<GUIEffectFormReference>("Velmora.Forms.Effects.GUIEffectFormReference", formsModule);
}

// Covers lists, item providers, layouts and selection. The registered names are not uniform: some
// have a Lists part, DynamicFormGUIListItemProvider sits under Binding, the layouts sit under
// EngineUI, and DynamicTemplateGUIListItemProvider has no such part at all. Search by class name
// rather than by prefix to find an entry.
void RegisterListTypes() {
    auto& types = engine::Types();
    types.Add<IGUIList>("Velmora.Forms.Lists.IGUIList", formsModule);
    types.Add<IGUIListItemProvider>("Velmora.Forms.Lists.IGUIListItemProvider", formsModule);
    types.Add<GUIList>("Velmora.Forms.Lists.GUIList", formsModule);
    types.Add<SimpleFormInfoListItemProvider>("Velmora.Forms.Lists.SimpleFormInfoListItemProvider", formsModule);
    types.Add<DynamicTemplateGUIListItemProvider>("Velmora.Forms.DynamicTemplateGUIListItemProvider", formsModule);
    types.Add<DynamicFormGUIListItemProvider>("Velmora.Forms.Binding.DynamicFormGUIListItemProvider", formsModule);
    types.Add<FactoryItemGUIListItemProvider>("Velmora.Forms.FactoryItemGUIListItemProvider", formsModule);
    types.Add<GUIListUILayoutGroup>("Velmora.Forms.EngineUI.Lists.GUIListUILayoutGroup", formsModule);
    types.Add<GUIListUISlots>("Velmora.Forms.EngineUI.Lists.GUIListUISlots", formsModule);
    // Only the nested enum is added here, without an entry for DynamicListController itself. The
    // outer class still appears in the enum's registered name.
    types.AddEnum<DynamicListController::Direction>("Velmora.Forms.DynamicListController.Direction", formsModule)(
        "Horizontal", DynamicListController::Direction::Horizontal)("Vertical",
                                                                    DynamicListController::Direction::Vertical);
    types.Add<DynamicScrollGUIList>("Velmora.Forms.DynamicScrollGUIList", formsModule);
    types.Add<ISelectionItem>("Velmora.Forms.Lists.ISelectionItem", formsModule);
    types.Add<ISelectionGroup>("Velmora.Forms.Lists.ISelectionGroup", formsModule);
    types.Add<ListSelectionGroup>("Velmora.Forms.Lists.ListSelectionGroup", formsModule);
    // This nested class follows its outer class, while ShowGUIForm::ArgData is added ahead of
    // ShowGUIForm. Both orders occur among nested types.
    types.Add<ListSelectionGroup::SelectionItem>("Velmora.Forms.Lists.ListSelectionGroup.SelectionItem", formsModule);
    types.Add<SelectionItemComponent>("Velmora.Forms.Lists.SelectionItemComponent", formsModule);
    types.Add<GUIListSelection>("Velmora.Forms.Lists.GUIListSelection", formsModule);
    types.Add<SelectionGroupFacade>("Velmora.Forms.Lists.SelectionGroupFacade", formsModule);
    types.Add<DataReceiverSelectionGroupItem>("Velmora.Forms.Lists.DataReceiverSelectionGroupItem", formsModule);
    types.Add<SelectionGroupMessage>("Velmora.Forms.Lists.SelectionGroupMessage", formsModule);
    types.Add<DataReceiverListSelectionGroup>("Velmora.Extended.Binding.DataReceiverListSelectionGroup", formsModule);
    types.Add<GUIListSequenceEffect>("Velmora.Forms.Effects.GUIListSequenceEffect", formsModule);
}

// Holds the components that tie views and lists to bound data. The last few names lack the Forms
// part that the others have, yet they are added with the same module, so the module cannot be read
// off the full prefix.
void RegisterViewBindingTypes() {
    auto& types = engine::Types();
    types.Add<ItemModelSubscriber>("Velmora.Forms.Binding.ItemModelSubscriber", formsModule);
    types.Add<ItemModelIChangeable>("Velmora.Forms.Binding.ItemModelIChangeable", formsModule);
    types.Add<GUIViewDataSource>("Velmora.Forms.Binding.GUIViewDataSource", formsModule);
    types.Add<GUIViewOnShowEvent>("Velmora.Forms.Binding.GUIViewOnShowEvent", formsModule);
    types.Add<GUIViewOnHideEvent>("Velmora.Forms.Binding.GUIViewOnHideEvent", formsModule);
    types.Add<GUIViewStackEvents>("Velmora.Forms.Binding.GUIViewStackEvents", formsModule);
    types.Add<ShowGUIForm::ArgData>("Velmora.Forms.Binding.ShowGUIForm.ArgData", formsModule);
    types.Add<ShowGUIForm>("Velmora.Forms.Binding.ShowGUIForm", formsModule);
    types.Add<DataReceiverGUIListItems>("Velmora.Binding.DataReceiverGUIListItems", formsModule);
    types.Add<DataTranslatorFillListWithEmpty>("Velmora.Binding.DataTranslatorFillListWithEmpty", formsModule);
    types.Add<ScrollToListElement>("Velmora.Forms.Binding.ScrollToListElement", formsModule);
}

// The common screens, the tutorial overlay, popups, music and UI sounds.
void RegisterCommonScreenTypes() {
    // Every entry in this group passes the core module as a literal, and formsModule is not used.
    auto& types = engine::Types();

    types.Add<IUIMap>("MV8K.Core.UI.IUIMap", "MV8K.Core");
    types.Add<UIHelperMap>("MV8K.Core.UI.UIHelperMap", "MV8K.Core");
    // Here the class name and the registered name differ: UIHelperUtilsBindings is registered as
    // UIHelperUtils. The C++ name UIHelperUtils is also in use, in ResetState, so the registered
    // name must not be taken for the C++ type behind it.
    types.Add<UIHelperUtilsBindings>("MV8K.Core.UI.UIHelperUtils", "MV8K.Core");
    types.Add<UIButtonAsyncCall>("MV8K.Core.UI.UIButtonAsyncCall", "MV8K.Core");
    types.Add<IHomeButtonHandler>("MV8K.Core.UI.IHomeButtonHandler", "MV8K.Core");
    types.Add<GoHomeButton>("MV8K.Core.UI.GoHomeButton", "MV8K.Core");
    types.Add<CommonScreenView>("MV8K.Core.UI.CommonScreenView", "MV8K.Core");
    types.Add<LoadingScreenServerMiddlewareProviderInfo>("MV8K.Core.UI.LoadingScreenServerMiddlewareProviderInfo",
                                                         "MV8K.Core");

    // The marker interface comes first, ahead of the marker classes and the highlight types.
    // TutorialHighlightBase likewise precedes RectTransformTutorialHighlight.
    types.Add<IUIElementMarker>("MV8K.Core.Tutorial.IUIElementMarker", "MV8K.Core");
    types.Add<UIElementRoot>("MV8K.Core.Tutorial.UIElementRoot", "MV8K.Core");
    types.Add<UIElementMarker>("MV8K.Core.Tutorial.UIElementMarker", "MV8K.Core");
    types.Add<UIElementMarkerListItems>("MV8K.Core.Tutorial.UIElementMarkerListItems", "MV8K.Core");
    types.Add<UIElementDBItemNameMarker>("MV8K.Core.Tutorial.UIElementDBItemNameMarker", "MV8K.Core");
    types.Add<UIScreenClickFilter>("MV8K.Core.Tutorial.UIScreenClickFilter", "MV8K.Core");
    types.Add<TutorialHighlightBase>("MV8K.Core.Tutorial.TutorialHighlightBase", "MV8K.Core");
    types.Add<RectTransformTutorialHighlight>("MV8K.Core.Tutorial.RectTransformTutorialHighlight", "MV8K.Core");
    types.Add<TutorialUIHelper>("MV8K.Core.Tutorial.TutorialUIHelper", "MV8K.Core");
    types.Add<DataSourceTutorialState>("MV8K.Core.Tutorial.DataSourceTutorialState", "MV8K.Core");

    types.Add<ActionMessageOptionData>("MV8K.Core.UI.ActionMessageOptionData", "MV8K.Core");
    types.Add<ActionMessageData>("MV8K.Core.UI.ActionMessageData", "MV8K.Core");
    types.Add<CodeGameEventUIListener>("MV8K.Core.UI.CodeGameEventUIListener", "MV8K.Core");

    // Startup, music and sound types share the module but not the name prefix, which changes from
    // CoreInitializer to Music and then to Sound.
    types.Add<CoreInitializerFeature>("MV8K.Core.CoreInitializer.CoreInitializerFeature", "MV8K.Core");
    types.Add<MusicManager>("MV8K.Core.Music.MusicManager", "MV8K.Core");
    types.Add<MusicManagerModel>("MV8K.Core.Music.MusicManagerModel", "MV8K.Core");
    types.Add<AudioMuteModel>("MV8K.Core.Music.AudioMuteModel", "MV8K.Core");
    types.Add<SoundFeature>("MV8K.Core.Sound.SoundFeature", "MV8K.Core");
    types.Add<UISoundManager>("MV8K.Core.Sound.UISoundManager", "MV8K.Core");
    types.Add<SfxButtonClick>("MV8K.Core.Sound.SfxButtonClick", "MV8K.Core");
    types.Add<SoundManagerModel>("MV8K.Core.Sound.SoundManagerModel", "MV8K.Core");
    types.Add<DynamicVolumeSfxPlayer>("MV8K.Core.Sound.DynamicVolumeSfxPlayer", "MV8K.Core");
    types.Add<DynamicVolumePlayerMute>("MV8K.Core.Sound.DynamicVolumePlayerMute", "MV8K.Core");
    AddUITemplateCheck();
}

}  // namespace

// The helpers above sit in an unnamed namespace, so other source files cannot call them, and a new
// group takes effect only once it is called here. RegisterServiceTypes is not one of those
// helpers; it is called last, after the groups of this file.
void RegisterTypes() {
    RegisterModelTypes();
    RegisterLayerTypes();
    RegisterScreenTypes();
    RegisterReferenceTypes();
    RegisterEffectTypes();
    RegisterListTypes();
    RegisterViewBindingTypes();
    RegisterCommonScreenTypes();
    RegisterServiceTypes();
}

// Each holder of static state is reset by an explicit call, as nothing here finds them by itself.
// A class that gains static state which must not outlive a reset needs its own call in this list.
// The service state goes last, matching the place of the service types in RegisterTypes.
void ResetState() {
    GUIForms::Reset();
    ScreenEvents::Reset();
    UIHelperUtils::ResetState();
    UIElementRoot::Reset();
    ResetServiceState();
}

}  // namespace mv8k::forms
