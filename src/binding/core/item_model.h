#pragma once

#include <memory>
#include <vector>

#include "binding/core/data_receiver.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/value.h"

namespace mv8k::binding {

class IItemModel {
public:
    virtual ~IItemModel() = default;
    virtual const engine::Value& item() const = 0;
    virtual void SetItem(engine::Value item) = 0;
};

// The source that holds one object, its item, and updates its receivers whenever the item is set (also to
// the same one) or cleared. The base of the game's view models: they read what they show in OnUpdateItem.
class ItemModel : public DataSource, public IItemModel {
public:
    engine::Event<> itemChanged;  // after every set or clear, once the receivers are updated

    bool sourceEnabled() const override { return !_item.isNull(); }
    const engine::Value& item() const override { return _item; }
    void SetItem(engine::Value item) override;
    void ClearItem();
    // Runs the hook for the current item and updates the receivers.
    void UpdateItem();

    // The item as a T; null when there is none; a Fault when it is of another type.
    template <class T>
    std::shared_ptr<T> GetItem() const {
        if (_item.isNull()) return nullptr;
        auto item = _item.AsShared<T>();
        engine::Check(item != nullptr, "The item of {} is no {}", name(), typeid(T).name());
        return item;
    }

    static void Describe(engine::TypeBuilder<ItemModel>& type);

protected:
    virtual void OnUpdateItem() {}
    virtual void OnClear() {}

private:
    engine::Value _item;
};

// Copies an object read from a source into every item model on its own scene object, which is how list
// entries and nested panels get their items.
class DataReceiverIItemModel : public DataReceiver {
public:
    static void Describe(engine::TypeBuilder<DataReceiverIItemModel>& type);

protected:
    bool canUpdateDisabled() const override { return true; }
    bool Init() override;
    void GetDataSources(IDataSourceApplier& applier) override;
    void OnUpdateReceiver() override;

private:
    PropertyDelegate _itemProperty;
    std::vector<engine::Handle<engine::Component>> _itemModels;
};

}  // namespace mv8k::binding
