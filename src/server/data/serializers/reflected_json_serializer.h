#pragma once

#include <memory>

#include "engine/core/fault.h"
#include "engine/core/value.h"
#include "foundation/json/json_serializer.h"

namespace mv8k::server {

// A field serializer that the database names by class: created through reflection, it takes its items as
// Values. Serializer classes derive from ObjectJsonSerializer of their record and register that base.
class IObjectJsonSerializer {
public:
    virtual ~IObjectJsonSerializer() = default;
    virtual void SerializeObject(const engine::Value& item, const std::shared_ptr<foundation::Hash>& data) = 0;
    virtual void DeserializeObject(const engine::Value& item, const std::shared_ptr<foundation::Hash>& data) = 0;
};

template <class T>
class ObjectJsonSerializer : public foundation::IJsonSerializer<T>, public IObjectJsonSerializer {
public:
    void SerializeObject(const engine::Value& item, const std::shared_ptr<foundation::Hash>& data) final {
        if (T* typed = Cast(item)) this->Serialize(*typed, data);
    }
    void DeserializeObject(const engine::Value& item, const std::shared_ptr<foundation::Hash>& data) final {
        if (T* typed = Cast(item)) this->Deserialize(*typed, data);
    }

private:
    // None passes as nothing; an item of another class is a Fault.
    static T* Cast(const engine::Value& item) {
        if (item.isNone()) return nullptr;
        T* typed = item.AsObject<T>();
        engine::Check(typed != nullptr, "Specified cast is not valid");
        return typed;
    }
};

// Hands items of TItem to a reflected serializer, which does nothing when it is unset.
template <class TItem>
class ReflectedJsonSerializer final : public foundation::IJsonSerializer<TItem> {
public:
    explicit ReflectedJsonSerializer(std::shared_ptr<IObjectJsonSerializer> original) : original(std::move(original)) {}
    void Serialize(const TItem& item, const std::shared_ptr<foundation::Hash>& data) override {
        if (original) original->SerializeObject(View(item), data);
    }
    void Deserialize(TItem& item, const std::shared_ptr<foundation::Hash>& data) override {
        if (original) original->DeserializeObject(View(item), data);
    }
    std::shared_ptr<IObjectJsonSerializer> original;

private:
    // A Value that refers to the item without owning it.
    static engine::Value View(const TItem& item) {
        return engine::Value(std::shared_ptr<TItem>(std::shared_ptr<void>(), const_cast<TItem*>(&item)));
    }
};

}  // namespace mv8k::server
