#pragma once

#include <memory>

#include "binding/core/item_model.h"
#include "engine/core/event.h"
#include "foundation/change/changeable.h"

namespace mv8k::meta {

// A view model over a changeable item of class T: its receivers refresh whenever the item raises `changed`.
template <class T>
class ChangeableItemModel : public binding::ItemModel {
public:
    std::shared_ptr<T> held() const { return GetItem<T>(); }

protected:
    void OnUpdateItem() override {
        auto item = held();
        if (item.get() == _subscribed) return;
        _subscription.End();
        _subscribed = item.get();
        if (item) _subscription = item->changed.Subscribe([this] { MarkAsChanged(); });
        OnSubscribe(item);
    }
    void OnClear() override {
        _subscription.End();
        _subscribed = nullptr;
        OnSubscribe(nullptr);
    }
    // Further subscriptions to the new item (null when cleared).
    virtual void OnSubscribe(const std::shared_ptr<T>&) {}

private:
    engine::Subscription _subscription;
    const T* _subscribed = nullptr;
};

}  // namespace mv8k::meta
