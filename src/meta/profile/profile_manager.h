/*
 * Declares the local player's profile: the manager that holds the data, the API that loads it and
 * sends commands, and the feature that installs both. The manager depends only on IProfileApi, and
 * ServerProfileApi is the implementation that talks to the server. Reloads go from the manager to
 * the API and back through the manager's setters, so the manager stays the one owner of the data.
 */
#pragma once

#include <memory>
#include <string>

#include "app/components/app_component.h"
#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "app/features/asset_feature.h"
#include "engine/core/event.h"
#include "meta/core/game_api.h"
#include "meta/core/ui_map_utils.h"
#include "meta/profile/user_data.h"
#include "server/data/buckets/data_observer.h"
#include "server/data/types/runtime_meta_settings.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

class CharactersManager;
// Needed ahead of its definition because IProfileApi names it as a template argument.
class ProfileManager;
class RanksManager;
class PlayerLevelManager;
class VehiclesInventoryManager;

// Adds the player's commands to the translator that fills the manager. Each job yields whether its
// request succeeded, not the new data.
class IProfileApi : public IGameApi, public server::IDataObserverTranslator<ProfileManager> {
public:
    // "ChangeAvatar": the server picks the avatar.
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> ChangeAvatar() = 0;
    // Another player's data: no command provides it, so it fails.
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> GetPlayerData() = 0;
    // "UserChangeName".
    virtual std::shared_ptr<foundation::IAsyncJob<bool>> ChangeName(const std::string& name) = 0;
};

// The commands go to the key of the player's "User" item.
class ServerProfileApi : public server::ObserverServerApiBase<ProfileManager>, public IProfileApi {
public:
    // Nothing to clear: the API keeps no player data and reads the bucket each time.
    void Clear() override {}
    // Answers the interface's Reload with the one inherited from the observer base.
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input,
                                                        ProfileManager& manager) override {
        return ObserverServerApiBase::Reload(input, manager);
    }
    void ReloadFromBucket(ProfileManager& manager) override;
    std::shared_ptr<foundation::IAsyncJob<bool>> ChangeAvatar() override;
    std::shared_ptr<foundation::IAsyncJob<bool>> GetPlayerData() override;
    std::shared_ptr<foundation::IAsyncJob<bool>> ChangeName(const std::string& name) override;

private:
    // Empty when there is no "User" item; the commands test for that before building a request.
    std::string UserKey() const;
};

class ProfileUIMap : public app::DBItem {
public:
    // The screen that ProfileManager::ShowProfile opens.
    app::DBItemReference _userInfoScreenReference;
    static void Describe(engine::TypeBuilder<ProfileUIMap>& type);
};

namespace ProfileTextMap {
// A text key, localized before it is shown in the toast.
inline constexpr const char* PROFILE_ID_COPIED = "ProfileIdCopied";
}  // namespace ProfileTextMap

// The local player as shown (from the "User" item, the rank and the level) and as raced.
class ProfileManager : public app::AppComponent, public server::IDataObserver {
public:
    ProfileManager();

    // Returns the same object on every call, so callers may keep it and watch it for changes.
    std::shared_ptr<IUserData> userData() const { return _userData; }
    std::shared_ptr<IPlayerBaseData> playerData() const { return _playerData; }

    void ChangeAvatar();
    // Only sends the request; the shown name is not touched until the item is reloaded.
    void ChangeName(const std::string& name);
    // Only the local player's profile opens; another player's data cannot be had.
    void ShowProfile(const std::shared_ptr<IUserBaseData>& user);
    // Takes over id, name, avatar and country; level and rank in `user` are ignored.
    void SetUserData(const UserData& user);
    void SetRank(const UserRankData& rank);

    void Clear() override;
    std::shared_ptr<foundation::IAsyncJob<bool>> Reload(const server::DataObserverInput& input) override;

    static void Describe(engine::TypeBuilder<ProfileManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    // Required, unlike the four managers below, which may be null.
    std::shared_ptr<IProfileApi> _profileApi;
    std::shared_ptr<RanksManager> _ranksManager;
    std::shared_ptr<VehiclesInventoryManager> _vehiclesInventoryManager;
    std::shared_ptr<CharactersManager> _charactersManager;
    std::shared_ptr<PlayerLevelManager> _playerLevelManager;
    // Never replaced after construction, only written into.
    std::shared_ptr<UserData> _userData;
    std::shared_ptr<PlayerData> _playerData;
    // Holds handlers that capture `this`; cleared in OnDeconstruct before the managers are
    // dropped.
    engine::Subscriptions _subscriptions;
};

// Installs the API and the manager, and registers the "User" item type they read.
class ProfileFeature : public app::AssetFeature, public server::IRuntimeMetaSettingsProvider {
public:
    void SetupRuntimeMeta(server::RuntimeMetaSettings& settings) override;
    static void Describe(engine::TypeBuilder<ProfileFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::meta
