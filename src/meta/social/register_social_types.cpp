/*
 * Registers the social types under "Social." names: the platform interface, the component and its
 * feature, the start-up step, and the data source and model that screens bind to.
 */
#include "meta/register_feature_types.h"
#include "meta/social/social_manager.h"

namespace mv8k::meta {

void RegisterSocialTypes() {
    using namespace registration;
    Add<ISocialPlatformManager>("Social.ISocialPlatformManager");
    Add<SocialManager>("Social.SocialManager");
    Add<SocialManagerFeature>("Social.SocialManagerFeature");
    Add<SocialManagerAppInit>("Social.SocialManagerAppInit");
    Add<DataSourceSocialPlatformFromCode>("Social.DataSourceSocialPlatformFromCode");
    Add<SocialPlatformManagerModel>("Social.SocialPlatformManagerModel");
}

}  // namespace mv8k::meta
