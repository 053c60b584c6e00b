#pragma once

#include <memory>
#include <string>
#include <vector>

#include "binding/core/data_source.h"
#include "binding/delegates/message_delegate.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/value.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/model/gui_view.h"
#include "foundation/scene/hierarchy_utils.h"

namespace mv8k::forms {

// One named value for the bindings of a form: from the arguments the form was opened with, else from the
// nearest value table among its parents. A source exactly while the view is shown. A delivered argument
// hides the tables' value of its key, even when it is none.
class GUIViewFormArg : public GUIView,
                       public IGUIViewParamsHandler,
                       public binding::IDataSource,
                       public foundation::IHierarchyChangeHandler {
public:
    engine::Event<> argChanged;
    std::string key = "item";

    engine::Value value() const;
    bool hasValue() const { return _hasArgValue || _hasTableValue; }

    void OnParams(const std::shared_ptr<GUIFormArgArray>& args) override;
    void OnHierarchyChanged() override;
    bool sourceEnabled() const override { return showed(); }
    binding::DataEventReceivers& receivers() override { return _receivers; }

    static void Describe(engine::TypeBuilder<GUIViewFormArg>& type);

protected:
    void OnShow() override { OnDataChanged(); }
    void OnHide() override { OnDataChanged(); }
    void OnEnabled() override;
    void OnDisabled() override { UpdateValueTables(false); }
    void OnDataChanged() { binding::DataBindingUtils::UpdateReceivers(*this); }
    // After every delivery of arguments.
    void ArgChanged() {
        argChanged();
        OnDataChanged();
    }

private:
    void UpdateValueTables(bool findNew);
    void ParentTableOnChanged();

    binding::DataEventReceivers _receivers;
    std::shared_ptr<GUIFormArgArray> _argArray;
    std::vector<IValueTable*> _valueTables;                                // nearest first
    std::vector<engine::Handle<engine::Component>> _valueTableComponents;  // same order
    engine::Subscriptions _tableSubscriptions;
    bool _hasArgValue = false;
    engine::Value _argValue;
    bool _hasTableValue = false;
    engine::Value _tableValue;
};

// Calls the callback passed under its key with the bound callback arguments, or, when none was passed, the
// designer's default messages.
class GUIViewFormArgCallback : public GUIViewFormArg {
public:
    static constexpr int maxCallbackArgs = 4;

    void SendCallback();

    static void Describe(engine::TypeBuilder<GUIViewFormArgCallback>& type);

private:
    std::vector<binding::PropertyDelegate> callbackArgs;
    std::vector<binding::MessageDelegate> defaultCallback;
};

}  // namespace mv8k::forms
