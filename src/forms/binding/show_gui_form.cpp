/*
 * Resolves a form and its layer from references, reads the arguments from bound properties and
 * asks the layer to open the form. Whatever may be missing is checked before the arguments are
 * read, so a failed show reads no argument property.
 */
#include "forms/binding/show_gui_form.h"

#include "app/db/db_reference_fields.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "forms/manager/gui_form_manager.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/model/gui_form_info.h"
#include "forms/model/gui_layer.h"

namespace mv8k::forms {

void ShowGUIForm::Show() {
    const auto info = app::DBItemReferenceUtils::Get<IGUIFormInfo>(_formReference);
    if (!info) {
        engine::Log::Error(engine::LogContext{this}, "No form info");
        return;
    }
    auto layerInfo = app::DBItemReferenceUtils::Get<IGUIFormLayerInfo>(_customLayerReference);
    // The form's own layer may be null too; GetLayer then receives a null pointer, and the log
    // prints "null" in place of a name.
    if (!layerInfo) layerInfo = info->layer();
    IGUILayer* layer = GUIForms::GetLayer(layerInfo.get());
    if (!layer) {
        engine::Log::Error(engine::LogContext{this}, "No module for layer \"{0}\"",
                           layerInfo ? layerInfo->name() : std::string("null"));
        return;
    }
    auto args = std::make_shared<GUIFormArgArray>();
    // Each call fills a new array with the properties' present values, and null entries are
    // skipped.
    for (const auto& arg : _args)
        if (arg) args->Add(arg->key, binding::PropertyDelegateUtils::Get<engine::Value>(arg->property));
    layer->OpenForm({info, _immediate, {}, std::move(args)}, nullptr);
}

void ShowGUIForm::ArgData::Describe(engine::TypeBuilder<ArgData>& type) {
    type.Field("key", &ArgData::key).Field("property", &ArgData::property);
}

void ShowGUIForm::Describe(engine::TypeBuilder<ShowGUIForm>& type) {
    type.Base<engine::SceneBehaviour>()
        .Field("_immediate", &ShowGUIForm::_immediate)
        .Field("_args", &ShowGUIForm::_args)
        .Method("Show", &ShowGUIForm::Show);
    app::ReferenceField(type, "_formReference", &ShowGUIForm::_formReference);
    app::ReferenceField(type, "_customLayerReference", &ShowGUIForm::_customLayerReference);
}

}  // namespace mv8k::forms
