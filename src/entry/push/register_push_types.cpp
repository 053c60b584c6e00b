/*
 * Adds the Firebase manager and feature to the engine's types under names beginning
 * "MV8K.Entry.Push.".
 */
#include "entry/push/firebase_manager.h"
#include "entry/register_feature_types.h"

namespace mv8k::entry {

void RegisterPushTypes() {
    using namespace registration;
    Add<FirebaseManager>("Push.FirebaseManager");
    Add<FirebaseFeature>("Push.FirebaseFeature");
}

}  // namespace mv8k::entry
