#include "forms/services_register_types.h"

#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "forms/args/gui_form_value_tables.h"
#include "forms/args/gui_view_form_arg.h"
#include "forms/context/context_form.h"
#include "forms/frames/ui_frame.h"
#include "forms/frames/ui_frames_instance_extension.h"
#include "forms/pictures/data_translator_picture_from_url.h"
#include "forms/pictures/picture_download_app_component.h"
#include "forms/print/print_translators.h"
#include "forms/print/text_format_info.h"
#include "forms/render_settings/environment_render_settings_manager.h"
#include "forms/rendering/camera_anchor.h"
#include "forms/safe_area/safe_area.h"
#include "forms/safe_area/safe_area_handlers.h"
#include "forms/scripts/flow_form_effect.h"
#include "forms/scripts/ui_scripts.h"
#include "forms/status/app_status.h"
#include "forms/tracking/active_form_listener.h"

namespace mv8k::forms {

namespace {

constexpr const char* formsModule = "Velmora.Forms";

void RegisterContextFormTypes() {
    auto& types = engine::Types();
    types.AddEnum<ContextFormCloseOptions>("Velmora.Forms.ContextForms.ContextFormCloseOptions", formsModule)(
        "ByClick", ContextFormCloseOptions::ByClick)("ByPress", ContextFormCloseOptions::ByPress);
    types.Add<IContextFormCloseEvent>("Velmora.Forms.ContextForms.IContextFormCloseEvent", formsModule);
    types.Add<DefaultContextFormCloseEvent>("Velmora.Forms.ContextForms.DefaultContextFormCloseEvent", formsModule);
    types.Add<ContextFormData>("Velmora.Forms.ContextForms.ContextFormData", formsModule);
    types.Add<ContextFormUtils::ContextFormOwner>("Velmora.Forms.ContextForms.ContextFormUtils.ContextFormOwner",
                                                  formsModule);
    types.Add<ContextForm>("Velmora.Forms.ContextForms.ContextForm", formsModule);
    types.Add<ContextFormDefaultCloseEventProvider>("Velmora.Forms.ContextForms.ContextFormDefaultCloseEventProvider",
                                                    formsModule);
    types.Add<FormContextFollower>("Velmora.Forms.ContextForms.FormContextFollower", formsModule);
    types.Add<ShowContextForm::ArgData>("Velmora.Forms.Binding.ContextForms.ShowContextForm.ArgData", formsModule);
    types.Add<ShowContextForm>("Velmora.Forms.Binding.ContextForms.ShowContextForm", formsModule);
}

void RegisterFrameTypes() {
    auto& types = engine::Types();
    types.Add<IGUILayerInstanceExtension>("Velmora.Forms.IGUILayerInstanceExtension", formsModule);
    types.Add<IUIFrame>("Velmora.Forms.EngineUI.Frames.IUIFrame", formsModule);
    types.Add<IUIFrameSource>("Velmora.Forms.EngineUI.Frames.IUIFrameSource", formsModule);
    types.Add<SingleUIFrame>("Velmora.Forms.EngineUI.Frames.SingleUIFrame", formsModule);
    types.Add<MultiUIFrame>("Velmora.Forms.EngineUI.Frames.MultiUIFrame", formsModule);
    types.Add<UIFramesManager>("Velmora.Forms.EngineUI.Frames.UIFramesManager", formsModule);
    types.Add<UIFramesInstanceExtension>("Velmora.Forms.EngineUI.Frames.UIFramesInstanceExtension", formsModule);
}

void RegisterArgumentBindingTypes() {
    auto& types = engine::Types();
    types.Add<IValueTable>("Velmora.Forms.IValueTable", formsModule);
    types.Add<IGUIViewParamsHandler>("Velmora.Forms.IGUIViewParamsHandler", formsModule);
    types.Add<GUIViewFormArg>("Velmora.Forms.Binding.Args.GUIViewFormArg", formsModule);
    types.Add<GUIViewFormArgCallback>("Velmora.Forms.Binding.Args.GUIViewFormArgCallback", formsModule);
    types.Add<GUIFormValueTable::ValueData>("Velmora.Forms.Binding.Args.GUIFormValueTable.ValueData", formsModule);
    types.Add<GUIFormValueTable>("Velmora.Forms.Binding.Args.GUIFormValueTable", formsModule);
    types.Add<GUIFormCallbackTable::CallbackData>("Velmora.Forms.Binding.Args.GUIFormCallbackTable.CallbackData",
                                                  formsModule);
    types.Add<GUIFormCallbackTable>("Velmora.Forms.Binding.Args.GUIFormCallbackTable", formsModule);
    types.Add<GUIFormColorTranslator>("Velmora.Forms.Binding.Args.GUIFormColorTranslator", formsModule);
    types.Add<GUIFormObjectTranslator>("Velmora.Forms.Binding.Args.GUIFormObjectTranslator", formsModule);
    types.Add<DBItemModel>("Velmora.Forms.Binding.DBItemModel", formsModule);
}

void RegisterPictureTypes() {
    auto& types = engine::Types();
    types.Add<PictureDownloadAppComponent>("Velmora.Forms.PictureDownload.PictureDownloadAppComponent", formsModule);
    types.Add<DataTranslatorPictureFromUrl>("Velmora.Forms.PictureDownload.DataTranslatorPictureFromUrl", formsModule);
}

void RegisterRenderSettingsTypes() {
    auto& types = engine::Types();
    types.Add<RenderSettingsData>("Velmora.Forms.RenderSettings.RenderSettingsData", formsModule);
    types.Add<BaseRenderSettingsData>("Velmora.Forms.RenderSettings.BaseRenderSettingsData", formsModule);
    types.Add<EnvironmentRenderSettingsManager>("Velmora.Forms.RenderSettings.EnvironmentRenderSettingsManager",
                                                formsModule);
    types.Add<EnvironmentFeature>("Velmora.Forms.RenderSettings.EnvironmentFeature", formsModule);
    types.Add<SimpleRenderSettingsComponent>("Velmora.Forms.RenderSettings.SimpleRenderSettingsComponent", formsModule);
}

void RegisterPrintTypes() {
    auto& types = engine::Types();
    types.Add<TextFormatInfo>("Velmora.Forms.Print.TextFormatInfo", formsModule);
    types.Add<PercentTextFormatInfo>("Velmora.Forms.Print.PercentTextFormatInfo", formsModule);
    types.Add<TimeTextFormatInfo>("Velmora.Forms.Print.TimeTextFormatInfo", formsModule);
    types.Add<TimeMillisecondsTextFormatInfo>("Velmora.Forms.Print.TimeMillisecondsTextFormatInfo", formsModule);
    types.Add<DataTranslatorTextFormat>("Velmora.Forms.Print.DataTranslatorTextFormat", formsModule);
    types.Add<ColorValue>("Velmora.Forms.Print.ColorValue", formsModule);
    types.Add<ColorSetInfo>("Velmora.Forms.Print.ColorSetInfo", formsModule);
    types.Add<DataTranslatorDBItemColorSetValue>("Velmora.Forms.Print.DataTranslatorDBItemColorSetValue", formsModule);
    types.Add<UILocalizedTextRoot>("Velmora.Forms.Print.UILocalizedTextRoot", formsModule);
    types.Add<UILocalizedTextDataSource>("Velmora.Forms.Print.UILocalizedTextDataSource", formsModule);
}

void RegisterSafeAreaTypes() {
    auto& types = engine::Types();
    types.Add<ISafeAreaProvider>("Velmora.Forms.SafeArea.ISafeAreaProvider", formsModule);
    types.Add<ISafeAreaHandler>("Velmora.Forms.SafeArea.ISafeAreaHandler", formsModule);
    types.Add<LayerSafeAreaManager>("Velmora.Forms.SafeArea.LayerSafeAreaManager", formsModule);
    types.Add<FormSafeArea>("Velmora.Forms.SafeArea.FormSafeArea", formsModule);
    types.Add<CanvasItemSafeAreaHandlerBase::Padding>(
        "Velmora.Forms.SafeArea.Handlers.CanvasItemSafeAreaHandlerBase.Padding", formsModule);
    types.Add<CanvasItemSafeAreaHandlerBase::SafeAreaScale>(
        "Velmora.Forms.SafeArea.Handlers.CanvasItemSafeAreaHandlerBase.SafeAreaScale", formsModule);
    types.Add<CanvasItemSafeAreaHandlerBase>("Velmora.Forms.SafeArea.Handlers.CanvasItemSafeAreaHandlerBase",
                                             formsModule);
    types.Add<LayoutGroupSafeAreaHandler>("Velmora.Forms.SafeArea.Handlers.LayoutGroupSafeAreaHandler", formsModule);
    types.Add<RectTransformSafeAreaHandler>("Velmora.Forms.SafeArea.Handlers.RectTransformSafeAreaHandler",
                                            formsModule);
    types.AddEnum<FormLayoutDirection::Mode>("Velmora.Forms.Layout.FormLayoutDirection.Mode", formsModule)(
        "None", FormLayoutDirection::Mode::None)("Horizontal", FormLayoutDirection::Mode::Horizontal)(
        "Vertical", FormLayoutDirection::Mode::Vertical)("Both", FormLayoutDirection::Mode::Both);
}

void RegisterRenderingTypes() {
    auto& types = engine::Types();
    types.Add<CameraAnchor>("Velmora.Forms.Rendering.CameraAnchor", formsModule);
    types.Add<SetChildrenLayer>("Velmora.Forms.Rendering.SetChildrenLayer", formsModule);
}

void RegisterScriptTypes() {
    auto& types = engine::Types();
    types.Add<FlowFormEffect>("Velmora.Forms.Scripts.FlowFormEffect", formsModule);
    types.Add<TransformAnchorsGUIEffect>("Velmora.Forms.Scripts.TransformAnchorsGUIEffect", formsModule);
    types.Add<DragHandler>("Velmora.Forms.Scripts.DragHandler", formsModule);
    types.Add<RoundLineLayout>("Velmora.Forms.Scripts.RoundLineLayout", formsModule);
    types.AddEnum<UIProgressBar::Direction>("Velmora.Forms.Scripts.UIProgressBar.Direction", formsModule)(
        "LeftToRight", UIProgressBar::Direction::LeftToRight)("RightToLeft", UIProgressBar::Direction::RightToLeft)(
        "BottomToTop", UIProgressBar::Direction::BottomToTop)("TopToBottom", UIProgressBar::Direction::TopToBottom);
    types.Add<UIProgressBar>("Velmora.Forms.Scripts.UIProgressBar", formsModule);
    types.Add<UITransactionContext>("Velmora.Forms.Scripts.UITransactionContext", formsModule);
    types.Add<SendMessageWithRandomDelay>("Velmora.Forms.Scripts.SendMessageWithRandomDelay", formsModule);
}

void RegisterStatusTypes() {
    auto& types = engine::Types();
    types.Add<CommonInitializerFeature>("Velmora.Common.CommonInitializerFeature", formsModule);
    types.Add<UIFeature>("Velmora.Common.UIFeature", formsModule);
    types.Add<ActiveFormListener>("Velmora.Forms.ActiveFormListener", formsModule);
}

}  // namespace

void RegisterServiceTypes() {
    RegisterContextFormTypes();
    RegisterFrameTypes();
    RegisterArgumentBindingTypes();
    RegisterPictureTypes();
    RegisterRenderSettingsTypes();
    RegisterPrintTypes();
    RegisterSafeAreaTypes();
    RegisterRenderingTypes();
    RegisterScriptTypes();
    RegisterStatusTypes();
}

void ResetServiceState() {
    AppStatusHandler::Reset();
}

}  // namespace mv8k::forms
