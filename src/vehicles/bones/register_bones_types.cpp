/*
 * Registers the axis flags with a name for each value, then the three sync point behaviours; the
 * enum comes before SyncPointTarget, which has two fields of that type.
 */
#include "vehicles/bones/sync_points.h"
#include "vehicles/register_feature_types.h"

namespace mv8k::vehicles {

void RegisterBonesTypes() {
    using namespace registration;
    auto& types = engine::Types();
    types.AddEnum<SyncPointAxis>("MV8K.Vehicles.SyncPointAxis", module)("None", SyncPointAxis::None)(
        "X", SyncPointAxis::X)("Y", SyncPointAxis::Y)("Z", SyncPointAxis::Z)("XYZ", SyncPointAxis::XYZ);
    Add<SyncPointTarget>("SyncPointTarget");
    Add<SyncPointSource>("SyncPointSource");
    Add<SyncPointUpdater>("SyncPointUpdater");
}

}  // namespace mv8k::vehicles
