/*
 * Ties the tutorial's two action names to the code that reads and runs them, and describes the map
 * that holds the message screen's reference. On construction the feature applies its runtime meta
 * settings and then its action queue settings, both drawn from the same table.
 */
#include "meta/tutorial/tutorial_feature.h"

#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"
#include "forms/screens/ui_map_fields.h"
#include "meta/tutorial/tutorial_actions.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_utils.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::meta {

void TutorialUIMap::Describe(engine::TypeBuilder<TutorialUIMap>& type) {
    type.Base<app::DBItem>().Base<forms::IUIMap>();
    forms::UIMapUtils::ScreenReference(type, "_tutorialMessageScreenReference",
                                       &TutorialUIMap::_tutorialMessageScreenReference);
}

void TutorialFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
}

namespace {

// One table for both setups, built anew on each call, so an action's name, serializer and
// controller are kept together; a new kind of step needs just one more entry here.
server::FeatureItems TutorialItems() {
    return server::FeatureItems()
        .Action<TutorialUIClickActionDataItemSerializer, TutorialUIClickActionController>("TutorialClickAction")
        .Action<TutorialMessageActionDataItemSerializer, TutorialMessageActionController>("TutorialMessageAction");
}

}  // namespace

void TutorialFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    TutorialItems().SetupRuntimeMeta(settings);
}

void TutorialFeature::SetupActionQueue(server::ActionControllerList& list) {
    TutorialItems().SetupActionQueue(list);
}

void TutorialFeature::Describe(engine::TypeBuilder<TutorialFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::meta
