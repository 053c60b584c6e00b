/*
 * Registers the crate types under the names by which content refers to them. A name is a plain
 * string apart from the C++ class name, so renaming a class leaves it unchanged, while changing
 * the string breaks content that uses it.
 */
#include "foundation/change/changeable.h"
#include "meta/crates/crate_models.h"
#include "meta/crates/crate_open_activity.h"
#include "meta/crates/crate_records.h"
#include "meta/crates/crate_stage_image.h"
#include "meta/crates/crate_view.h"
#include "meta/crates/crates_feature.h"
#include "meta/register_feature_types.h"

namespace mv8k::meta {

void RegisterCratesTypes() {
    using namespace registration;
    Add<CrateInfo>("Crates.CrateInfo");
    Add<CrateDescriptionData>("Crates.CrateDescriptionData");
    Add<CratesUIMap>("Crates.CratesUIMap");
    // Names IChangeable as a base here, so the type system knows the activity as something whose
    // changes can be followed.
    Add<CrateOpenActivity>("Crates.CrateOpenActivity").Base<foundation::IChangeable>();
    Add<CrateOpenActivityModel>("Crates.CrateOpenActivityModel");
    Add<CrateDescriptionDataModel>("Crates.CrateDescriptionDataModel");
    Add<CrateAnimationController>("Crates.CrateAnimationController");
    Add<CrateGUIView>("Crates.CrateGUIView");
    Add<CrateStageImage>("Crates.CrateStageImage");
    Add<CratesManager>("Crates.CratesManager");
    Add<CratesFeature>("Crates.CratesFeature");
}

}  // namespace mv8k::meta
