#include "meta/tutorial/tutorial_feature.h"

#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"
#include "meta/tutorial/tutorial_actions.h"
#include "server/actions/action_controller_list.h"
#include "server/actions/action_queue_utils.h"
#include "server/data/commands/runtime_meta_utils.h"

namespace mv8k::meta {

void TutorialUIMap::Describe(engine::TypeBuilder<TutorialUIMap>& type) {
    type.Base<app::DBItem>().Base<forms::IUIMap>();
    app::ReferenceField(type, "_tutorialMessageScreenReference", &TutorialUIMap::_tutorialMessageScreenReference);
}

void TutorialFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    server::ActionQueueUtils::ApplyActionQueueSettings(*this);
}

void TutorialFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    settings.SetupItem<TutorialUIClickActionDataItem>(
        "TutorialClickAction", std::shared_ptr<server::ITypedDataItemSerializer<TutorialUIClickActionDataItem>>(
                                   std::make_shared<TutorialUIClickActionDataItemSerializer>()));
    settings.SetupItem<TutorialMessageActionDataItem>(
        "TutorialMessageAction", std::shared_ptr<server::ITypedDataItemSerializer<TutorialMessageActionDataItem>>(
                                     std::make_shared<TutorialMessageActionDataItemSerializer>()));
}

void TutorialFeature::SetupActionQueue(server::ActionControllerList& list) {
    list.AddActionController<TutorialUIClickActionDataItem>(std::make_shared<TutorialUIClickActionController>());
    list.AddActionController<TutorialMessageActionDataItem>(std::make_shared<TutorialMessageActionController>());
}

void TutorialFeature::Describe(engine::TypeBuilder<TutorialFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::meta
