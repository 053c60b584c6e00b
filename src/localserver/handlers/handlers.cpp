#include "localserver/handlers/handlers.h"

#include <memory>
#include <string>

#include "localserver/bucket_writer.h"
#include "localserver/dispatcher.h"
#include "localserver/handlers/ads/ads_handler.h"
#include "localserver/handlers/crates/crate_draw.h"
#include "localserver/handlers/daily_tasks/daily_tasks_handler.h"
#include "localserver/handlers/duels/duel_rules.h"
#include "localserver/handlers/duels/duels_handler.h"
#include "localserver/handlers/inventory_handler.h"
#include "localserver/handlers/mail/mail_box.h"
#include "localserver/handlers/profile_handler.h"
#include "localserver/handlers/quick_race/quick_race_handler.h"
#include "localserver/handlers/quick_race/quick_race_rules.h"
#include "localserver/handlers/race_meta.h"
#include "localserver/handlers/services_handler.h"
#include "localserver/handlers/shop/shop_handler.h"
#include "localserver/handlers/storyline/storyline_handler.h"
#include "localserver/handlers/storyline/storyline_rules.h"
#include "localserver/handlers/tournaments/tournament_handler.h"
#include "localserver/handlers/tournaments/tournament_rules.h"
#include "localserver/handlers/track/daily_track.h"
#include "localserver/handlers/tutorial/tutorial.h"
#include "localserver/handlers/unlock_handler.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {

namespace {

// "consume" of a queued action, by its key: the action leaves the bucket "actions" and the reply lists it
// under "deleted". One that comes again, after its reply was lost, succeeds as well: only the player's own
// bucket is looked at, and an action that is gone is reported gone.
Refusal ConsumeAction(CommandContext& context) {
    context.transaction.Delete(context.player, actionsBucket, context.item);
    return std::nullopt;
}

// "consume" to one of the player's shop products buys it, to a message of the mail box collects it; to any
// other key it consumes a queued action.
Refusal Consume(CommandContext& context, const CrateRules& crates, const PartRules& parts) {
    if (IsMail(context)) return ConsumeMail(context);
    std::optional<Item> product = context.transaction.Get(context.player, metaBucket, context.item);
    if (product && IsShopProduct(*product)) return BuyShopItem(context, crates, parts);
    return ConsumeAction(context);
}

// "Menu" "open" with "source" (where the player comes from: "app", "race"): stocks the player's shop, brings
// the daily tasks into the current period, writes the storyline's map and the tournament's feature and queues
// the tutorial's steps that follow the first race; the reply carries the player's data as every reply does.
// Without readable rules the shop, the daily tasks, the map, the feature or the tutorial stay as they are.
Refusal OpenMenu(CommandContext& context, const ShopRules* shop, const DailyTaskRules* dailyTasks,
                 const StorylineHandler* storyline, const TournamentHandler* tournaments, const Tutorial* tutorial) {
    if (shop) StockShop(context, *shop);
    if (dailyTasks) RefreshDailyTasks(context, *dailyTasks);
    if (storyline) storyline->PutMap(context);
    if (tournaments) tournaments->PutFeature(context);
    if (tutorial) tutorial->QueueAfterFirstRace(context);
    return std::nullopt;
}

// Parts, bikes and rider suits. Without readable part rules every part command is refused.
void AddGarageHandlers(Dispatcher& dispatcher, const std::shared_ptr<const PartRules>& rules) {
    dispatcher.AddForItems("upgrade", [rules](CommandContext& context) { return UpgradePart(context, *rules); });
    dispatcher.Add(inventoryFeatureKey, "sell",
                   [rules](CommandContext& context) { return RecycleParts(context, *rules); });
    dispatcher.Add(inventoryFeatureKey, "fuse",
                   [rules](CommandContext& context) { return FuseParts(context, *rules); });
    dispatcher.Add(inventoryFeatureKey, "use", EquipParts);
    dispatcher.AddForItems("buy", [](CommandContext& context) { return BuyUnlockable(context, {bikeKind, suitKind}); });
    dispatcher.AddForItems("select", [](CommandContext& context) {
        return SelectUnlockable(context, {bikeKind, suitKind});
    });
}

}  // namespace

