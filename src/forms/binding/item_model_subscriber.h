#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "binding/core/item_model.h"
#include "engine/core/event.h"
#include "foundation/change/dynamic_source_subscription.h"
#include "foundation/change/subscriber.h"

namespace mv8k::foundation {
class IChangeable;
}

namespace mv8k::forms {

// An item model whose subscribers follow its item: attached to whatever item it holds while it is enabled,
// moved when the item changes. Subclasses append their subscribers in InitializeSubscribers, base first.
class ItemModelSubscriber : public binding::ItemModel, public foundation::ISubscriber<engine::Value> {
public:
    void Subscribe(const engine::Value& source) override;
    void Unsubscribe(const engine::Value& source) override;

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(engine::TypeBuilder<ItemModelSubscriber>& type);

protected:
    void OnUpdateItem() override;
    void OnClear() override;
    // Runs once, at the first enabling.
    virtual void InitializeSubscribers(std::vector<std::shared_ptr<foundation::ISubscriber<engine::Value>>>& list) {
        (void)list;
    }

private:
    foundation::DynamicSourceSubscription<engine::Value> _subscription;
    bool _isSubscribersInitialized = false;
    std::vector<std::shared_ptr<foundation::ISubscriber<engine::Value>>> _subscribers;
};

// The base of the game's view models: on every `changed` of its item it raises itemStateChanged and updates
// its receivers. The item must be changeable; another one is a Fault when it is attached.
class ItemModelIChangeable : public ItemModelSubscriber, public foundation::ISubscriber<foundation::IChangeable*> {
public:
    engine::Event<> itemStateChanged;

    using ItemModelSubscriber::Subscribe;
    using ItemModelSubscriber::Unsubscribe;
    void Subscribe(foundation::IChangeable* const& source) override;
    void Unsubscribe(foundation::IChangeable* const& source) override;

    static void Describe(engine::TypeBuilder<ItemModelIChangeable>& type);

protected:
    void InitializeSubscribers(std::vector<std::shared_ptr<foundation::ISubscriber<engine::Value>>>& list) override;
    // Overrides call the base first.
    virtual void OnItemChanged();

private:
    std::vector<std::pair<foundation::IChangeable*, engine::Subscription>> _itemSubscriptions;
};

}  // namespace mv8k::forms
