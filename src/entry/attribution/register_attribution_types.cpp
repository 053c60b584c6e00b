/*
 * Registers the attribution feature and its two handlers by name; the handlers are components that
 * the feature adds itself.
 */
#include "entry/attribution/apps_flyer_feature.h"
#include "entry/register_feature_types.h"

namespace mv8k::entry {

void RegisterAttributionTypes() {
    using namespace registration;
    Add<AppsFlyerLoginHandler>("Attribution.AppsFlyerLoginHandler");
    Add<AppsFlyerAdHandler>("Attribution.AppsFlyerAdHandler");
    Add<AppsFlyerFeature>("Attribution.AppsFlyerFeature");
}

}  // namespace mv8k::entry
