#pragma once

#include <vector>

#include "binding/core/data_receiver.h"
#include "binding/delegates/property_delegate.h"

namespace mv8k::forms {

class GUIViewFormReference;

// Points the form reference on its object at the bound form info.
class DataReceiverFormReference : public binding::DataReceiver {
public:
    static void Describe(engine::TypeBuilder<DataReceiverFormReference>& type);

protected:
    bool Init() override;
    void GetDataSources(binding::IDataSourceApplier& applier) override;
    void OnUpdateReceiver() override;

private:
    binding::PropertyDelegate _sourceProperty;  // read as a form info
    bool _clearArgsOnChange = true;
    engine::Handle<GUIViewFormReference> _formReference;
};

// Hands the form reference on its object the bound values, each under "item".
class DataReceiverFormReferenceParams : public binding::DataReceiver {
public:
    static void Describe(engine::TypeBuilder<DataReceiverFormReferenceParams>& type);

protected:
    bool Init() override;
    void GetDataSources(binding::IDataSourceApplier& applier) override;
    void OnUpdateReceiver() override;

private:
    std::vector<binding::PropertyDelegate> _params;  // read as objects
    engine::Handle<GUIViewFormReference> _view;
};

}  // namespace mv8k::forms
