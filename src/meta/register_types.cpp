
/*
 * Fills the engine's type registry with the meta classes, giving each a text name and a module,
 * and for some the bases through which a value of that class can also be read. The local Add
 * helper builds the names, grouped functions call it, and RegisterTypes runs the groups in a fixed
 * order, followed by the data-check calls. Nothing is stored in this file: the results go to the
 * registry that engine::Types() returns. ResetState stands apart and only resets the common
 * screens.
 */
#include "meta/register_types.h"

#include "engine/core/type_builder.h"
#include "foundation/change/changeable.h"
#include "meta/actions/action_queue_launch.h"
#include "meta/actions/action_queue_manager.h"
#include "meta/actions/action_storage.h"
#include "meta/actions/common_screens.h"
#include "meta/actions/meta_action_queue_feature.h"
#include "meta/actions/meta_ui_feature.h"
#include "meta/ads/ads_feature.h"
#include "meta/ads/ads_manager.h"
#include "meta/ads/ads_prices.h"
#include "meta/ads/ads_providers.h"
#include "meta/ads/editor_ads_api.h"
#include "meta/build/build_manager.h"
#include "meta/build/simulator_build_api.h"
#include "meta/core/meta_features.h"
#include "meta/core/quick_race_data_check.h"
#include "meta/core/rarity_info.h"
#include "meta/core/server_data_check.h"
#include "meta/costumes/character_models.h"
#include "meta/costumes/characters_manager.h"
#include "meta/costumes/costumes_feature.h"
#include "meta/costumes/simulator_characters_api.h"
#include "meta/counters/counter_entry.h"
#include "meta/counters/counters_manager.h"
#include "meta/crates/crate_data_check.h"
#include "meta/crates/crate_models.h"
#include "meta/crates/crate_open_activity.h"
#include "meta/crates/crate_records.h"
#include "meta/crates/crate_stage_image.h"
#include "meta/crates/crate_view.h"
#include "meta/crates/crates_feature.h"
#include "meta/currencies/currencies_manager.h"
#include "meta/currencies/currency_controllers.h"
#include "meta/currencies/currency_kinds.h"
#include "meta/currencies/currency_models.h"
#include "meta/currencies/currency_records.h"
#include "meta/inventory/fuse_activity.h"
#include "meta/inventory/garage_data_check.h"
#include "meta/inventory/inventory_activity_models.h"
#include "meta/inventory/inventory_feature.h"
#include "meta/inventory/inventory_models.h"
#include "meta/inventory/inventory_ui_map.h"
#include "meta/inventory/part_menu_activity.h"
#include "meta/inventory/recycle_activity.h"
#include "meta/inventory/simulator_inventory_api.h"
#include "meta/level/player_level.h"
#include "meta/mail/mail_box_feature.h"
#include "meta/mail/simulator_mail_box_api.h"
#include "meta/notices/menu_meta_feature.h"
#include "meta/notices/one_time_notices.h"
#include "meta/notices/server_error_resolver.h"
#include "meta/notifications/notification_records.h"
#include "meta/previews/character_data_gui_view.h"
#include "meta/previews/character_preview_icon.h"
#include "meta/previews/character_preview_renderer.h"
#include "meta/previews/preview_content_check.h"
#include "meta/prices/price_managers.h"
#include "meta/prices/price_models.h"
#include "meta/prices/price_spend.h"
#include "meta/profile/profile_manager.h"
#include "meta/profile/profile_models.h"
#include "meta/profile/user_data.h"
#include "meta/ranks/ranks_feature.h"
#include "meta/ranks/ranks_manager.h"
#include "meta/remarks/remarks.h"
#include "meta/restrictions/restriction_controller_list.h"
#include "meta/restrictions/restriction_models.h"
#include "meta/rewards/reward_feature.h"
#include "meta/rewards/reward_models.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/rewards_ui_map.h"
#include "meta/shop/shop_currency_manager.h"
#include "meta/shop/shop_feature.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/shop_models.h"
#include "meta/shop/shop_records.h"
#include "meta/shop/shop_ui.h"
#include "meta/shop/simulator_shop_api.h"
#include "meta/social/social_manager.h"
#include "meta/timer/meta_timer.h"
#include "meta/track/daily_track_feature.h"
#include "meta/tutorial/tutorial_data_check.h"
#include "meta/tutorial/tutorial_feature.h"
#include "meta/vehicles/player_vehicle_data.h"
#include "meta/vehicles/simulator_vehicles_api.h"
#include "meta/vehicles/vehicle_models.h"
#include "meta/vehicles/vehicles_feature.h"

