#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/change/changeable.h"

namespace mv8k::server {

class IDataItemState {
public:
    virtual ~IDataItemState() = default;
    // How many server updates were applied to the item.
    virtual int32_t version() const = 0;
    // Server time of the last applied update, in 100 ns ticks since 0001-01-01 UTC.
    virtual int64_t updatedAt() const = 0;
    virtual void SetUpdatedAt(int64_t ticks) = 0;
    virtual void UpdateVersion() = 0;
};

// A runtime item of player data, the server's object under its "key" in a bucket.
class IDataItem : public foundation::IChangeable {
public:
    virtual const std::string& id() const = 0;
    virtual void SetId(std::string id) = 0;
    virtual int32_t idHash() const = 0;
    virtual IDataItemState& state() = 0;
    virtual const IDataItemState& state() const = 0;
};

class DataItemState final : public IDataItemState {
public:
    int32_t version() const override { return _version; }
    int64_t updatedAt() const override { return _updatedAt; }
    void SetUpdatedAt(int64_t ticks) override { _updatedAt = ticks; }
    void UpdateVersion() override { ++_version; }
    void Reset() {
        _version = 0;
        _updatedAt = 0;
    }

private:
    int32_t _version = 0;
    int64_t _updatedAt = 0;
};

// Base of the features' item classes, one class per server "type". Items live in shared_ptr and belong to
// their bucket from AddItem to RemoveItem.
class DataItem : public IDataItem {
public:
    const std::string& id() const override { return _id; }
    // Set once, before the item enters a bucket: the bucket does not re-key a renamed item.
    void SetId(std::string id) override;
    int32_t idHash() const override { return _idHash; }
    IDataItemState& state() override { return _state; }
    const IDataItemState& state() const override { return _state; }
    // Clears id, hash, version and time; subscribers of `changed` stay.
    void Reset();

private:
    DataItemState _state;
    std::string _id;
    int32_t _idHash = 0;
};

namespace DataItemUtils {

// idHash × 31 + version + 16337 in wrapping 32-bit arithmetic; changes with every applied update.
int32_t GetStateGrossHash(const IDataItem& item);

template <class T>
std::shared_ptr<T> CreateItem(std::string id) {
    auto item = std::make_shared<T>();
    item->SetId(std::move(id));
    return item;
}

}  // namespace DataItemUtils

}  // namespace mv8k::server
