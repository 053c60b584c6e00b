#pragma once

#include "binding/core/data_source.h"
#include "forms/model/gui_view.h"

namespace mv8k::forms {

// A view that is a binding source enabled while the view is shown; it updates its receivers on every show
// and every hide.
class GUIViewDataSource : public GUIView, public binding::IDataSource {
public:
    bool sourceEnabled() const override { return showed(); }
    binding::DataEventReceivers& receivers() override { return _dataReceivers; }
    void MarkAsChanged() { OnDataChanged(); }

    static void Describe(engine::TypeBuilder<GUIViewDataSource>& type);

protected:
    GUIViewDataSource() = default;
    void OnShow() override;
    void OnHide() override;
    virtual void OnDataChanged() { binding::DataBindingUtils::UpdateReceivers(*this); }

private:
    binding::DataEventReceivers _dataReceivers;
};

}  // namespace mv8k::forms
