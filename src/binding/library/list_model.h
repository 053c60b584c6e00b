#pragma once

#include "binding/core/item_model.h"

namespace mv8k::binding {

// An item model over a list: its size and its ends, read anew each time. An item that is not a list is a
// Fault; without an item the list reads as empty.
class ListModel : public ItemModel {
public:
    engine::Value list() const;
    int count() const;
    bool hasElements() const { return count() > 0; }
    engine::Value firstElement() const;
    engine::Value lastElement() const;

    static void Describe(engine::TypeBuilder<ListModel>& type);

private:
    const engine::ValueList* Elements() const;
};

}  // namespace mv8k::binding
