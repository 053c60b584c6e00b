#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::vehicles {

// Base of the bike and rider records: data assets under content/vehicles/records/. `templatePath` is the
// record's scene-object template (its "Template" sub-asset), empty when it has none.
struct VehicleRecord {
    virtual ~VehicleRecord() = default;
    std::string name;
    std::string templatePath;

    static void Describe(engine::TypeBuilder<VehicleRecord>& type);
};

// The identity of a record: a hash of its name, stable from run to run; 0 for none.
int32_t RecordHash(const VehicleRecord* record);

// A record reference kept as the record's asset path, resolved on each read, so records may refer to each
// other without owning each other.
template <class T>
std::shared_ptr<T> ResolveRecord(const std::string& path);

struct VehiclePartTypeInfo : VehicleRecord {
    static void Describe(engine::TypeBuilder<VehiclePartTypeInfo>& type);
};

struct VehicleStatInfo : VehicleRecord {
    static void Describe(engine::TypeBuilder<VehicleStatInfo>& type);
};

struct VehiclePartInfo;

struct VehicleInfo : VehicleRecord {
    std::vector<std::shared_ptr<VehiclePartInfo>> defaultParts;

    static void Describe(engine::TypeBuilder<VehicleInfo>& type);
};

struct VehiclePartInfo : VehicleRecord {
    std::string _vehicleReference;
    std::string _partTypeReference;

    std::shared_ptr<VehicleInfo> vehicle() const;
    std::shared_ptr<VehiclePartTypeInfo> type() const;
    static void Describe(engine::TypeBuilder<VehiclePartInfo>& type);
};

struct VehiclePartTypeMap : VehicleRecord {
    std::string _bodyReference, _engineReference, _frontForkReference, _rearForkReference, _wheelsReference;

    std::shared_ptr<VehiclePartTypeInfo> bodyInfo() const;
    std::shared_ptr<VehiclePartTypeInfo> engineInfo() const;
    std::shared_ptr<VehiclePartTypeInfo> frontForkInfo() const;
    std::shared_ptr<VehiclePartTypeInfo> rearForkInfo() const;
    std::shared_ptr<VehiclePartTypeInfo> wheelsInfo() const;
    static void Describe(engine::TypeBuilder<VehiclePartTypeMap>& type);
};

struct VehicleStatMap : VehicleRecord {
    std::string _speedReference, _enginePowerReference, _jumpPowerReference, _controlsReference, _gripReference,
        _amortisationReference;

    std::shared_ptr<VehicleStatInfo> speedInfo() const;
    std::shared_ptr<VehicleStatInfo> enginePowerInfo() const;
    std::shared_ptr<VehicleStatInfo> jumpPowerInfo() const;
    std::shared_ptr<VehicleStatInfo> controlsInfo() const;
    std::shared_ptr<VehicleStatInfo> gripInfo() const;
    std::shared_ptr<VehicleStatInfo> amortizationInfo() const;
    static void Describe(engine::TypeBuilder<VehicleStatMap>& type);
};

struct VehicleConstructorInfo : VehicleRecord {
    std::vector<std::shared_ptr<VehiclePartInfo>> defaultParts;

    static void Describe(engine::TypeBuilder<VehicleConstructorInfo>& type);
};

// The records of one type, in path order, from the records folder.
namespace VehicleRecords {
inline constexpr const char* folder = "vehicles/records";
template <class T>
std::vector<std::shared_ptr<T>> GetItems();
template <class T>
std::shared_ptr<T> GetItem() {
    auto items = GetItems<T>();
    return items.empty() ? nullptr : items.front();
}
}  // namespace VehicleRecords

}  // namespace mv8k::vehicles

#include "engine/assets/assets.h"

namespace mv8k::vehicles {

template <class T>
std::shared_ptr<T> ResolveRecord(const std::string& path) {
    if (path.empty()) return nullptr;
    return engine::Assets::Load<T>(path);
}

template <class T>
std::vector<std::shared_ptr<T>> VehicleRecords::GetItems() {
    return engine::Assets::LoadAll<T>(folder);
}

}  // namespace mv8k::vehicles
