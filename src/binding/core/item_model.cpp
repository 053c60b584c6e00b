/*
 * Holds the item of a model and copies items from a bound property into the models on the same
 * scene object. SetItem stores the value, UpdateItem then runs the update or clear hook and
 * notifies the receivers, and itemChanged fires last. The copying receiver finds its models in
 * Init and offers them the property's value at each update.
 */
#include "binding/core/item_model.h"

#include "engine/core/type_builder.h"
#include "engine/scene/scene_object.h"

namespace mv8k::binding {

using engine::Value;

void ItemModel::Describe(engine::TypeBuilder<ItemModel>& type) {
    type.Base<DataSource>()
        .Property("item", &ItemModel::item, &ItemModel::SetItem)
        .Event("itemChanged", &ItemModel::itemChanged)
        .Method("ClearItem", &ItemModel::ClearItem)
        .Method("UpdateItem", &ItemModel::UpdateItem);
}

void ItemModel::SetItem(Value item) {
    _item = std::move(item);
    UpdateItem();
    if (!itemChanged.empty()) itemChanged();
}

void ItemModel::ClearItem() {
    SetItem(Value());
}

void ItemModel::UpdateItem() {
    if (!_item.isNull())
        OnUpdateItem();
    else
        OnClear();
    // Comes after the hook, so that receivers read what it has just prepared.
    OnDataChanged();
}

void DataReceiverIItemModel::Describe(engine::TypeBuilder<DataReceiverIItemModel>& type) {
    type.Base<DataReceiver>().Field("_itemProperty", &DataReceiverIItemModel::_itemProperty);
}

bool DataReceiverIItemModel::Init() {
    // ForceInit runs Init again, which would otherwise list each model twice.
    _itemModels.clear();
    for (engine::Component* component : sceneObject().components())
        if (dynamic_cast<IItemModel*>(component) && !component->isDestroying()) _itemModels.emplace_back(component);
    return _itemProperty.Initialize<Value>(true);
}

void DataReceiverIItemModel::GetDataSources(IDataSourceApplier& applier) {
    applier.ApplyDataSource(_itemProperty.GetTarget());
}

void DataReceiverIItemModel::OnUpdateReceiver() {
    auto* source = dynamic_cast<IDataSource*>(_itemProperty.GetTarget().TryGet());
    // Updates also arrive while the source is disabled, since canUpdateDisabled is true here; the
    // models then keep the items they have.
    if (!source || !source->sourceEnabled()) return;
    const Value value = PropertyDelegateUtils::Get<Value>(_itemProperty);
    for (const auto& handle : _itemModels) {
        auto* model = dynamic_cast<IItemModel*>(handle.TryGet());
        // SetItem reruns the hook and notifies even for an equal item, so equal ones are filtered
        // out here.
        if (model && !(model->item() == value)) model->SetItem(value);
    }
}

}  // namespace mv8k::binding
