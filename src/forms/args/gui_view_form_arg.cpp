/*
 * Resolves one key from two sources and notifies the bound receivers. OnParams caches the
 * argument, ParentTableOnChanged caches the table value, and value() picks between the two caches
 * without a new lookup. Enabling the view or changing its hierarchy rebuilds the table list and
 * its subscriptions before the table value is read again. The callback variant calls the resolved
 * value, or runs its default messages when that value is null.
 */
#include "forms/args/gui_view_form_arg.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"

namespace mv8k::forms {

engine::Value GUIViewFormArg::value() const {
    if (_hasArgValue) return _argValue;
    if (_hasTableValue) return _tableValue;
    return {};
}

void GUIViewFormArg::OnParams(const std::shared_ptr<GUIFormArgArray>& args) {
    _argArray = args;
    // Reset first, so a null array or one without the key drops the earlier argument and lets the
    // table value show again.
    _hasArgValue = false;
    _argValue = {};
    if (_argArray && _argArray->Has(key)) {
        _hasArgValue = true;
        _argValue = _argArray->Get(key);
    }
    ArgChanged();
}

void GUIViewFormArg::OnEnabled() {
    UpdateValueTables(true);
    ParentTableOnChanged();
}

void GUIViewFormArg::OnHierarchyChanged() {
    UpdateValueTables(true);
    ParentTableOnChanged();
}

void GUIViewFormArg::UpdateValueTables(bool findNew) {
    // The subscriptions go first, since their handlers capture this and read the lists cleared
    // below. With findNew false, as on disabling, nothing is rebuilt and the view stays detached
    // from the tables.
    _tableSubscriptions.Clear();
    _valueTables.clear();
    _valueTableComponents.clear();
    if (!findNew) return;
    std::vector<IValueTable*> found;
    sceneObject().GetComponentsInParent(found, true);
    for (IValueTable* table : found) {
        _valueTables.push_back(table);
        _valueTableComponents.emplace_back(dynamic_cast<engine::Component*>(table));
        _tableSubscriptions += table->changed.Subscribe([this] { ParentTableOnChanged(); });
    }
}

void GUIViewFormArg::ParentTableOnChanged() {
    _hasTableValue = false;
    _tableValue = {};
    for (std::size_t i = 0; i < _valueTables.size(); ++i) {
        if (!_valueTableComponents[i].isAlive()) continue;
        engine::Value found;
        // The first living table that has the key ends the search, even if its value is null.
        if (_valueTables[i]->GetValue(key, found)) {
            _hasTableValue = true;
            _tableValue = std::move(found);
            break;
        }
    }
    OnDataChanged();
}

void GUIViewFormArg::Describe(engine::TypeBuilder<GUIViewFormArg>& type) {
    type.Base<GUIView>()
        .Base<IGUIViewParamsHandler>()
        .Base<binding::IDataSource>()
        .Field("key", &GUIViewFormArg::key)
        .Property("value", &GUIViewFormArg::value)
        .Property("hasValue", &GUIViewFormArg::hasValue)
        .Event("argChanged", &GUIViewFormArg::argChanged);
}

void GUIViewFormArgCallback::SendCallback() {
    std::vector<engine::Value> arguments;
    for (auto& property : callbackArgs)
        arguments.push_back(binding::PropertyDelegateUtils::Get<engine::Value>(property));
    const engine::Value callback = value();
    if (!callback.isNull()) {
        // The limit applies to a passed callback only: with five arguments a warning is logged,
        // and neither the callback nor the default messages run.
        if (arguments.size() > static_cast<std::size_t>(maxCallbackArgs)) {
            engine::Log::Warning(engine::LogContext{this}, "Unsupported arg count ({0})", arguments.size());
            return;
        }
        engine::Check(callback.kind() == engine::Value::Kind::Callback, "Specified cast is not valid");
        callback.Call(std::span<const engine::Value>(arguments));
        return;
    }
    const int count = static_cast<int>(arguments.size());
    for (auto& message : defaultCallback) {
        // Default messages are initialized on first use, when the argument count is known; one
        // that has recorded an error is not initialized again.
        if (!message.isInitialized() && !message.error()) message.Initialize(true, count);
        message.Invoke(std::span<const engine::Value>(arguments));
    }
}

void GUIViewFormArgCallback::Describe(engine::TypeBuilder<GUIViewFormArgCallback>& type) {
    using T = GUIViewFormArgCallback;
    type.Base<GUIViewFormArg>()
        .Field("callbackArgs", &T::callbackArgs)
        .Field("defaultCallback", &T::defaultCallback)
        .Method("SendCallback", &T::SendCallback);
}

}  // namespace mv8k::forms
