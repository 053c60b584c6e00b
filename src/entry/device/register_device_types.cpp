/*
 * Registers the device identifier's provider and feature together with the common plug-in's event
 * component and feature, each under its "Device." name.
 */
#include "entry/device/device_identifier.h"
#include "entry/device/velmora_common.h"
#include "entry/register_feature_types.h"

namespace mv8k::entry {

void RegisterDeviceTypes() {
    using namespace registration;
    Add<CommonDeviceIdentifierProvider>("Device.CommonDeviceIdentifierProvider");
    Add<DeviceIdentifierFeature>("Device.DeviceIdentifierFeature");
    Add<VelmoraCommonEvents>("Device.VelmoraCommonEvents");
    Add<VelmoraCommonFeature>("Device.VelmoraCommonFeature");
}

}  // namespace mv8k::entry
