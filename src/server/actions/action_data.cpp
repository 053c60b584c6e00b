/*
 * Fills the common part of an action item from its JSON object, which must not be null because the
 * "stepId" test dereferences it directly.
 */
#include "server/actions/action_data.h"

#include "foundation/json/json_values_utils.h"

namespace mv8k::server {

void ReadActionDataItemBase(ActionDataItemBase& item, const std::shared_ptr<foundation::Hash>& json) {
    namespace Json = foundation::JsonValuesUtils;
    item.group = Json::GetString(json, "group");
    item.nonConsumable = Json::GetBool(json, "nonConsumable");
    // The key's presence decides, not its value: "stepId": 0 still marks a tutorial action.
    item.isTutorialAction = json->ContainsKey("stepId");
    item.tutorialActionIndex = Json::GetInt32(json, "stepId");
    item.tutorialGroupSize = Json::GetInt32(json, "stepsCount");
    item.title = Json::GetString(json, "title");
    item.description = Json::GetString(json, "description");
}

}  // namespace mv8k::server
