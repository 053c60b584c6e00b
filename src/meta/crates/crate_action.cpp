/*
 * Turns a crate action record into the data for a crate opening and plays it by showing the crate
 * screen. Deserialize fills the description, the consume command and the rewards;
 * CrateActionJob::StartJob packs description and rewards into an activity for the screen and
 * completes when the screen calls back.
 */
#include "meta/crates/crate_action.h"

#include "app/db/db_list.h"
#include "engine/core/log.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "foundation/json/json_values_utils.h"
#include "meta/crates/crate_open_activity.h"
#include "meta/rewards/reward_utils.h"
#include "server/data/buckets/data_bucket.h"
#include "server/data/commands/data_command_utils.h"

namespace mv8k::meta {
namespace Json = foundation::JsonValuesUtils;

void CrateActionDataItemSerializer::Deserialize(CrateActionDataItem& item,
                                                const server::DataItemSerializationContext& context) {
    ActionDataItemBaseSerializer::Deserialize(item, context);
    item.crateDescriptionData = std::make_shared<CrateDescriptionData>();
    const std::string info = Json::GetString(context.json, "info");
    // Without a name crateInfo stays null, and StartJob then logs it as "null".
    if (!info.empty()) item.crateDescriptionData->crateInfo = app::DBList::GetItem<CrateInfo>(info);
    item.crateDescriptionData->title = Json::GetString(context.json, "title");
    // The owner of the consume command is the item found in the bucket under this id, null when
    // the context has no bucket.
    std::shared_ptr<server::IDataItem> owner = context.bucket ? context.bucket->GetItem(item.id()) : nullptr;
    item.consumeCommand = server::DataCommandUtils::CreateDataCommandFromJson(owner, context, "consume");
    // The rewards are read out of the consume command, so the command is created first.
    RewardUtils::GetRewardsFromCommand(item.consumeCommand.get(), item.rewardList);
}

bool CrateActionJob::StartJob() {
    auto activity = std::make_shared<CrateOpenActivity>();
    activity->Initialize(actionData->crateDescriptionData, actionData->rewardList);
    auto args = std::make_shared<forms::GUIFormArgArray>();
    args->Add("item", engine::Value(activity));
    // The check inside keeps a second call from completing a finished job again.
    args->Add("callback", std::function<void()>(Guard([this] {
                  if (!done()) Complete();
              })));
    forms::GUIFormManagerUtils::SimpleOpen({.formInfo = UIMapUtils::Screen(&CratesUIMap::_crateOpenScreenReference),
                                            .immediate = false,
                                            .argArray = std::move(args),
                                            .restartAppearanceOnRefresh = true,
                                            .restartViews = true});
    const auto& info = actionData->crateDescriptionData ? actionData->crateDescriptionData->crateInfo : nullptr;
    engine::Log::Info("Open crate {0} with {1} rewards", info ? info->name() : std::string("null"),
                      actionData->rewardList.size());
    return true;
}

// Closes the screen without calling Complete itself.
void CrateActionJob::Cancel() {
    forms::GUIFormManagerUtils::SimpleClose(UIMapUtils::Screen(&CratesUIMap::_crateOpenScreenReference), false);
}

}  // namespace mv8k::meta
