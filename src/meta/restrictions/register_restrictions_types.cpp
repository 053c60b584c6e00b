/*
 * Puts the types of the restrictions feature into the type registry under names beginning with
 * "Restrictions.". The names are string literals, so renaming a class in the code does not change
 * the name it is registered under.
 */
#include "meta/register_feature_types.h"
#include "meta/restrictions/restriction_controller_list.h"
#include "meta/restrictions/restriction_data.h"
#include "meta/restrictions/restriction_models.h"

namespace mv8k::meta {

void RegisterRestrictionsTypes() {
    using namespace registration;
    Add<RestrictionContainerData>("Restrictions.RestrictionContainerData");
    Add<RestrictionControllerList>("Restrictions.RestrictionControllerList");
    Add<RestrictionsFeature>("Restrictions.RestrictionsFeature");
    Add<RestrictionsUIMap>("Restrictions.RestrictionsUIMap");
    Add<RestrictionActionButton>("Restrictions.RestrictionActionButton");
    Add<RestrictionContainerDataModel>("Restrictions.RestrictionContainerDataModel");
}

}  // namespace mv8k::meta
