/*
 * Registers the tutorial's screen map and its feature under names that begin with "Tutorial.".
 */
#include "meta/register_feature_types.h"
#include "meta/tutorial/tutorial_feature.h"

namespace mv8k::meta {

void RegisterTutorialTypes() {
    using namespace registration;
    Add<TutorialUIMap>("Tutorial.TutorialUIMap");
    Add<TutorialFeature>("Tutorial.TutorialFeature");
}

}  // namespace mv8k::meta
