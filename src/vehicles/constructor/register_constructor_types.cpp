/*
 * Registers the types of bike construction: two enums under full names with each value spelled
 * out, then the component types under their class names. The construction steps come last.
 */
#include "vehicles/constructor/vehicle_constructor_components.h"
#include "vehicles/constructor/vehicle_item_model.h"
#include "vehicles/register_feature_types.h"

namespace mv8k::vehicles {

void RegisterConstructorTypes() {
    using namespace registration;
    auto& types = engine::Types();
    types.AddEnum<VehicleItemModelType>("MV8K.Vehicles.VehicleItemModelType", module)(
        "None", VehicleItemModelType::None)("Visual", VehicleItemModelType::Visual)(
        "Point", VehicleItemModelType::Point)("Physics", VehicleItemModelType::Physics);
    types.AddEnum<VehicleWheelAxis>("MV8K.Vehicles.VehicleWheelAxis", module)("None", VehicleWheelAxis::None)(
        "Front", VehicleWheelAxis::Front)("Rear", VehicleWheelAxis::Rear);
    Add<VehicleItemModel>("VehicleItemModel");
    Add<VehiclePartReference>("VehiclePartReference");
    Add<VehicleWheelModel>("VehicleWheelModel");
    Add<VehicleVisualRoot>("VehicleVisualRoot");
    Add<VehicleImportSource>("VehicleImportSource");
    Add<VehiclePartTemplatesContainer>("VehiclePartTemplatesContainer");
    // This type and VehicleConstructorComponentSimple are abstract, as each has a pure virtual
    // Init. Both are registered ahead of the types whose Describe names them as base: this one
    // before the joint and simple steps, the simple one before LookAt and ScaleTo.
    Add<VehicleConstructorComponent>("VehicleConstructorComponent");
    Add<VehicleConstructorComponentJoint>("VehicleConstructorComponentJoint");
    Add<VehicleConstructorComponentSimple>("VehicleConstructorComponentSimple");
    Add<VehicleConstructorComponentLookAt>("VehicleConstructorComponentLookAt");
    Add<VehicleConstructorComponentScaleTo>("VehicleConstructorComponentScaleTo");
}

}  // namespace mv8k::vehicles
