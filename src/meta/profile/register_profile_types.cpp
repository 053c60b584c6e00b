/*
 * Registers the profile's interfaces, records, manager, feature and models under "Profile." names.
 * The data types are also linked to their bases: PlayerData leads through IPlayerData and
 * IPlayerBaseData to IChangeable, and UserData follows a matching chain of its own.
 */
#include "foundation/change/changeable.h"
#include "meta/profile/profile_manager.h"
#include "meta/profile/profile_models.h"
#include "meta/profile/user_data.h"
#include "meta/register_feature_types.h"

namespace mv8k::meta {

void RegisterProfileTypes() {
    using namespace registration;
    Add<IPlayerBaseData>("Profile.IPlayerBaseData").Base<foundation::IChangeable>();
    Add<IPlayerData>("Profile.IPlayerData").Base<IPlayerBaseData>();
    Add<PlayerData>("Profile.PlayerData").Base<IPlayerData>();
    Add<ProfileUIMap>("Profile.ProfileUIMap");
    Add<ProfileManager>("Profile.ProfileManager");
    Add<ProfileFeature>("Profile.ProfileFeature");
    Add<ProfileManagerModel>("Profile.ProfileManagerModel");
    Add<UserBaseDataModel>("Profile.UserBaseDataModel");
    Add<UserModel>("Profile.UserModel");
    Add<PlayerDataModel>("Profile.PlayerDataModel");
    // The user records with their interfaces, so that a bound user reaches the models as any of them.
    Add<IUserBaseData>("Profile.IUserBaseData").Base<foundation::IChangeable>();
    Add<IUserData>("Profile.IUserData").Base<IUserBaseData>();
    // UserData also derives from server::IData, but only the interface chain is declared here.
    Add<UserData>("Profile.UserData").Base<IUserData>();
}

}  // namespace mv8k::meta
