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

constexpr const char* servicesModule = "Velmora.Forms";

void RegisterContextFormTypes() {
    auto& types = engine::Types();
    types.AddEnum<ContextFormCloseOptions>("Velmora.Forms.ContextForms.ContextFormCloseOptions", servicesModule)(
        "ByClick", ContextFormCloseOptions::ByClick)("ByPress", ContextFormCloseOptions::ByPress);
    types.Add<IContextFormCloseEvent>("Velmora.Forms.ContextForms.IContextFormCloseEvent", servicesModule);
    types.Add<DefaultContextFormCloseEvent>("Velmora.Forms.ContextForms.DefaultContextFormCloseEvent", servicesModule);
    types.Add<ContextFormData>("Velmora.Forms.ContextForms.ContextFormData", servicesModule);
    types.Add<ContextFormUtils::ContextFormOwner>("Velmora.Forms.ContextForms.ContextFormUtils.ContextFormOwner",
                                                  servicesModule);
    types.Add<ContextForm>("Velmora.Forms.ContextForms.ContextForm", servicesModule);
    types.Add<ContextFormDefaultCloseEventProvider>("Velmora.Forms.ContextForms.ContextFormDefaultCloseEventProvider",
                                                    servicesModule);
    types.Add<FormContextFollower>("Velmora.Forms.ContextForms.FormContextFollower", servicesModule);
    types.Add<ShowContextForm::ArgData>("Velmora.Forms.Binding.ContextForms.ShowContextForm.ArgData", servicesModule);
    types.Add<ShowContextForm>("Velmora.Forms.Binding.ContextForms.ShowContextForm", servicesModule);
}

void RegisterFrameTypes() {
    auto& types = engine::Types();
    types.Add<IGUILayerInstanceExtension>("Velmora.Forms.IGUILayerInstanceExtension", servicesModule);
    types.Add<IUIFrame>("Velmora.Forms.EngineUI.Frames.IUIFrame", servicesModule);
    types.Add<IUIFrameSource>("Velmora.Forms.EngineUI.Frames.IUIFrameSource", servicesModule);
    types.Add<SingleUIFrame>("Velmora.Forms.EngineUI.Frames.SingleUIFrame", servicesModule);
    types.Add<MultiUIFrame>("Velmora.Forms.EngineUI.Frames.MultiUIFrame", servicesModule);
    types.Add<UIFramesManager>("Velmora.Forms.EngineUI.Frames.UIFramesManager", servicesModule);
    types.Add<UIFramesInstanceExtension>("Velmora.Forms.EngineUI.Frames.UIFramesInstanceExtension", servicesModule);
}

void RegisterArgumentBindingTypes() {
    auto& types = engine::Types();
    types.Add<IValueTable>("Velmora.Forms.IValueTable", servicesModule);
    types.Add<IGUIViewParamsHandler>("Velmora.Forms.IGUIViewParamsHandler", servicesModule);
    types.Add<GUIViewFormArg>("Velmora.Forms.Binding.Args.GUIViewFormArg", servicesModule);
    types.Add<GUIViewFormArgCallback>("Velmora.Forms.Binding.Args.GUIViewFormArgCallback", servicesModule);
    types.Add<GUIFormValueTable::ValueData>("Velmora.Forms.Binding.Args.GUIFormValueTable.ValueData", servicesModule);
    types.Add<GUIFormValueTable>("Velmora.Forms.Binding.Args.GUIFormValueTable", servicesModule);
    types.Add<GUIFormCallbackTable::CallbackData>("Velmora.Forms.Binding.Args.GUIFormCallbackTable.CallbackData",
                                                  servicesModule);
    types.Add<GUIFormCallbackTable>("Velmora.Forms.Binding.Args.GUIFormCallbackTable", servicesModule);
    types.Add<GUIFormColorTranslator>("Velmora.Forms.Binding.Args.GUIFormColorTranslator", servicesModule);
    types.Add<GUIFormObjectTranslator>("Velmora.Forms.Binding.Args.GUIFormObjectTranslator", servicesModule);
    types.Add<DBItemModel>("Velmora.Forms.Binding.DBItemModel", servicesModule);
}

void RegisterPictureTypes() {
    auto& types = engine::Types();
    types.Add<PictureDownloadAppComponent>("Velmora.Forms.PictureDownload.PictureDownloadAppComponent", servicesModule);
    types.Add<DataTranslatorPictureFromUrl>("Velmora.Forms.PictureDownload.DataTranslatorPictureFromUrl",
                                            servicesModule);
}

void RegisterRenderSettingsTypes() {
    auto& types = engine::Types();
    types.Add<RenderSettingsData>("Velmora.Forms.RenderSettings.RenderSettingsData", servicesModule);
    types.Add<BaseRenderSettingsData>("Velmora.Forms.RenderSettings.BaseRenderSettingsData", servicesModule);
    types.Add<EnvironmentRenderSettingsManager>("Velmora.Forms.RenderSettings.EnvironmentRenderSettingsManager",
                                                servicesModule);
    types.Add<EnvironmentFeature>("Velmora.Forms.RenderSettings.EnvironmentFeature", servicesModule);
    types.Add<SimpleRenderSettingsComponent>("Velmora.Forms.RenderSettings.SimpleRenderSettingsComponent",
                                             servicesModule);
}

