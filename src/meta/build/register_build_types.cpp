/*
 * Registers the types of the build feature, the simulator API among them, under names with the
 * prefix "Build."; ServerBuildApi has no entry of its own here.
 */
#include "meta/build/build_manager.h"
#include "meta/build/simulator_build_api.h"
#include "meta/register_feature_types.h"

namespace mv8k::meta {

void RegisterBuildTypes() {
    using namespace registration;
    Add<BuildManager>("Build.BuildManager");
    Add<BuildUIMap>("Build.BuildUIMap");
    Add<ForceUpdateManager>("Build.ForceUpdateManager");
    Add<BuildManagerModel>("Build.BuildManagerModel");
    Add<BuildFeature>("Build.BuildFeature");
    Add<SimulatorBuildApi>("Build.SimulatorBuildApi");
}

}  // namespace mv8k::meta
