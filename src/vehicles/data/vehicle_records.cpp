/*
 * Gives records their identity hash, describes their fields and turns stored references into
 * records. The bike records keep DBItemReference members; the getters pass these through Resolve
 * on every call and store no result. The Describe functions bind the same members to their names,
 * so a getter depends on its reference having been filled.
 */
#include "vehicles/data/vehicle_records.h"

#include "app/db/db_reference_fields.h"
#include "app/db/db_utils.h"
#include "engine/core/text/text_hash.h"
#include "engine/core/type_builder.h"

namespace mv8k::vehicles {

namespace {
// The result is signed, so do not take a value above 0 as the test for a real record. It depends
// on the name alone: records with equal names share an identity, and renaming a record changes it.
int32_t NameHash(const std::string& name) {
    return static_cast<int32_t>(engine::HashText(name));
}
// The getter chooses T, and with it the kind of record it expects behind the reference.
template <class T>
std::shared_ptr<T> Resolve(const app::DBItemReference& reference) {
    return app::DBItemReferenceUtils::To<T>(reference);
}
}  // namespace

// Rider records keep the name in a field and database records return it from a method, hence two
// overloads. A bare nullptr fits both and does not compile; pass a typed pointer.
int32_t RecordHash(const RiderRecord* record) {
    return record ? NameHash(record->name) : 0;
}
int32_t RecordHash(const app::IDBItem* record) {
    return record ? NameHash(record->name()) : 0;
}

// Takes a reference, so unlike RecordHash it has no case for a missing record.
std::string VehicleTemplatePath(const app::IDBItem& record) {
    return app::DBUtils::TemplatePath(&record);
}

void RiderRecord::Describe(engine::TypeBuilder<RiderRecord>& type) {
    type.Field("name", &RiderRecord::name).Field("template", &RiderRecord::templatePath);
}

// Adds no field of its own. The separate struct lets the compiler tell a part type from a stat
// where both are plain database items.
void VehiclePartTypeInfo::Describe(engine::TypeBuilder<VehiclePartTypeInfo>& type) {
    type.Base<app::DBItem>();
}

void VehicleStatInfo::Describe(engine::TypeBuilder<VehicleStatInfo>& type) {
    type.Base<app::DBItem>();
}

// A bike holds its default parts by shared pointer, while a part names its bike by a reference
// that is looked up. Shared pointers in both directions would keep the two records alive for good.
void VehicleInfo::Describe(engine::TypeBuilder<VehicleInfo>& type) {
    type.Base<app::DBItem>().Field("defaultParts", &VehicleInfo::defaultParts);
}

// Resolved anew each time, so keep the result in a local variable when it is needed more than
// once.
std::shared_ptr<VehicleInfo> VehiclePartInfo::vehicle() const {
    return Resolve<VehicleInfo>(_vehicleReference);
}
std::shared_ptr<VehiclePartTypeInfo> VehiclePartInfo::type() const {
    return Resolve<VehiclePartTypeInfo>(_partTypeReference);
}
void VehiclePartInfo::Describe(engine::TypeBuilder<VehiclePartInfo>& type) {
    // Base stands as its own statement because ReferenceField is a free function that takes the
    // builder and cannot be chained onto it.
    type.Base<app::DBItem>();
    app::ReferenceField(type, "_vehicleReference", &VehiclePartInfo::_vehicleReference);
    app::ReferenceField(type, "_partTypeReference", &VehiclePartInfo::_partTypeReference);
}

std::shared_ptr<VehiclePartTypeInfo> VehiclePartTypeMap::bodyInfo() const {
    return Resolve<VehiclePartTypeInfo>(_bodyReference);
}
std::shared_ptr<VehiclePartTypeInfo> VehiclePartTypeMap::engineInfo() const {
    return Resolve<VehiclePartTypeInfo>(_engineReference);
}
std::shared_ptr<VehiclePartTypeInfo> VehiclePartTypeMap::frontForkInfo() const {
    return Resolve<VehiclePartTypeInfo>(_frontForkReference);
}
std::shared_ptr<VehiclePartTypeInfo> VehiclePartTypeMap::rearForkInfo() const {
    return Resolve<VehiclePartTypeInfo>(_rearForkReference);
}
std::shared_ptr<VehiclePartTypeInfo> VehiclePartTypeMap::wheelsInfo() const {
    return Resolve<VehiclePartTypeInfo>(_wheelsReference);
}
// A further slot needs three things that agree: a reference member, a getter and a ReferenceField
// line. Without the last, the reference is not part of the type's description.
void VehiclePartTypeMap::Describe(engine::TypeBuilder<VehiclePartTypeMap>& type) {
    using M = VehiclePartTypeMap;
    type.Base<app::DBItem>();
    app::ReferenceField(type, "_bodyReference", &M::_bodyReference);
    app::ReferenceField(type, "_engineReference", &M::_engineReference);
    app::ReferenceField(type, "_frontForkReference", &M::_frontForkReference);
    app::ReferenceField(type, "_rearForkReference", &M::_rearForkReference);
    app::ReferenceField(type, "_wheelsReference", &M::_wheelsReference);
}

std::shared_ptr<VehicleStatInfo> VehicleStatMap::speedInfo() const {
    return Resolve<VehicleStatInfo>(_speedReference);
}
std::shared_ptr<VehicleStatInfo> VehicleStatMap::enginePowerInfo() const {
    return Resolve<VehicleStatInfo>(_enginePowerReference);
}
std::shared_ptr<VehicleStatInfo> VehicleStatMap::jumpPowerInfo() const {
    return Resolve<VehicleStatInfo>(_jumpPowerReference);
}
std::shared_ptr<VehicleStatInfo> VehicleStatMap::controlsInfo() const {
    return Resolve<VehicleStatInfo>(_controlsReference);
}
std::shared_ptr<VehicleStatInfo> VehicleStatMap::gripInfo() const {
    return Resolve<VehicleStatInfo>(_gripReference);
}
// The getter is spelled with "z", but the member and its content name have "s"; content must use
// "_amortisationReference".
std::shared_ptr<VehicleStatInfo> VehicleStatMap::amortizationInfo() const {
    return Resolve<VehicleStatInfo>(_amortisationReference);
}
void VehicleStatMap::Describe(engine::TypeBuilder<VehicleStatMap>& type) {
    using M = VehicleStatMap;
    type.Base<app::DBItem>();
    app::ReferenceField(type, "_speedReference", &M::_speedReference);
    app::ReferenceField(type, "_enginePowerReference", &M::_enginePowerReference);
    app::ReferenceField(type, "_jumpPowerReference", &M::_jumpPowerReference);
    app::ReferenceField(type, "_controlsReference", &M::_controlsReference);
    app::ReferenceField(type, "_gripReference", &M::_gripReference);
    app::ReferenceField(type, "_amortisationReference", &M::_amortisationReference);
}

// The same field name as in VehicleInfo, but a separate list: the two types share only the DBItem
// base.
void VehicleConstructorInfo::Describe(engine::TypeBuilder<VehicleConstructorInfo>& type) {
    type.Base<app::DBItem>().Field("defaultParts", &VehicleConstructorInfo::defaultParts);
}

}  // namespace mv8k::vehicles