void RegisterPrintTypes() {
    auto& types = engine::Types();
    types.Add<TextFormatInfo>("Velmora.Forms.Print.TextFormatInfo", servicesModule);
    types.Add<PercentTextFormatInfo>("Velmora.Forms.Print.PercentTextFormatInfo", servicesModule);
    types.Add<TimeTextFormatInfo>("Velmora.Forms.Print.TimeTextFormatInfo", servicesModule);
    types.Add<TimeMillisecondsTextFormatInfo>("Velmora.Forms.Print.TimeMillisecondsTextFormatInfo", servicesModule);
    types.Add<DataTranslatorTextFormat>("Velmora.Forms.Print.DataTranslatorTextFormat", servicesModule);
    types.Add<ColorValue>("Velmora.Forms.Print.ColorValue", servicesModule);
    types.Add<ColorSetInfo>("Velmora.Forms.Print.ColorSetInfo", servicesModule);
    types.Add<DataTranslatorDBItemColorSetValue>("Velmora.Forms.Print.DataTranslatorDBItemColorSetValue",
                                                 servicesModule);
    types.Add<UILocalizedTextRoot>("Velmora.Forms.Print.UILocalizedTextRoot", servicesModule);
    types.Add<UILocalizedTextDataSource>("Velmora.Forms.Print.UILocalizedTextDataSource", servicesModule);
}

void RegisterSafeAreaTypes() {
    auto& types = engine::Types();
    types.Add<ISafeAreaProvider>("Velmora.Forms.SafeArea.ISafeAreaProvider", servicesModule);
    types.Add<ISafeAreaHandler>("Velmora.Forms.SafeArea.ISafeAreaHandler", servicesModule);
    types.Add<LayerSafeAreaManager>("Velmora.Forms.SafeArea.LayerSafeAreaManager", servicesModule);
    types.Add<FormSafeArea>("Velmora.Forms.SafeArea.FormSafeArea", servicesModule);
    types.Add<CanvasItemSafeAreaHandlerBase::Padding>(
        "Velmora.Forms.SafeArea.Handlers.CanvasItemSafeAreaHandlerBase.Padding", servicesModule);
    types.Add<CanvasItemSafeAreaHandlerBase::SafeAreaScale>(
        "Velmora.Forms.SafeArea.Handlers.CanvasItemSafeAreaHandlerBase.SafeAreaScale", servicesModule);
    types.Add<CanvasItemSafeAreaHandlerBase>("Velmora.Forms.SafeArea.Handlers.CanvasItemSafeAreaHandlerBase",
                                             servicesModule);
    types.Add<LayoutGroupSafeAreaHandler>("Velmora.Forms.SafeArea.Handlers.LayoutGroupSafeAreaHandler", servicesModule);
    types.Add<RectTransformSafeAreaHandler>("Velmora.Forms.SafeArea.Handlers.RectTransformSafeAreaHandler",
                                            servicesModule);
    types.AddEnum<FormLayoutDirection::Mode>("Velmora.Forms.Layout.FormLayoutDirection.Mode", servicesModule)(
        "None", FormLayoutDirection::Mode::None)("Horizontal", FormLayoutDirection::Mode::Horizontal)(
        "Vertical", FormLayoutDirection::Mode::Vertical)("Both", FormLayoutDirection::Mode::Both);
}

void RegisterRenderingTypes() {
    auto& types = engine::Types();
    types.Add<CameraAnchor>("Velmora.Forms.Rendering.CameraAnchor", servicesModule);
    types.Add<SetChildrenLayer>("Velmora.Forms.Rendering.SetChildrenLayer", servicesModule);
}

void RegisterScriptTypes() {
    auto& types = engine::Types();
    types.Add<FlowFormEffect>("Velmora.Forms.Scripts.FlowFormEffect", servicesModule);
    types.Add<TransformAnchorsGUIEffect>("Velmora.Forms.Scripts.TransformAnchorsGUIEffect", servicesModule);
    types.Add<DragHandler>("Velmora.Forms.Scripts.DragHandler", servicesModule);
    types.Add<RoundLineLayout>("Velmora.Forms.Scripts.RoundLineLayout", servicesModule);
    types.AddEnum<UIProgressBar::Direction>("Velmora.Forms.Scripts.UIProgressBar.Direction", servicesModule)(
        "LeftToRight", UIProgressBar::Direction::LeftToRight)("RightToLeft", UIProgressBar::Direction::RightToLeft)(
        "BottomToTop", UIProgressBar::Direction::BottomToTop)("TopToBottom", UIProgressBar::Direction::TopToBottom);
    types.Add<UIProgressBar>("Velmora.Forms.Scripts.UIProgressBar", servicesModule);
    types.Add<UITransactionContext>("Velmora.Forms.Scripts.UITransactionContext", servicesModule);
    types.Add<SendMessageWithRandomDelay>("Velmora.Forms.Scripts.SendMessageWithRandomDelay", servicesModule);
}

void RegisterStatusTypes() {
    auto& types = engine::Types();
    types.Add<CommonInitializerFeature>("Velmora.Common.CommonInitializerFeature", servicesModule);
    types.Add<UIFeature>("Velmora.Common.UIFeature", servicesModule);
    types.Add<ActiveFormListener>("Velmora.Forms.ActiveFormListener", servicesModule);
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
