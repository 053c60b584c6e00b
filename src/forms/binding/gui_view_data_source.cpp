/*
 * Runs the base view's show and hide handling first and calls OnDataChanged after it, so the
 * change is reported once the base has reacted.
 */
#include "forms/binding/gui_view_data_source.h"

#include "engine/core/type_builder.h"

namespace mv8k::forms {

void GUIViewDataSource::OnShow() {
    GUIView::OnShow();
    OnDataChanged();
}

void GUIViewDataSource::OnHide() {
    GUIView::OnHide();
    OnDataChanged();
}

void GUIViewDataSource::Describe(engine::TypeBuilder<GUIViewDataSource>& type) {
    type.Base<GUIView>().Base<binding::IDataSource>().Method("MarkAsChanged", &GUIViewDataSource::MarkAsChanged);
}

}  // namespace mv8k::forms
