/*
 * Passes the provider that AppLoaderManager::OpenScreen puts under "progress" on to the screen's
 * view model.
 */
#include "entry/loader/loader_screen_view.h"

#include "engine/core/type_builder.h"
#include "entry/loader/app_loader_manager.h"
#include "forms/model/gui_form_arg_array.h"

namespace mv8k::entry {

void LoaderScreenView::OnParams(const std::shared_ptr<forms::GUIFormArgArray>& args) {
    LoaderProgressProviderModel* model = _model.TryGet();
    if (!model) return;
    engine::Value progress = args ? args->Get("progress") : engine::Value();
    // Missing arguments are treated like a null one; clearing keeps the model from holding on to
    // an earlier provider.
    if (progress.isNull())
        model->ClearItem();
    else
        model->SetItem(std::move(progress));
}

void LoaderScreenView::Describe(engine::TypeBuilder<LoaderScreenView>& type) {
    type.Base<forms::GUIView>().Field("_model", &LoaderScreenView::_model);
}

}  // namespace mv8k::entry
