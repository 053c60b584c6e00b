/*
 * Adds the Facebook and Google Play Games managers and features to the engine's types, under names
 * beginning "MV8K.Entry.Social.".
 */
#include "entry/register_feature_types.h"
#include "entry/social/social_platforms.h"

namespace mv8k::entry {

void RegisterSocialTypes() {
    using namespace registration;
    Add<FacebookManager>("Social.FacebookManager");
    Add<FacebookFeature>("Social.FacebookFeature");
    Add<GooglePlayGamesManager>("Social.GooglePlayGamesManager");
    Add<GooglePlayGamesFeature>("Social.GooglePlayGamesFeature");
}

}  // namespace mv8k::entry
