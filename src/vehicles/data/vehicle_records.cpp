#include "vehicles/data/vehicle_records.h"

#include "engine/core/type_builder.h"

namespace mv8k::vehicles {

int32_t RecordHash(const VehicleRecord* record) {
    if (!record) return 0;
    uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : record->name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return static_cast<int32_t>(hash);
}

void VehicleRecord::Describe(engine::TypeBuilder<VehicleRecord>& type) {
    type.Field("name", &VehicleRecord::name).Field("template", &VehicleRecord::templatePath);
}

void VehiclePartTypeInfo::Describe(engine::TypeBuilder<VehiclePartTypeInfo>& type) {
    type.Base<VehicleRecord>();
}

void VehicleStatInfo::Describe(engine::TypeBuilder<VehicleStatInfo>& type) {
    type.Base<VehicleRecord>();
}

void VehicleInfo::Describe(engine::TypeBuilder<VehicleInfo>& type) {
    type.Base<VehicleRecord>().Field("defaultParts", &VehicleInfo::defaultParts);
}

std::shared_ptr<VehicleInfo> VehiclePartInfo::vehicle() const {
    return ResolveRecord<VehicleInfo>(_vehicleReference);
}
std::shared_ptr<VehiclePartTypeInfo> VehiclePartInfo::type() const {
    return ResolveRecord<VehiclePartTypeInfo>(_partTypeReference);
}
void VehiclePartInfo::Describe(engine::TypeBuilder<VehiclePartInfo>& type) {
    type.Base<VehicleRecord>()
        .Field("_vehicleReference", &VehiclePartInfo::_vehicleReference)
        .Field("_partTypeReference", &VehiclePartInfo::_partTypeReference);
}

std::shared_ptr<VehiclePartTypeInfo> VehiclePartTypeMap::bodyInfo() const {
    return ResolveRecord<VehiclePartTypeInfo>(_bodyReference);
}
std::shared_ptr<VehiclePartTypeInfo> VehiclePartTypeMap::engineInfo() const {
    return ResolveRecord<VehiclePartTypeInfo>(_engineReference);
}
std::shared_ptr<VehiclePartTypeInfo> VehiclePartTypeMap::frontForkInfo() const {
    return ResolveRecord<VehiclePartTypeInfo>(_frontForkReference);
}
std::shared_ptr<VehiclePartTypeInfo> VehiclePartTypeMap::rearForkInfo() const {
    return ResolveRecord<VehiclePartTypeInfo>(_rearForkReference);
}
std::shared_ptr<VehiclePartTypeInfo> VehiclePartTypeMap::wheelsInfo() const {
    return ResolveRecord<VehiclePartTypeInfo>(_wheelsReference);
}
void VehiclePartTypeMap::Describe(engine::TypeBuilder<VehiclePartTypeMap>& type) {
    using M = VehiclePartTypeMap;
    type.Base<VehicleRecord>()
        .Field("_bodyReference", &M::_bodyReference)
        .Field("_engineReference", &M::_engineReference)
        .Field("_frontForkReference", &M::_frontForkReference)
        .Field("_rearForkReference", &M::_rearForkReference)
        .Field("_wheelsReference", &M::_wheelsReference);
}

std::shared_ptr<VehicleStatInfo> VehicleStatMap::speedInfo() const {
    return ResolveRecord<VehicleStatInfo>(_speedReference);
}
std::shared_ptr<VehicleStatInfo> VehicleStatMap::enginePowerInfo() const {
    return ResolveRecord<VehicleStatInfo>(_enginePowerReference);
}
std::shared_ptr<VehicleStatInfo> VehicleStatMap::jumpPowerInfo() const {
    return ResolveRecord<VehicleStatInfo>(_jumpPowerReference);
}
std::shared_ptr<VehicleStatInfo> VehicleStatMap::controlsInfo() const {
    return ResolveRecord<VehicleStatInfo>(_controlsReference);
}
std::shared_ptr<VehicleStatInfo> VehicleStatMap::gripInfo() const {
    return ResolveRecord<VehicleStatInfo>(_gripReference);
}
std::shared_ptr<VehicleStatInfo> VehicleStatMap::amortizationInfo() const {
    return ResolveRecord<VehicleStatInfo>(_amortisationReference);
}
void VehicleStatMap::Describe(engine::TypeBuilder<VehicleStatMap>& type) {
    using M = VehicleStatMap;
    type.Base<VehicleRecord>()
        .Field("_speedReference", &M::_speedReference)
        .Field("_enginePowerReference", &M::_enginePowerReference)
        .Field("_jumpPowerReference", &M::_jumpPowerReference)
        .Field("_controlsReference", &M::_controlsReference)
        .Field("_gripReference", &M::_gripReference)
        .Field("_amortisationReference", &M::_amortisationReference);
}

void VehicleConstructorInfo::Describe(engine::TypeBuilder<VehicleConstructorInfo>& type) {
    type.Base<VehicleRecord>().Field("defaultParts", &VehicleConstructorInfo::defaultParts);
}

}  // namespace mv8k::vehicles
