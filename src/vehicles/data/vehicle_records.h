#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::vehicles {

// Base of the rider records: data assets under content/riders/records/. `templatePath` is the record's
// scene-object template, empty when it has none.
struct RiderRecord {
    virtual ~RiderRecord() = default;
    std::string name;
    std::string templatePath;

    static void Describe(engine::TypeBuilder<RiderRecord>& type);
};

// The identity of a record: a hash of its name, stable from run to run; 0 for none.
int32_t RecordHash(const RiderRecord* record);
int32_t RecordHash(const app::IDBItem* record);

// The bike records are records of the static game database under content/db/vehicles/. A record's object
// template is its "Template" sub-asset.
std::string VehicleTemplatePath(const app::IDBItem& record);

struct VehiclePartTypeInfo : app::DBItem {
    static void Describe(engine::TypeBuilder<VehiclePartTypeInfo>& type);
};

struct VehicleStatInfo : app::DBItem {
    static void Describe(engine::TypeBuilder<VehicleStatInfo>& type);
};

struct VehiclePartInfo;

struct VehicleInfo : app::DBItem {
    std::vector<std::shared_ptr<VehiclePartInfo>> defaultParts;

    static void Describe(engine::TypeBuilder<VehicleInfo>& type);
};

struct VehiclePartInfo : app::DBItem {
    app::DBItemReference _vehicleReference;
    app::DBItemReference _partTypeReference;

    std::shared_ptr<VehicleInfo> vehicle() const;
    std::shared_ptr<VehiclePartTypeInfo> type() const;
    static void Describe(engine::TypeBuilder<VehiclePartInfo>& type);
};

struct VehiclePartTypeMap : app::DBItem {
    app::DBItemReference _bodyReference, _engineReference, _frontForkReference, _rearForkReference, _wheelsReference;

    std::shared_ptr<VehiclePartTypeInfo> bodyInfo() const;
    std::shared_ptr<VehiclePartTypeInfo> engineInfo() const;
    std::shared_ptr<VehiclePartTypeInfo> frontForkInfo() const;
    std::shared_ptr<VehiclePartTypeInfo> rearForkInfo() const;
    std::shared_ptr<VehiclePartTypeInfo> wheelsInfo() const;
    static void Describe(engine::TypeBuilder<VehiclePartTypeMap>& type);
};

struct VehicleStatMap : app::DBItem {
    app::DBItemReference _speedReference, _enginePowerReference, _jumpPowerReference, _controlsReference,
        _gripReference, _amortisationReference;

    std::shared_ptr<VehicleStatInfo> speedInfo() const;
    std::shared_ptr<VehicleStatInfo> enginePowerInfo() const;
    std::shared_ptr<VehicleStatInfo> jumpPowerInfo() const;
    std::shared_ptr<VehicleStatInfo> controlsInfo() const;
    std::shared_ptr<VehicleStatInfo> gripInfo() const;
    std::shared_ptr<VehicleStatInfo> amortizationInfo() const;
    static void Describe(engine::TypeBuilder<VehicleStatMap>& type);
};

struct VehicleConstructorInfo : app::DBItem {
    std::vector<std::shared_ptr<VehiclePartInfo>> defaultParts;

    static void Describe(engine::TypeBuilder<VehicleConstructorInfo>& type);
};

}  // namespace mv8k::vehicles