namespace mv8k::meta {

namespace {
// Passed on as the module of each type that goes through Add below. The prefix in Add spells the
// same text out again, so changing this constant alone moves the module and leaves the registered
// names as they were.
constexpr const char* module = "MV8K.Meta";

// The class is given in angle brackets because it cannot be deduced from a text name. The compiler
// does not compare the two, so renaming a class leaves its registered name unchanged, and a
// mistyped name still builds.
template <class T>
auto Add(const char* name) {
    // The std::string is what makes the + legal, since two C strings cannot be added.
    // "Timer.MetaTimer" becomes "MV8K.Meta.Timer.MetaTimer", and a name without a group, such as
    // "RarityInfo", becomes "MV8K.Meta.RarityInfo". The returned builder lets a caller chain Base
    // calls; callers with no base to state ignore it.
    return engine::Types().Add<T>(std::string("MV8K.Meta.") + name, module);
}

// None of the types in this group gets a base here; each call ends at the name. A type that models
// must also reach through an interface needs a chained Base call, as in AddChangeableItemTypes.
void AddCoreTypes() {
    Add<RuntimeMetaFeature>("RuntimeMetaFeature");
    Add<MetaInitializerFeature>("MetaInitializerFeature");
    Add<RarityInfo>("RarityInfo");
    Add<MetaTimer>("Timer.MetaTimer");
    Add<TimerFeature>("Timer.TimerFeature");
    // The group is only part of the text: these names say "ActionQueue" while the headers lie
    // under meta/actions. A registered name can therefore not be worked out from an include path;
    // look it up here.
    Add<ActionStorage>("ActionQueue.ActionStorage");
    Add<ActionQueueManager>("ActionQueue.ActionQueueManager");
    Add<MetaActionQueueLauncher>("ActionQueue.MetaActionQueueLauncher");
    Add<ActionQueueLoginHandler>("ActionQueue.ActionQueueLoginHandler");
    Add<StartActionQueueServerMiddlewareProviderInfo>("ActionQueue.StartActionQueueServerMiddlewareProviderInfo");
    Add<ActionQueueFeature>("ActionQueue.ActionQueueFeature");
    Add<MetaUIFeature>("UI.MetaUIFeature");
    // This name and the next two have no group, although the lines around them do. Add takes the
    // text as it comes and neither requires a group nor checks it.
    Add<ServerErrorResolver>("ServerErrorResolver");
    Add<EarlyAccessAppInit>("EarlyAccessAppInit");
    Add<LicenseAgreementAppInit>("LicenseAgreementAppInit");
    Add<MenuUIMap>("Menu.MenuUIMap");
    Add<MenuMetaFeature>("Menu.MenuMetaFeature");
    Add<MenuHomeButtonHandler>("Menu.MenuHomeButtonHandler");
    Add<RemarksManager>("Remarks.RemarksManager");
    Add<RemarksFeature>("Remarks.RemarksFeature");
    Add<RemarkStateDataTranslator>("Remarks.RemarkStateDataTranslator");
    Add<RestrictionContainerData>("Restrictions.RestrictionContainerData");
    Add<RestrictionControllerList>("Restrictions.RestrictionControllerList");
    Add<RestrictionsFeature>("Restrictions.RestrictionsFeature");
    Add<RestrictionsUIMap>("Restrictions.RestrictionsUIMap");
    Add<RestrictionActionButton>("Restrictions.RestrictionActionButton");
    Add<RestrictionContainerDataModel>("Restrictions.RestrictionContainerDataModel");
    Add<TutorialUIMap>("Tutorial.TutorialUIMap");
    Add<TutorialFeature>("Tutorial.TutorialFeature");
}

// CrateOpenActivity is the only entry of this group with a base. The others are registered by name
// alone, so this function tells the registry of no other class under which their values could be
// read.
void AddEconomyTypes() {
    Add<RewardsManager>("Rewards.RewardsManager");
    Add<RewardsUIMap>("Rewards.RewardsUIMap");
    Add<RewardOpeningActivityItem>("Rewards.RewardOpeningActivityItem");
    Add<RewardListOpeningActivity>("Rewards.RewardListOpeningActivity");
    Add<RewardDataModel>("Rewards.RewardDataModel");
    Add<CurrencyRewardDataModel>("Rewards.CurrencyRewardDataModel");
    Add<CurrencyRewardDetailsModel>("Rewards.CurrencyRewardDetailsModel");
    Add<CollectableRewardModel>("Rewards.CollectableRewardModel");
    Add<RewardListOpeningActivityModel>("Rewards.RewardListOpeningActivityModel");
    Add<RewardOpeningActivityItemModel>("Rewards.RewardOpeningActivityItemModel");
    Add<RewardFeature>("Rewards.RewardFeature");
    Add<PriceSpendManager>("Prices.PriceSpendManager");
    Add<PriceLackManager>("Prices.PriceLackManager");
    Add<PricesFeature>("Prices.PricesFeature");
    Add<PurchaseButton>("Prices.PurchaseButton");
    Add<PriceDataModel>("Prices.PriceDataModel");
    Add<CurrencyPriceDataModel>("Prices.CurrencyPriceDataModel");
    Add<PriceDataPurchaseModel>("Prices.PriceDataPurchaseModel");
    Add<MultiPriceDataPurchaseModel>("Prices.MultiPriceDataPurchaseModel");
    Add<CurrencyInfo>("Currencies.CurrencyInfo");
    Add<CurrencyMap>("Currencies.CurrencyMap");
    Add<RootCurrencyController>("Currencies.RootCurrencyController");
    Add<CurrencyEntry>("Currencies.CurrencyEntry");
    Add<CurrenciesManager>("Currencies.CurrenciesManager");
    Add<CurrenciesPricesInitializer>("Currencies.CurrenciesPricesInitializer");
    Add<CurrenciesFeature>("Currencies.CurrenciesFeature");
    Add<DataTranslatorCurrencyInfoToEntry>("Currencies.DataTranslatorCurrencyInfoToEntry");
    Add<CurrencyEntryModel>("Currencies.CurrencyEntryModel");
    Add<FillableCurrencyEntryModel>("Currencies.FillableCurrencyEntryModel");
    Add<CurrencyInfoModel>("Currencies.CurrencyInfoModel");
    Add<CurrenciesManagerModel>("Currencies.CurrenciesManagerModel");
    Add<CounterEntry>("Counters.CounterEntry");
    Add<CountersManager>("Counters.CountersManager");
    Add<MetaCountersFeature>("Counters.MetaCountersFeature");
    Add<MailMessageData>("MailBox.MailMessageData");
    Add<MailBoxManager>("MailBox.MailBoxManager");
    Add<MailBoxFeature>("MailBox.MailBoxFeature");
    Add<SimulatorMailBoxApi>("MailBox.SimulatorMailBoxApi");
    Add<MailBoxManagerModel>("MailBox.MailBoxManagerModel");
    Add<MailMessageDataModel>("MailBox.MailMessageDataModel");
    Add<SubscriptionDailyRewardEntry>("Subscription.SubscriptionDailyRewardEntry");
    Add<SubscriptionDailyRewardManager>("Subscription.SubscriptionDailyRewardManager");
    Add<SubscriptionFeature>("Subscription.SubscriptionFeature");
    Add<SubscriptionDailyRewardManagerModel>("Subscription.SubscriptionDailyRewardManagerModel");
    Add<SubscriptionDailyRewardEntryModel>("Subscription.SubscriptionDailyRewardEntryModel");
    Add<CrateInfo>("Crates.CrateInfo");
    Add<CrateDescriptionData>("Crates.CrateDescriptionData");
    Add<CratesUIMap>("Crates.CratesUIMap");
    // The base lets a model that holds the activity reach it as an IChangeable and follow its
    // `changed` event. Without the Base call the line would still compile, but it would no longer
    // state that link.
    Add<CrateOpenActivity>("Crates.CrateOpenActivity").Base<foundation::IChangeable>();
    Add<CrateOpenActivityModel>("Crates.CrateOpenActivityModel");
    Add<CrateDescriptionDataModel>("Crates.CrateDescriptionDataModel");
    Add<CrateAnimationController>("Crates.CrateAnimationController");
    Add<CrateGUIView>("Crates.CrateGUIView");
    Add<CrateStageImage>("Crates.CrateStageImage");
    Add<CratesManager>("Crates.CratesManager");
    Add<CratesFeature>("Crates.CratesFeature");
    Add<NotificationChannelInfo>("Notifications.NotificationChannelInfo");
    // Registering NotificationInfo does not cover the more specific classes below it. An Add call
    // handles just the type in its brackets, so a new kind of notification needs a line of its
    // own.
    Add<NotificationInfo>("Notifications.NotificationInfo");
    Add<TestNotificationInfo>("Notifications.TestNotificationInfo");
    Add<EnergyNotificationInfo>("Notifications.EnergyNotificationInfo");
    Add<FreeCrateNotificationInfo>("Notifications.FreeCrateNotificationInfo");
    Add<ClaimFreeCrateNotificationInfo>("Notifications.ClaimFreeCrateNotificationInfo");
    Add<AdsManager>("Ads.AdsManager");
    Add<AdsPricesInitializer>("Ads.AdsPricesInitializer");
    Add<EditorAdsApi>("Ads.EditorAdsApi");
    Add<AdsProviderBase>("Ads.AdsProviderBase");
    Add<ProviderAdsApi>("Ads.ProviderAdsApi");
    Add<AdsFeature>("Ads.AdsFeature");
}

// LeagueDataItem and the IPlayerData chain are not added here, although other Ranks and Profile
// names are: AddChangeableItemTypes adds them, with their bases, earlier in RegisterTypes. Look in
// both functions before adding a type to either group.
void AddPlayerTypes() {
    Add<LeagueInfo>("Ranks.LeagueInfo");
    Add<UserRankData>("Ranks.UserRankData");
    Add<UserRankUIMap>("Ranks.UserRankUIMap");
    Add<RanksManager>("Ranks.RanksManager");
    Add<RanksFeature>("Ranks.RanksFeature");
    Add<RanksManagerModel>("Ranks.RanksManagerModel");
    Add<LeagueDataItemModel>("Ranks.LeagueDataItemModel");
    Add<UserRankDataModel>("Ranks.UserRankDataModel");
    Add<RankRelegationRewardDataModel>("Ranks.RankRelegationRewardDataModel");
    Add<PlayerLevelUIMap>("Level.PlayerLevelUIMap");
    Add<PlayerLevelManager>("Level.PlayerLevelManager");
    Add<PlayerLevelFeature>("Level.PlayerLevelFeature");
    Add<PlayerLevelManagerModel>("Level.PlayerLevelManagerModel");
    Add<LevelUpDataModel>("Level.LevelUpDataModel");
    Add<PlayerExpRewardDataModel>("Level.PlayerExpRewardDataModel");
    // An experience reward reaches its row's model through a value, which needs the class registered.
    Add<PlayerExpRewardData>("Level.PlayerExpRewardData").Base<server::IRewardData>();
    // The level-up screen's "item" reaches its model through a value.
    Add<LevelUpData>("Level.LevelUpData").Base<server::IData>();
    Add<ProfileUIMap>("Profile.ProfileUIMap");
    Add<ProfileManager>("Profile.ProfileManager");
    Add<ProfileFeature>("Profile.ProfileFeature");
    Add<ProfileManagerModel>("Profile.ProfileManagerModel");
    Add<UserBaseDataModel>("Profile.UserBaseDataModel");
    Add<UserModel>("Profile.UserModel");
    Add<PlayerDataModel>("Profile.PlayerDataModel");
    // The user records with their interfaces, so that a bound user reaches the models as any of them.
    Add<IUserBaseData>("Profile.IUserBaseData").Base<foundation::IChangeable>();
    // Only the direct base is named. IUserBaseData, added just above, already states IChangeable,
    // so the link runs from IUserData to IUserBaseData to IChangeable. Without the middle
    // registration this line would point at a class with no stated way on.
    Add<IUserData>("Profile.IUserData").Base<IUserBaseData>();
    // Completes the chain: a bound UserData can be read as IUserData, IUserBaseData or
    // IChangeable. Each step is stated once, on the class that makes it, so another user record
    // would need to name only IUserData.
    Add<UserData>("Profile.UserData").Base<IUserData>();
}

// The garage: bikes, parts inventory and rider suits.
void AddGarageTypes() {
    // The names added in this function fall into the groups Vehicles, Prices, Inventory,
    // Characters and Build, and Vehicles names turn up at the start and again further down. Search
    // for the class before adding one, so that it does not get a second line.
    Add<VehicleLogoInfo>("Vehicles.VehicleLogoInfo");
    Add<VehiclesUIMap>("Vehicles.VehiclesUIMap");
    Add<PlayerVehicleData>("Vehicles.PlayerVehicleData");
    Add<VehiclesManager>("Vehicles.VehiclesManager");
    Add<VehicleOverviewManager>("Vehicles.VehicleOverviewManager");
    Add<VehiclesFeature>("Vehicles.VehiclesFeature");
    Add<PlayerVehicleDataModel>("Vehicles.PlayerVehicleDataModel");
    Add<VehicleDataItemModel>("Vehicles.VehicleDataItemModel");
    Add<VehicleDataModel>("Vehicles.VehicleDataModel");
    Add<VehicleOverviewManagerModel>("Vehicles.VehicleOverviewManagerModel");
    Add<VehiclePartDataItemModel>("Vehicles.VehiclePartDataItemModel");
    Add<VehiclePartDataModel>("Vehicles.VehiclePartDataModel");
    Add<VehicleStatDataItemModel>("Vehicles.VehicleStatDataItemModel");
    Add<VehiclesManagerModel>("Vehicles.VehiclesManagerModel");
    // The upgrade price of a part, as the garage's price models receive it.
    Add<MultiPriceData>("Prices.MultiPriceData");
    // Data, entry and model are separate classes with separate lines, and their names differ
    // mostly in the ending. When copying a line, change both the class and the text, because
    // nothing compares them.
    Add<VehicleInventoryPartData>("Inventory.VehicleInventoryPartData");
    Add<VehicleInventoryPartStatData>("Inventory.VehicleInventoryPartStatData");
    Add<VehicleInventoryUIMap>("Inventory.VehicleInventoryUIMap");
    Add<VehiclesInventoryManager>("Inventory.VehiclesInventoryManager");
    Add<VehiclesInventoryFeature>("Inventory.VehiclesInventoryFeature");
    Add<VehicleInventoryPartMenuActivity>("Inventory.VehicleInventoryPartMenuActivity");
    Add<VehicleInventoryPartFuseActivity>("Inventory.VehicleInventoryPartFuseActivity");
    Add<VehicleInventoryRecycleActivity>("Inventory.VehicleInventoryRecycleActivity");
    // Added well before VehicleInventorySlotEntry and the other entries further down. The call
    // mentions no class but the model's own, so it does not name anything that would have to stand
    // above it.
    Add<VehiclesInventoryManagerModel>("Inventory.VehiclesInventoryManagerModel");
    Add<VehicleInventorySlotEntryModel>("Inventory.VehicleInventorySlotEntryModel");
    Add<VehicleInventoryPartEntryModel>("Inventory.VehicleInventoryPartEntryModel");
    Add<VehicleInventoryPartDataModel>("Inventory.VehicleInventoryPartDataModel");
    Add<VehicleInventoryPartStatDataModel>("Inventory.VehicleInventoryPartStatDataModel");
    Add<StatVehiclePartPerkEntryModel>("Inventory.StatVehiclePartPerkEntryModel");
    Add<VehicleInventoryStatEntryModel>("Inventory.VehicleInventoryStatEntryModel");
    Add<VehicleInventoryPartMenuActivityModel>("Inventory.VehicleInventoryPartMenuActivityModel");
    Add<VehicleInventoryPartFuseActivityModel>("Inventory.VehicleInventoryPartFuseActivityModel");
    Add<FuseSlotEntryModel>("Inventory.FuseSlotEntryModel");
    Add<FusePartEntryModel>("Inventory.FusePartEntryModel");
    Add<VehicleInventoryRecycleActivityModel>("Inventory.VehicleInventoryRecycleActivityModel");
    Add<RecyclePartEntryModel>("Inventory.RecyclePartEntryModel");
    Add<RecycleRarityEntryModel>("Inventory.RecycleRarityEntryModel");
    Add<FuseResultDataModel>("Inventory.FuseResultDataModel");
    Add<VehicleInventoryRewardDataModel>("Inventory.VehicleInventoryRewardDataModel");
    Add<VehiclePartUpgradeEffect>("Inventory.VehiclePartUpgradeEffect");
    Add<CharactersManager>("Characters.CharactersManager");
    Add<CharacterOverviewManager>("Characters.CharacterOverviewManager");
    Add<CharactersFeature>("Characters.CharactersFeature");
    Add<CharactersManagerModel>("Characters.CharactersManagerModel");
    Add<CharacterSuitDataItemModel>("Characters.CharacterSuitDataItemModel");
    Add<CharacterCostumeEntryModel>("Characters.CharacterCostumeEntryModel");
    Add<RandomCostumeProductEntryModel>("Characters.RandomCostumeProductEntryModel");
    Add<CharacterOverviewManagerModel>("Characters.CharacterOverviewManagerModel");
    // These entries state IChangeable, which is how a model gets from the bound value to its
    // `changed` event. An entry added by name alone would be registered, but not as something that
    // can be followed.
    Add<VehicleInventorySlotEntry>("Inventory.VehicleInventorySlotEntry").Base<foundation::IChangeable>();
    Add<VehicleInventoryPartEntry>("Inventory.VehicleInventoryPartEntry").Base<foundation::IChangeable>();
    Add<VehicleInventoryStatEntry>("Inventory.VehicleInventoryStatEntry").Base<foundation::IChangeable>();
    // Unlike the three entries above, this one is added without a base, so this line makes it
    // known only as itself.
    Add<VehicleInventorySlotEquipmentEntry>("Inventory.VehicleInventorySlotEquipmentEntry");
    // An interface is registered in the same way as a class: Add passes on the type and its name,
    // and the helper itself creates no object of that type.
    Add<IVehiclePartPerkEntry>("Inventory.IVehiclePartPerkEntry");
    Add<StatVehiclePartPerkEntry>("Inventory.StatVehiclePartPerkEntry").Base<foundation::IChangeable>();
    Add<FuseSlotEntry>("Inventory.FuseSlotEntry").Base<foundation::IChangeable>();
    Add<FusePartEntry>("Inventory.FusePartEntry").Base<foundation::IChangeable>();
    Add<RecyclePartEntry>("Inventory.RecyclePartEntry").Base<foundation::IChangeable>();
    Add<RecycleRarityEntry>("Inventory.RecycleRarityEntry").Base<foundation::IChangeable>();
    Add<FuseResultData>("Inventory.FuseResultData");
    // Takes the same base as PlayerExpRewardData in AddPlayerTypes, so a value that holds it can
    // also be read as a server::IRewardData.
    Add<VehicleInventoryRewardData>("Inventory.VehicleInventoryRewardData").Base<server::IRewardData>();
    Add<InventoryRarityData>("Inventory.InventoryRarityData");
    // The data items take the same base as the entries above, so a model that follows `changed`
    // can treat a VehicleDataItem and a VehicleInventorySlotEntry alike.
    Add<VehicleDataItem>("Vehicles.VehicleDataItem").Base<foundation::IChangeable>();
    Add<VehiclePartDataItem>("Vehicles.VehiclePartDataItem").Base<foundation::IChangeable>();
    Add<VehicleStatDataItem>("Vehicles.VehicleStatDataItem").Base<foundation::IChangeable>();
    Add<CharacterSuitDataItem>("Characters.CharacterSuitDataItem").Base<foundation::IChangeable>();
    Add<CharacterCostumeEntry>("Characters.CharacterCostumeEntry").Base<foundation::IChangeable>();
    Add<RandomCostumeProductData>("Characters.RandomCostumeProductData");
    // Bike and rider records as the garage's bindings hand them on.
    engine::Types().Add<vehicles::VehicleData>("MV8K.Vehicles.VehicleData", "MV8K.Vehicles");
    // These calls go straight to engine::Types(), because the local Add would put "MV8K.Meta."
    // before the name and file the type under that module. With both texts written out, the class
    // becomes "MV8K.Vehicles.VehiclePartData" in module "MV8K.Vehicles".
    engine::Types().Add<vehicles::VehiclePartData>("MV8K.Vehicles.VehiclePartData", "MV8K.Vehicles");
    // Filed under MV8K.Vehicles too, in line with its C++ namespace, and not under the
    // "Characters" group that the meta classes use.
    engine::Types().Add<vehicles::CharacterData>("MV8K.Vehicles.CharacterData", "MV8K.Vehicles");
    Add<CharacterPreviewRenderScene>("Characters.CharacterPreviewRenderScene");
    Add<CharacterPreviewRenderer>("Characters.CharacterPreviewRenderer");
    Add<DataTranslatorCharacterPreviewIcon>("Characters.DataTranslatorCharacterPreviewIcon");
    Add<CharacterDataGUIView>("Characters.CharacterDataGUIView");
    Add<BuildManager>("Build.BuildManager");
    Add<BuildUIMap>("Build.BuildUIMap");
    Add<ForceUpdateManager>("Build.ForceUpdateManager");
    Add<BuildManagerModel>("Build.BuildManagerModel");
    Add<BuildFeature>("Build.BuildFeature");
    // The Simulator classes are added with no condition around them, so they enter the registry
    // whenever this function runs, whether or not anything goes on to use them.
    Add<SimulatorVehiclesApi>("Vehicles.SimulatorVehiclesApi");
    Add<SimulatorVehicleInventoryApi>("Inventory.SimulatorVehicleInventoryApi");
    Add<SimulatorCharactersApi>("Characters.SimulatorCharactersApi");
    Add<SimulatorBuildApi>("Build.SimulatorBuildApi");
}

// The outside sign-in platforms.
void AddSocialTypes() {
    // The interface has its own line because each Add call names just one type; adding
    // SocialManager below says nothing about it.
    Add<ISocialPlatformManager>("Social.ISocialPlatformManager");
    Add<SocialManager>("Social.SocialManager");
    Add<SocialManagerFeature>("Social.SocialManagerFeature");
    Add<SocialManagerAppInit>("Social.SocialManagerAppInit");
    Add<DataSourceSocialPlatformFromCode>("Social.DataSourceSocialPlatformFromCode");
    Add<SocialPlatformManagerModel>("Social.SocialPlatformManagerModel");
}

// The shop and the currency lack screens.
void AddShopTypes() {
    // No line from here down to CurrencyLackResolveActivity states a base. The types that do are
    // gathered at the end of the function, where a base stands above the classes that name it.
    Add<ShopCategoryInfo>("Shop.ShopCategoryInfo");
    Add<ShopUIMap>("Shop.ShopUIMap");
    Add<ShopCategoryMap>("Shop.ShopCategoryMap");
    Add<ServerShopApi>("Shop.ServerShopApi");
    Add<ShopManager>("Shop.ShopManager");
    Add<ShopCurrencyManager>("Shop.ShopCurrencyManager");
    Add<ShopFeature>("Shop.ShopFeature");
    Add<SimulatorShopApi>("Shop.SimulatorShopApi");
    Add<ShopScrollerController>("Shop.ShopScrollerController");
    Add<ShowShopCategory>("Shop.ShowShopCategory");
    Add<ShopManagerModel>("Shop.ShopManagerModel");
    Add<ShopCategoryEntryModel>("Shop.ShopCategoryEntryModel");
    Add<GameShopItemDataModel>("Shop.GameShopItemDataModel");
    Add<CurrencyShopItemDataModel>("Shop.CurrencyShopItemDataModel");
    Add<CrateShopItemDataModel>("Shop.CrateShopItemDataModel");
    Add<ShopProductCooldownItemModel>("Shop.ShopProductCooldownItemModel");
    Add<SpecialOfferProductDataItemModel>("Shop.SpecialOfferProductDataItemModel");
    Add<RemoteOfferDescriptionDataModel>("Shop.RemoteOfferDescriptionDataModel");
    Add<CurrencyLackResolveActivityModel>("Shop.CurrencyLackResolveActivityModel");
    Add<CurrencyLackResolveActivity>("Shop.CurrencyLackResolveActivity");
    // States IChangeable alone; the product classes below can be read as IShopProduct as well,
    // through ShopProductDataItemBase.
    Add<ShopCategoryEntry>("Shop.ShopCategoryEntry").Base<foundation::IChangeable>();
    // The products reach their tiles' models through values, as any of their bases.
    Add<IShopProduct>("Shop.IShopProduct");
    // Two chained Base calls give two separate ways to read a product: as an IChangeable, to
    // follow its event, and as the IShopProduct registered just above. Removing either one would
    // cut that way for the product classes below too, since they name only this class.
    Add<ShopProductDataItemBase>("Shop.ShopProductDataItemBase").Base<foundation::IChangeable>().Base<IShopProduct>();
    // Names ShopProductDataItemBase and gets the rest through it: a model that wants an
    // IShopProduct goes from CurrencyShopProductDataItem to ShopProductDataItemBase to
    // IShopProduct. Another kind of product needs the same line with its own class and name.
    Add<CurrencyShopProductDataItem>("Shop.CurrencyShopProductDataItem").Base<ShopProductDataItemBase>();
    Add<SpecialOfferProductDataItem>("Shop.SpecialOfferProductDataItem").Base<ShopProductDataItemBase>();
    Add<CrateShopProductDataItem>("Shop.CrateShopProductDataItem").Base<ShopProductDataItemBase>();
    Add<RemoteOfferDescriptionData>("Shop.RemoteOfferDescriptionData");
}

// Items that view models follow by their `changed` event, which the models reach through these bases.
void AddChangeableItemTypes() {
    // The base is stated on the interface, so a reward class can get to IChangeable by naming only
    // ICollectableReward as its own base.
    Add<ICollectableReward>("Rewards.ICollectableReward").Base<foundation::IChangeable>();
    // Its model, LeagueDataItemModel, is added later by AddPlayerTypes and derives from
    // forms::ItemModelIChangeable. The base given here is what lets that model reach the item's
    // `changed` event.
    Add<LeagueDataItem>("Ranks.LeagueDataItem").Base<foundation::IChangeable>();
    Add<IPlayerBaseData>("Profile.IPlayerBaseData").Base<foundation::IChangeable>();
    Add<IPlayerData>("Profile.IPlayerData").Base<IPlayerBaseData>();
    // The same ladder as for UserData: PlayerData, IPlayerData, IPlayerBaseData, IChangeable, with
    // each class naming just the next one. Removing a line in the middle would break the way to
    // `changed` for those before it.
    Add<PlayerData>("Profile.PlayerData").Base<IPlayerData>();
}
}  // namespace

// Keeps no note of having run: a second call would hand the registry each of these types again.
void RegisterTypes() {
    // Runs ahead of the other groups, so the items and interfaces with an IChangeable base are in
    // the registry before any model in this file is added. A new type that names one of them as
    // its base can then go into any later group.
    AddChangeableItemTypes();
    AddCoreTypes();
    AddEconomyTypes();
    AddPlayerTypes();
    AddGarageTypes();
    AddShopTypes();
    AddSocialTypes();
    // The data checks follow once the type groups above have all been added, so they start with
    // those types already in the registry. Put a new type group above this line to keep that
    // order.
    AddServerDataCheck();
    AddGarageDataCheck();
    AddTutorialDataCheck();
    AddQuickRaceDataCheck();
    AddCrateDataCheck();
    AddPreviewContentCheck();
}

void ResetState() {
    // Resets the screens only. The types added by RegisterTypes are not taken back here, so this
    // is not its reverse.
    CommonScreens::Reset();
}

}  // namespace mv8k::meta