void AddHandlers(Dispatcher& dispatcher, const std::filesystem::path& content, bool withTutorial) {
    std::string error;
    auto parts = std::make_shared<const PartRules>(PartRules::Load(content, error).value_or(PartRules{}));
    auto crates = std::make_shared<const CrateRules>(CrateRules::Load(content, error).value_or(CrateRules{}));
    dispatcher.AddForItems("consume",
                           [crates, parts](CommandContext& context) { return Consume(context, *crates, *parts); });
    std::optional<ShopRules> loadedShop = ShopRules::Load(content, error);
    auto shop = loadedShop ? std::make_shared<const ShopRules>(std::move(*loadedShop)) : nullptr;
    std::optional<DailyTaskRules> loadedDailyTasks = DailyTaskRules::Load(content, error);
    auto dailyTasks = loadedDailyTasks ? std::make_shared<const DailyTaskRules>(std::move(*loadedDailyTasks)) : nullptr;
    AddDailyTaskHandlers(dispatcher, dailyTasks);
    if (dailyTasks)
        dispatcher.AddLoginStep([dailyTasks](CommandContext& context) -> Refusal {
            RefreshDailyTasks(context, *dailyTasks);
            return std::nullopt;
        });
    dispatcher.AddForItems("changeName", ChangeName);
    dispatcher.AddForItems("changeIcon", [avatars = LoadAvatars(content)](CommandContext& context) {
        return ChangeIcon(context, avatars);
    });
    AddGarageHandlers(dispatcher, parts);
    dispatcher.AddForItems("claimBonus", ClaimRaceBonus);
    std::optional<AdRules> adRules = AdRules::Load(content, error);
    auto ads = adRules ? std::make_shared<const AdRules>(std::move(*adRules)) : nullptr;
    AddAdsHandlers(dispatcher, ads);
    AddServiceHandlers(dispatcher);
    dispatcher.Add(mailBoxFeatureKey, "all", ListMail);
    dispatcher.Add(dailyTrackKey, "consumeReward", ClaimTrackReward);
    std::optional<MailRules> mailRules = MailRules::Load(content, error);
    auto mail = mailRules ? std::make_shared<const MailRules>(std::move(*mailRules)) : nullptr;
    std::optional<QuickRaceRules> quickRace = QuickRaceRules::Load(content, error);
    auto quickRaceRules = quickRace ? std::make_shared<const QuickRaceRules>(std::move(*quickRace)) : nullptr;
    QuickRaceHandler::AddHandlers(dispatcher, quickRaceRules, parts, ads, mail, dailyTasks);
    std::optional<TutorialRules> tutorialRules = TutorialRules::Load(content, error);
    auto tutorial =
        tutorialRules && withTutorial
            ? std::make_shared<const Tutorial>(std::make_shared<const TutorialRules>(std::move(*tutorialRules)), parts)
            : nullptr;
    if (tutorial)
        dispatcher.AddLoginStep([tutorial](CommandContext& context) { return tutorial->QueueWelcome(context); });
    std::optional<StorylineRules> storylineRules =
        quickRaceRules ? StorylineRules::Load(content, *quickRaceRules, error) : std::nullopt;
    auto storylineMap = storylineRules ? std::make_shared<const StorylineRules>(std::move(*storylineRules)) : nullptr;
    auto storyline = StorylineHandler::AddHandlers(dispatcher, storylineMap, quickRaceRules, dailyTasks, tutorial);
    std::optional<DuelRules> duels = DuelRules::Load(content, error);
    DuelsHandler::AddHandlers(dispatcher, duels ? std::make_shared<const DuelRules>(std::move(*duels)) : nullptr,
                              quickRaceRules, storylineMap, dailyTasks);
    std::optional<TournamentRules> tournamentRules = TournamentRules::Load(content, error);
    auto tournaments = TournamentHandler::AddHandlers(
        dispatcher, tournamentRules ? std::make_shared<const TournamentRules>(std::move(*tournamentRules)) : nullptr,
        quickRaceRules, dailyTasks);
    dispatcher.Add("Menu", "open", [shop, dailyTasks, storyline, tournaments, tutorial](CommandContext& context) {
        return OpenMenu(context, shop.get(), dailyTasks.get(), storyline.get(), tournaments.get(), tutorial.get());
    });
}

}  // namespace mv8k::localserver
