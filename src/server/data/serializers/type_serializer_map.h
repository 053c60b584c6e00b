/*
 * Keeps one deserializer per class and lets readers of derived classes sit behind a common base
 * interface. The typed SetSerializer wraps a reader in a proxy, and the proxy casts the base
 * pointer back before it calls the reader. Lookup goes by the exact type_index, so a reader
 * registered for a base class is not found for a class derived from it.
 */
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/fault.h"

namespace mv8k::server {

template <class TItem, class TContext>
class IDeserializer {
public:
    virtual ~IDeserializer() = default;
    virtual void Deserialize(TItem* item, const TContext& context) = 0;
};

// Classes to deserializers; unlike the other maps a class registers once.
template <class TItemBase, class TContext>
class TypeSerializerMap {
public:
    using Deserializer = std::shared_ptr<IDeserializer<TItemBase, TContext>>;

    // Hands a TItemBase on as a TItem; null passes, another class is a Fault.
    template <class TItem>
    class ProxySerializer final : public IDeserializer<TItemBase, TContext> {
    public:
        // The original is called without a null test, so it must be set.
        explicit ProxySerializer(std::shared_ptr<IDeserializer<TItem, TContext>> original)
            : original(std::move(original)) {}
        void Deserialize(TItemBase* item, const TContext& context) override {
            TItem* typed = item ? dynamic_cast<TItem*>(item) : nullptr;
            // A null result has two causes: a null item, which is passed on to the original, and a
            // failed cast, which is the Fault.
            engine::Check(item == nullptr || typed != nullptr, "Specified cast is not valid");
            original->Deserialize(typed, context);
        }
        std::shared_ptr<IDeserializer<TItem, TContext>> original;
    };

    void SetSerializer(std::type_index type, Deserializer deserializer) {
        // try_emplace leaves an existing entry untouched and reports false. To replace a reader,
        // call RemoveSerializer first.
        engine::Check(_serializers.try_emplace(type, std::move(deserializer)).second,
                      "An item with the same key has already been added");
    }
    template <class TItem>
    void SetSerializer(std::shared_ptr<IDeserializer<TItem, TContext>> deserializer) {
        SetSerializer(typeid(TItem), std::make_shared<ProxySerializer<TItem>>(std::move(deserializer)));
    }
    void RemoveSerializer(std::type_index type) { _serializers.erase(type); }
    Deserializer GetSerializer(std::type_index type) const {
        const auto it = _serializers.find(type);
        return it == _serializers.end() ? nullptr : it->second;
    }
    void Clear() { _serializers.clear(); }

private:
    std::unordered_map<std::type_index, Deserializer> _serializers;
};

}  // namespace mv8k::server
