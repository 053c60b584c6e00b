/*
 * Declares the models that put the profile, a user and a raced player before bound views.
 * ProfileManagerModel works on the manager and also offers its actions, while the others read a
 * single data object. UserModel extends UserBaseDataModel with rank and league for users that
 * carry them.
 */
#pragma once

#include <memory>
#include <string>

#include "app/db/country_info.h"
#include "forms/binding/item_model_subscriber.h"
#include "meta/profile/profile_manager.h"
#include "vehicles/data/character_data.h"
#include "vehicles/data/vehicle_data.h"

namespace mv8k::meta {

class ProfileManagerModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<ProfileManager> manager() const { return GetItem<ProfileManager>(); }
    // Null when no manager is bound, as is playerData().
    std::shared_ptr<IUserData> user() const;
    std::shared_ptr<IPlayerBaseData> playerData() const;
    // Puts the local player's id on the clipboard and says so in a toast.
    void CopyProfileId();
    // This and the two actions below do nothing when no manager is bound.
    void ChangeAvatar();
    void ChangeName(std::string name);
    void ShowProfile();

    static void Describe(engine::TypeBuilder<ProfileManagerModel>& type);
};

// Also redraws when the profile changes, so that isLocalUser follows it.
class UserBaseDataModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<IUserBaseData> userBaseData() const { return GetItem<IUserBaseData>(); }
    std::string userId() const;
    std::string userName() const;
    std::string avatarUrl() const;
    std::shared_ptr<app::CountryInfo> countryInfo() const;
    int32_t level() const;
    // Worked out on each read, so it needs the profile subscription to prompt a new read.
    bool isLocalUser() const;
    void OpenUserProfile();

    static void Describe(engine::TypeBuilder<UserBaseDataModel>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Live only between OnEnabled and OnDisabled.
    engine::Subscription _profileSubscription;
};

class UserModel : public UserBaseDataModel {
public:
    // Null for a bound user that has only the base data; rankData and leagueInfo then give null
    // too.
    std::shared_ptr<IUserData> user() const { return std::dynamic_pointer_cast<IUserData>(GetItem<IUserBaseData>()); }
    std::shared_ptr<UserRankData> rankData() const;
    std::shared_ptr<LeagueInfo> leagueInfo() const;

    static void Describe(engine::TypeBuilder<UserModel>& type);
};

// Character, suit and vehicle of the bound PlayerData.
class PlayerDataModel : public forms::ItemModelIChangeable {
public:
    // The bound PlayerData itself, not a ProfileManager.
    std::shared_ptr<PlayerData> manager() const { return GetItem<PlayerData>(); }
    std::shared_ptr<vehicles::CharacterData> characterData() const;
    std::shared_ptr<PlayerVehicleData> vehicleData() const;
    std::shared_ptr<vehicles::CharacterSuitInfo> suitInfo() const;

    static void Describe(engine::TypeBuilder<PlayerDataModel>& type);
};

}  // namespace mv8k::meta
