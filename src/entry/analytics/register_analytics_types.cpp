/*
 * Registers the analytics handlers, the provider of the server middleware and the feature, each
 * under its own "Analytics." name. DiveServerMiddleware itself has no entry here, because the
 * provider creates it directly in CreateMiddleware.
 */
#include "entry/analytics/dive_feature.h"
#include "entry/analytics/dive_handlers.h"
#include "entry/analytics/dive_server_middleware.h"
#include "entry/register_feature_types.h"

namespace mv8k::entry {

void RegisterAnalyticsTypes() {
    using namespace registration;
    Add<DiveGameEventsHandler>("Analytics.DiveGameEventsHandler");
    Add<DiveAdsGameEventsHandler>("Analytics.DiveAdsGameEventsHandler");
    Add<DiveCustomParamsHandler>("Analytics.DiveCustomParamsHandler");
    Add<DiveScreenEventHandler>("Analytics.DiveScreenEventHandler");
    Add<DiveTutorialGameEventsHandler>("Analytics.DiveTutorialGameEventsHandler");
    Add<DiveServerMiddlewareProviderInfo>("Analytics.DiveServerMiddlewareProviderInfo");
    Add<DiveFeature>("Analytics.DiveFeature");
}

}  // namespace mv8k::entry
