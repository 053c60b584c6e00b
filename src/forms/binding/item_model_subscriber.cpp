/*
 * Keeps a set of subscribers in step with the model's current item by telling one subscription
 * object of enabling, disabling, item updates and clearing. The changeable variant adds itself to
 * that set through a proxy, so attaching an item reaches its typed Subscribe, and a change of that
 * item ends in OnItemChanged.
 */
#include "forms/binding/item_model_subscriber.h"

#include "engine/core/type_builder.h"
#include "foundation/change/changeable.h"
#include "foundation/change/subscriber_proxy.h"

namespace mv8k::forms {

void ItemModelSubscriber::Subscribe(const engine::Value& source) {
    // The loop runs over a copy, so a call that alters _subscribers can't invalidate it, and the
    // shared pointers keep the subscribers alive until it ends.
    const auto subscribers = _subscribers;
    for (const auto& subscriber : subscribers) subscriber->Subscribe(source);
}

void ItemModelSubscriber::Unsubscribe(const engine::Value& source) {
    const auto subscribers = _subscribers;
    for (const auto& subscriber : subscribers) subscriber->Unsubscribe(source);
}

void ItemModelSubscriber::OnEnabled() {
    if (!_isSubscribersInitialized) {
        // Set before the call so that a nested enabling can't fill the list twice. The list has to
        // be filled before Enable, or an item attached there would reach no subscribers.
        _isSubscribersInitialized = true;
        InitializeSubscribers(_subscribers);
    }
    _subscription.Enable(*this);
}

void ItemModelSubscriber::OnDisabled() {
    _subscription.Disable(*this);
}

void ItemModelSubscriber::OnUpdateItem() {
    ItemModel::OnUpdateItem();
    _subscription.UpdateSource(item(), *this);
}

void ItemModelSubscriber::OnClear() {
    ItemModel::OnClear();
    _subscription.ClearSource(*this);
}

void ItemModelSubscriber::Describe(engine::TypeBuilder<ItemModelSubscriber>& type) {
    type.Base<binding::ItemModel>();
}

void ItemModelIChangeable::InitializeSubscribers(
    std::vector<std::shared_ptr<foundation::ISubscriber<engine::Value>>>& list) {
    ItemModelSubscriber::InitializeSubscribers(list);
    // The cast picks the IChangeable* interface, as the class also inherits the engine::Value one.
    list.push_back(std::make_shared<foundation::SubscriberProxy<foundation::IChangeable>>(
        static_cast<foundation::ISubscriber<foundation::IChangeable*>&>(*this)));
}

void ItemModelIChangeable::Subscribe(foundation::IChangeable* const& source) {
    if (!source) return;
    _itemSubscriptions.emplace_back(source, source->changed.Subscribe([this] { OnItemChanged(); }));
}

void ItemModelIChangeable::Unsubscribe(foundation::IChangeable* const& source) {
    for (auto it = _itemSubscriptions.begin(); it != _itemSubscriptions.end(); ++it) {
        if (it->first != source) continue;
        // One entry goes per call, so a source attached twice needs two detaches.
        _itemSubscriptions.erase(it);
        return;
    }
}

void ItemModelIChangeable::OnItemChanged() {
    itemStateChanged();
    OnDataChanged();
}

void ItemModelIChangeable::Describe(engine::TypeBuilder<ItemModelIChangeable>& type) {
    type.Base<ItemModelSubscriber>().Event("itemStateChanged", &ItemModelIChangeable::itemStateChanged);
}

}  // namespace mv8k::forms
