#pragma once

#include "binding/core/data_receiver.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/value.h"

namespace mv8k::forms {

class IGUIList;

// Feeds a bound list of objects into the form list on its object, unless the list already shows equal
// items in that order.
class DataReceiverGUIListItems : public binding::DataReceiver {
public:
    // Whether the list's elements equal the items, item by item (read from the back with `invert`).
    static bool IsSameItems(const engine::ValueList& items, const IGUIList& list, bool invert);
    static void SetItems(IGUIList& list, const engine::ValueList& items, bool invert);
    static const engine::Value& GetElementAt(const engine::ValueList& items, std::size_t index, bool invert);
    static void UpdateListViews(IGUIList& list) { (void)list; }

    static void Describe(engine::TypeBuilder<DataReceiverGUIListItems>& type);

protected:
    bool Init() override;
    void GetDataSources(binding::IDataSourceApplier& applier) override;
    void OnUpdateReceiver() override;

private:
    binding::PropertyDelegate _itemsProperty;  // a list; none counts as empty
    bool _invertSort = false;
    bool _ignoreUpdateViews = false;  // carried only
    IGUIList* _list = nullptr;
    engine::Handle<engine::Component> _listComponent;
};

}  // namespace mv8k::forms
