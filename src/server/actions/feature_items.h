#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "server/actions/action_controller_list.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::server {

namespace feature_items {
template <class T>
std::type_identity<T> ReadBy(const ITypedDataItemSerializer<T>&);
template <class T>
std::type_identity<T> ReadBy(const ITypedDataCommandItemSerializer<T>&);
// The item class that serializer S reads.
template <class S>
using ItemOf = typename decltype(ReadBy(std::declval<const S&>()))::type;
}  // namespace feature_items

// What a feature reads from the server, one line for each type key: the item's serializer and, for an action,
// the controller that plays it; one line for each kind of command item, with its type keys. The feature's
// SetupRuntimeMeta and SetupActionQueue apply the same list, in its order.
class FeatureItems {
public:
    // Items of `typeKey`, read by a new S made from `arguments`.
    template <class S, class... A>
    FeatureItems& Item(std::string typeKey, A... arguments) {
        using T = feature_items::ItemOf<S>;
        _items.push_back([typeKey = std::move(typeKey), arguments...](RuntimeMetaSettings& settings) {
            settings.SetupItem<T>(typeKey,
                                  std::shared_ptr<ITypedDataItemSerializer<T>>(std::make_shared<S>(arguments...)));
        });
        return *this;
    }
    // Actions of `typeKey`, read by a new S made from `arguments` and played by a new C.
    template <class S, class C, class... A>
    requires std::derived_from<C, IActionController<feature_items::ItemOf<S>>> FeatureItems& Action(std::string typeKey,
                                                                                                    A... arguments) {
        using T = feature_items::ItemOf<S>;
        Item<S>(std::move(typeKey), std::move(arguments)...);
        _controllers.push_back([](ActionControllerList& list) { list.AddActionController<T>(std::make_shared<C>()); });
        return *this;
    }

    // Command items of each of `typeKeys`, read by a new S.
    template <class S, class... K>
    FeatureItems& Command(K... typeKeys) {
        using T = feature_items::ItemOf<S>;
        _items.push_back([typeKeys...](RuntimeMetaSettings& settings) {
            (settings.SetCommandItemTypeKey<T>(typeKeys), ...);
            settings.SetCommandItemTypeSerializer<T>(
                std::shared_ptr<ITypedDataCommandItemSerializer<T>>(std::make_shared<S>()));
        });
        return *this;
    }

    void SetupRuntimeMeta(RuntimeMetaSettings& settings) const {
        for (const auto& item : _items) item(settings);
    }
    void SetupActionQueue(ActionControllerList& list) const {
        for (const auto& controller : _controllers) controller(list);
    }

private:
    std::vector<std::function<void(RuntimeMetaSettings&)>> _items;
    std::vector<std::function<void(ActionControllerList&)>> _controllers;
};

}  // namespace mv8k::server
