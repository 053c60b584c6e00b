/*
 * Keeps the local player's data current and sends the player's profile commands. The data arrives
 * by two paths: a reload reads the "User" item and ends in SetUserData, while rank, vehicle,
 * character and level come from change subscriptions on sibling components. The name and avatar
 * commands only log their result; the shown values change when the item is next read.
 * ProfileFeature puts the API and the manager on one node, where the manager looks its partners
 * up.
 */
#include "meta/profile/profile_manager.h"

#include "app/db/db_list.h"
#include "app/db/db_reference_fields.h"
#include "app/features/app_node.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "forms/manager/gui_form_manager_utils.h"
#include "forms/model/gui_form_arg_array.h"
#include "forms/screens/ui_map_fields.h"
#include "foundation/jobs/async_job_utils.h"
#include "meta/core/app_data_bucket_map.h"
#include "meta/costumes/characters_manager.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/level/player_level.h"
#include "meta/ranks/ranks_manager.h"
#include "meta/vehicles/request_jobs.h"
#include "server/actions/feature_items.h"
#include "server/data/commands/runtime_meta_utils.h"
#include "server/requests/modern_request_builder.h"
#include "vehicles/data/character_data.h"
#include "vehicles/data/vehicle_data.h"

namespace mv8k::meta {

// Carries over only the four fields the item holds. Level and rank are left alone because they
// reach the manager through its subscriptions.
void ServerProfileApi::ReloadFromBucket(ProfileManager& manager) {
    auto bucket = AppDataBucketMap::metaBucket();
    auto item = bucket ? bucket->GetSingletonItem<UserDataItem>() : nullptr;
    // Without a bucket or an item the manager keeps what it showed before.
    if (!item) return;
    UserData user;
    user.userId = item->userId;
    user.userName = item->name;
    user.avatar = item->avatar;
    user.country = item->countryCode;
    manager.SetUserData(user);
}

// Read afresh for each command, so the key always belongs to the item now in the bucket; empty
// means there is no item.
std::string ServerProfileApi::UserKey() const {
    auto bucket = AppDataBucketMap::metaBucket();
    auto item = bucket ? bucket->GetSingletonItem<UserDataItem>() : nullptr;
    return item ? item->id() : std::string();
}

namespace {

// Without a "User" item there is nothing to send the command to.
std::shared_ptr<foundation::IAsyncJob<bool>> NoUser() {
    engine::Log::Warning("The player has no \"User\" item");
    // A job that yields false lets callers start and handle this case just like a real request.
    return foundation::AsyncJobUtils::JobFromAction<bool>([] { return false; });
}

}  // namespace

std::shared_ptr<foundation::IAsyncJob<bool>> ServerProfileApi::ChangeAvatar() {
    const std::string key = UserKey();
    if (key.empty()) return NoUser();
    return RequestJobs::Command(key, "changeIcon", "ChangeAvatar");
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerProfileApi::GetPlayerData() {
    // The error goes to the log as soon as this is called, before the returned job is started.
    engine::Log::Error("Other players' data is not available");
    return foundation::AsyncJobUtils::JobFromAction<bool>([] { return false; });
}

std::shared_ptr<foundation::IAsyncJob<bool>> ServerProfileApi::ChangeName(const std::string& name) {
    const std::string key = UserKey();
    if (key.empty()) return NoUser();
    // The name is sent as given, with no check of length or content on this side; the job's bool
    // is what ChangeName of the manager logs.
    return server::ModernRequestBuilder::Create()
        ->SetCommand(key, "changeName")
        .SetRequestName("UserChangeName")
        .AddDefaultInput()
        .AddInputValue("name", foundation::JsonValue(name))
        .CreateRequestJobBool();
}

// Both objects are made here and later only written into, so a pointer handed out by userData() or
// playerData() stays current for the manager's whole life.
ProfileManager::ProfileManager()
    : _userData(std::make_shared<UserData>()), _playerData(std::make_shared<PlayerData>()) {}

void ProfileManager::OnConstruct() {
    auto self = node();
    // The API is used later without a null check, so it must already be on the node at this point.
    // The other four components are optional, and each is tested before use.
    _profileApi = self->GetComponent<IProfileApi>();
    _ranksManager = self->GetComponent<RanksManager>();
    _vehiclesInventoryManager = self->GetComponent<VehiclesInventoryManager>();
    _charactersManager = self->GetComponent<CharactersManager>();
    _playerLevelManager = self->GetComponent<PlayerLevelManager>();
    // The handlers capture a raw `this` and read the managers through the members, so they must
    // not outlive either; OnDeconstruct sees to that.
    if (_ranksManager)
        _subscriptions += _ranksManager->userRank()->changed.Subscribe([this] { SetRank(*_ranksManager->userRank()); });
    if (_vehiclesInventoryManager)
        _subscriptions += _vehiclesInventoryManager->changed.Subscribe(
            [this] { _playerData->vehicle = _vehiclesInventoryManager->vehicleData(); });
    if (_charactersManager)
        _subscriptions += _charactersManager->changed.Subscribe(
            [this] { _playerData->character = _charactersManager->characterData(); });
    if (_playerLevelManager)
        _subscriptions += _playerLevelManager->changed.Subscribe(
            [this] { _userData->userLevel = _playerLevelManager->currentLevel; });
}

void ProfileManager::OnDeconstruct() {
    // Subscriptions go first: a handler that ran after the pointers below were reset would
    // dereference null.
    _subscriptions.Clear();
    _ranksManager = nullptr;
    _vehiclesInventoryManager = nullptr;
    _charactersManager = nullptr;
    _playerLevelManager = nullptr;
    _profileApi = nullptr;
}

// The request's queue job is held by nothing but its handler until it completes.
void ProfileManager::ChangeAvatar() {
    // The handler captures nothing, so a result that arrives after the manager is gone does no
    // harm.
    RequestJobs::StartAndDispose(_profileApi->ChangeAvatar(), [](bool success) {
        engine::Log::Info("User avatar change request result: {0}", success);
    });
}

void ProfileManager::ChangeName(const std::string& name) {
    RequestJobs::StartAndDispose(_profileApi->ChangeName(name), [](bool success) {
        engine::Log::Info("User name change request result: {0}", success);
    });
}

void ProfileManager::ShowProfile(const std::shared_ptr<IUserBaseData>& user) {
    if (!user) return;
    // Players are told apart by id, not by pointer, so a different object with the local player's
    // id still opens the local profile.
    if (user->id() != _userData->id()) {
        RequestJobs::StartAndDispose(_profileApi->GetPlayerData(), nullptr);
        return;
    }
    // A separate object is filled from the managers at the moment of opening, so the form gets the
    // current vehicle and character even if no change event has come yet. Either stays null when
    // its manager is missing.
    auto player = std::make_shared<PlayerData>();
    if (_vehiclesInventoryManager) player->vehicle = _vehiclesInventoryManager->vehicleData();
    if (_charactersManager) player->character = _charactersManager->characterData();
    auto args = std::make_shared<forms::GUIFormArgArray>();
    // The form receives the manager's own user object, not a copy, so later updates reach it too.
    args->Add("user", engine::Value(std::static_pointer_cast<IUserData>(_userData)));
    args->Add("vehicleData", engine::Value(player->vehicle));
    args->Add("characterData", engine::Value(player->character));
    forms::GUIFormManagerUtils::SimpleOpen(UIMapUtils::Screen(&ProfileUIMap::_userInfoScreenReference), false, args);
}

// Copies into the existing object instead of replacing it, which keeps pointers held elsewhere
// valid. The change is raised once, after all four fields are set, so listeners never see a new id
// beside an old name.
void ProfileManager::SetUserData(const UserData& user) {
    _userData->userId = user.userId;
    _userData->userName = user.userName;
    _userData->avatar = user.avatar;
    _userData->country = user.country;
    _userData->MarkAsChanged();
}

// Writes into the rank object the user data already owns, then raises the change on the rank
// itself, for those who listen to it alone.
void ProfileManager::SetRank(const UserRankData& rank) {
    RankUtils::Copy(rank, *_userData->userRank);
    _userData->userRank->MarkAsChanged();
}

// Empties the strings in place; the user object itself stays the same for its holders.
void ProfileManager::Clear() {
    _userData->userId.clear();
    _userData->userName.clear();
    _userData->avatar.clear();
}

// The manager passes itself as the target, and the API writes the result back through SetUserData.
std::shared_ptr<foundation::IAsyncJob<bool>> ProfileManager::Reload(const server::DataObserverInput& input) {
    return _profileApi->Reload(input, *this);
}

void ProfileManager::Describe(engine::TypeBuilder<ProfileManager>& type) {
    type.Base<app::AppComponent>()
        .Property("userData", &ProfileManager::userData)
        .Property("playerData", &ProfileManager::playerData);
}

void ProfileUIMap::Describe(engine::TypeBuilder<ProfileUIMap>& type) {
    type.Base<app::DBItem>();
    forms::UIMapUtils::ScreenReference(type, "_userInfoScreenReference", &ProfileUIMap::_userInfoScreenReference);
}

void ProfileFeature::OnConstruct() {
    server::RuntimeMetaUtils::ApplyRuntimeMetaSettings(*this);
    // The API is added before the manager because the manager's OnConstruct looks it up on the
    // node.
    AddComponent(std::make_shared<ServerProfileApi>());
    AddComponent(std::make_shared<ProfileManager>());
}

void ProfileFeature::SetupRuntimeMeta(server::RuntimeMetaSettings& settings) {
    // Ties items of type "User" to their serializer; ReloadFromBucket and UserKey rely on finding
    // such an item in the meta bucket.
    server::FeatureItems().Item<UserDataItemSerializer>("User").SetupRuntimeMeta(settings);
}

void ProfileFeature::Describe(engine::TypeBuilder<ProfileFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::meta
