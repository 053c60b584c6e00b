#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace mv8k::app {

// A record of the static game database.
class IDBItem {
public:
    virtual ~IDBItem() = default;
    // The record's key.
    virtual const std::string& name() const = 0;
};

// Base of record classes: a data asset read from content/db/. Record classes add fields only. The name is
// the asset's own name, set when the database loads it; the guid lives in the database entry, not here.
class DBItem : public IDBItem {
public:
    const std::string& name() const override { return _name; }
    void SetAssetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

// One database entry.
struct RawDBItem {
    std::string guid;  // opaque, compared exactly
    std::string name;
    std::shared_ptr<IDBItem> item;
    std::vector<engine::Value> components;  // further assets stored with the record
};

}  // namespace mv8k::app
