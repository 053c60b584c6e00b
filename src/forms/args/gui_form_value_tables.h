/*
 * Supplies named values to a hierarchy of scene objects and reads them back as typed, bindable
 * values. Tables answer GetValue by key; a translator finds a table among its parents, registers
 * it as a data source and converts the entry it gets. The result and the flag for whether the
 * table had the key are refreshed together in PrepareData, and value() only returns that cached
 * result. A lookup gives the default for an absent key, an empty T for a present null, and the
 * converted value otherwise.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "binding/core/data_translator.h"
#include "binding/core/item_model.h"
#include "binding/delegates/binding_record.h"
#include "binding/delegates/message_delegate.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/fault.h"
#include "engine/core/geometry.h"
#include "engine/core/value.h"
#include "engine/core/value_traits.h"
#include "engine/scene/scene_object.h"
#include "forms/model/gui_form_arg_array.h"
#include "foundation/scene/hierarchy_utils.h"

namespace mv8k::app {
class IDBItem;
}

namespace mv8k::forms {

// Bound values under names for the views below it; answers no key while any of its sources is disabled.
class GUIFormValueTable : public binding::DataTranslator, public IValueTable {
public:
    struct ValueData : binding::BindingRecord {
        std::string key = "Value";
        binding::PropertyDelegate valueProperty;
        static void Describe(engine::TypeBuilder<ValueData>& type);
    };

    std::vector<ValueData> values = {ValueData{}};

    // While this is false, GetValue reports every key as absent, so a search through several
    // tables moves on to the next one.
    bool CanGetValue() const { return allSourcesEnabled(); }
    bool GetValue(std::string_view key, engine::Value& value) const override;
    void MarkAsChanged() override { changed(); }

    static void Describe(engine::TypeBuilder<GUIFormValueTable>& type);

protected:
    bool Init() override;
    void GetDataSources(binding::IDataSourceApplier& applier) override;
    void PrepareData(bool& changed) override;
};

// Messages under names, each offered as a parameterless callback.
class GUIFormCallbackTable : public engine::SceneBehaviour, public IValueTable {
public:
    struct CallbackData : binding::BindingRecord {
        std::string key = "Callback";
        binding::MessageDelegate message;
        static void Describe(engine::TypeBuilder<CallbackData>& type);
    };

    std::vector<CallbackData> callbacks = {FirstEntry()};

    bool GetValue(std::string_view key, engine::Value& value) const override;
    void MarkAsChanged() override { changed(); }

    static void Describe(engine::TypeBuilder<GUIFormCallbackTable>& type);

protected:
    void OnEnabled() override;

private:
    // Gives the entry a new table starts with the key Value, where a default-constructed entry has
    // Callback.
    static CallbackData FirstEntry() {
        CallbackData entry;
        entry.key = "Value";
        return entry;
    }
};

// One named value of the nearest table, typed, with a default while the table lacks it.
template <class T>
class GUIFormValueTranslator : public binding::DataTranslator, public foundation::IHierarchyChangeHandler {
public:
    std::string key = "Value";
    T defaultValue{};

    const T& value() const { return _currentValue; }
    bool hasFormValue() const { return _hasFormValue; }

    // The order matters: the source list is built from the table handle found in the first step,
    // and the update then reads through that table.
    void OnHierarchyChanged() override {
        UpdateValueTable();
        UpdateDataSourceList();
        UpdateReceiver();
    }

    template <class Self>
    static void DescribeTranslator(engine::TypeBuilder<Self>& type) {
        type.template Base<binding::DataTranslator>()
            .template Field<std::string>("key", &Self::key)
            .template Field<T>("defaultValue", &Self::defaultValue)
            .Property("value", &Self::value)
            .Property("hasFormValue", &Self::hasFormValue);
    }

protected:
    bool hasDefaultState() const override { return true; }
    void HandleEnable() override {
        binding::DataTranslator::HandleEnable();
        // Enabling looks for a table only if no handle was assigned before; changes of the
        // hierarchy go through OnHierarchyChanged.
        if (!_valueTableComponent.isAssigned()) OnHierarchyChanged();
    }
    void GetDataSources(binding::IDataSourceApplier& applier) override {
        if (_valueTableComponent.isAlive()) applier.ApplyDataSource(_valueTableComponent);
    }
    void PrepareData(bool& changed) override {
        // The old value and flag are saved first because GetActualValue overwrites the flag as it
        // runs. Comparing both catches a table that begins to supply exactly the default value:
        // value() stays the same, but hasFormValue() flips. The changed argument is only raised
        // here, never reset.
        const T old = _currentValue;
        const bool hadFormValue = _hasFormValue;
        _currentValue = GetActualValue();
        if (!(old == _currentValue) || hadFormValue != _hasFormValue) changed = true;
    }

private:
    void UpdateValueTable() {
        _valueTable = sceneObject().GetComponentInParent<IValueTable>();
        // The interface pointer cannot tell whether its object still exists, so a handle to the
        // same component is kept beside it and checked before each use.
        _valueTableComponent = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(_valueTable));
    }
    T GetActualValue() {
        engine::Value found;
        if (_valueTable && _valueTableComponent.isAlive() && _valueTable->GetValue(key, found)) {
            _hasFormValue = true;
            // A key that is present but null counts as a form value and yields T{}, not
            // defaultValue.
            if (found.isNull()) return T{};
            auto converted = engine::FromValue<T>(found);
            // A value of the wrong kind is not replaced by the default; the check has to hold
            // before the result is dereferenced.
            engine::Check(converted.has_value(), "Specified cast is not valid");
            return std::move(*converted);
        }
        _hasFormValue = false;
        return defaultValue;
    }

    T _currentValue{};
    bool _hasFormValue = false;
    IValueTable* _valueTable = nullptr;
    engine::Handle<engine::Component> _valueTableComponent;
};

class GUIFormColorTranslator : public GUIFormValueTranslator<engine::Color> {
public:
    static void Describe(engine::TypeBuilder<GUIFormColorTranslator>& type) { DescribeTranslator(type); }
};

class GUIFormObjectTranslator : public GUIFormValueTranslator<engine::Value> {
public:
    static void Describe(engine::TypeBuilder<GUIFormObjectTranslator>& type) { DescribeTranslator(type); }
};

// An item model that holds database records only.
class DBItemModel : public binding::ItemModel {
public:
    std::shared_ptr<app::IDBItem> dbItem() const;
    static void Describe(engine::TypeBuilder<DBItemModel>& type);
};

}  // namespace mv8k::forms
