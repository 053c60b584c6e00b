/*
 * Gives bound views read access to the profile and forwards their actions to ProfileManager. The
 * getters store nothing: each takes the bound item anew and falls back to null, an empty string or
 * 0 when it is absent, so a view can be drawn before its data arrives. Updates work by marking the
 * model as changed, after which the views read the getters again. The Describe methods list the
 * names under which bindings reach these members.
 */
#include "meta/profile/profile_models.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_text_utils.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/os/system.h"
#include "meta/actions/common_screens.h"
#include "vehicles/data/character_data.h"
#include "vehicles/data/vehicle_data.h"

namespace mv8k::meta {

std::shared_ptr<IUserData> ProfileManagerModel::user() const {
    auto profile = GetItem<ProfileManager>();
    return profile ? profile->userData() : nullptr;
}

std::shared_ptr<IPlayerBaseData> ProfileManagerModel::playerData() const {
    auto profile = GetItem<ProfileManager>();
    return profile ? profile->playerData() : nullptr;
}

// With no profile bound it leaves both the clipboard and the screen alone, so the toast appears
// only after a copy was made.
void ProfileManagerModel::CopyProfileId() {
    auto profile = GetItem<ProfileManager>();
    if (!profile) return;
    engine::System::SetClipboardText(profile->userData()->id());
    CommonScreens::ShowShortMessageToast(app::DBTextUtils::Localize(ProfileTextMap::PROFILE_ID_COPIED));
}

void ProfileManagerModel::ChangeAvatar() {
    if (auto profile = GetItem<ProfileManager>()) profile->ChangeAvatar();
}

void ProfileManagerModel::ChangeName(std::string name) {
    if (auto profile = GetItem<ProfileManager>()) profile->ChangeName(name);
}

// Passes the manager its own user data, so the id comparison there matches and the local profile
// opens.
void ProfileManagerModel::ShowProfile() {
    if (auto profile = GetItem<ProfileManager>()) profile->ShowProfile(profile->userData());
}

std::string UserBaseDataModel::userId() const {
    auto user = GetItem<IUserBaseData>();
    return user ? user->id() : std::string();
}
std::string UserBaseDataModel::userName() const {
    auto user = GetItem<IUserBaseData>();
    return user ? user->name() : std::string();
}
std::string UserBaseDataModel::avatarUrl() const {
    auto user = GetItem<IUserBaseData>();
    return user ? user->avatarUrl() : std::string();
}
// Without a user an empty code is passed on, which leaves the choice of country to
// GetCountryOrDefault.
std::shared_ptr<app::CountryInfo> UserBaseDataModel::countryInfo() const {
    auto user = GetItem<IUserBaseData>();
    return app::CountryInfo::GetCountryOrDefault(user ? user->countryCode() : std::string());
}
int32_t UserBaseDataModel::level() const {
    auto user = GetItem<IUserBaseData>();
    return user ? user->level() : 0;
}
bool UserBaseDataModel::isLocalUser() const {
    // The temporary shared pointer lives until the call returns, so the raw pointer stays valid
    // during it; it is null when no user is bound.
    return UserUtils::IsLocalUser(GetItem<IUserBaseData>().get());
}
void UserBaseDataModel::OpenUserProfile() {
    engine::Log::Info("Open user {0} profile", userId());
}

// The bound item may be any user, so the local profile is taken from the registry instead. Its
// change matters even when the item itself is unchanged, because it can alter the answer of
// isLocalUser. Without a registered manager the model works on, just without these redraws.
void UserBaseDataModel::OnEnabled() {
    ItemModelIChangeable::OnEnabled();
    if (auto profile = app::AppComponentRegistry::Get<ProfileManager>())
        _profileSubscription = profile->changed.Subscribe([this] { MarkAsChanged(); });
}

// Undoes OnEnabled in reverse order. The handler captures a raw `this`, so ending the subscription
// here keeps a disabled model from being marked by profile changes.
void UserBaseDataModel::OnDisabled() {
    _profileSubscription.End();
    ItemModelIChangeable::OnDisabled();
}

// Null both when nothing is bound and when the bound user offers only the base data, since user()
// is a cast that can fail.
std::shared_ptr<UserRankData> UserModel::rankData() const {
    auto data = user();
    return data ? data->rankData() : nullptr;
}

// Each link may be missing: no user gives no rank, and no rank gives no league, so a view must
// expect null here.
std::shared_ptr<LeagueInfo> UserModel::leagueInfo() const {
    auto rank = rankData();
    return rank ? rank->leagueInfo : nullptr;
}

// Reads the concrete PlayerData, as the interface alone is not what this model works on; another
// kind of item gives null.
std::shared_ptr<vehicles::CharacterData> PlayerDataModel::characterData() const {
    auto player = GetItem<PlayerData>();
    return player ? player->character : nullptr;
}
std::shared_ptr<PlayerVehicleData> PlayerDataModel::vehicleData() const {
    auto player = GetItem<PlayerData>();
    return player ? player->vehicle : nullptr;
}
// Goes through characterData(), so a missing player and a missing character both end in null.
std::shared_ptr<vehicles::CharacterSuitInfo> PlayerDataModel::suitInfo() const {
    auto character = characterData();
    return character ? character->suitInfo : nullptr;
}

// The strings are the names bindings use; renaming a C++ member does not change them, but changing
// a string breaks the bindings that use it.
void ProfileManagerModel::Describe(engine::TypeBuilder<ProfileManagerModel>& type) {
    using T = ProfileManagerModel;
    type.Base<binding::ItemModel>()
        .Property("manager", &T::manager)
        .Property("user", &T::user)
        .Property("playerData", &T::playerData)
        .Method("CopyProfileId", &T::CopyProfileId)
        .Method("ChangeAvatar", &T::ChangeAvatar)
        .Method("ChangeName", &T::ChangeName)
        .Method("ShowProfile", &T::ShowProfile);
}

void UserBaseDataModel::Describe(engine::TypeBuilder<UserBaseDataModel>& type) {
    using T = UserBaseDataModel;
    type.Base<binding::ItemModel>()
        .Property("userBaseData", &T::userBaseData)
        .Property("userId", &T::userId)
        .Property("userName", &T::userName)
        .Property("avatarUrl", &T::avatarUrl)
        .Property("countryInfo", &T::countryInfo)
        .Property("level", &T::level)
        .Property("isLocalUser", &T::isLocalUser)
        .Method("OpenUserProfile", &T::OpenUserProfile);
}

void UserModel::Describe(engine::TypeBuilder<UserModel>& type) {
    // Building on UserBaseDataModel's description keeps userId, userName and the rest available
    // next to the three properties added here.
    type.Base<UserBaseDataModel>()
        .Property("user", &UserModel::user)
        .Property("rankData", &UserModel::rankData)
        .Property("leagueInfo", &UserModel::leagueInfo);
}

void PlayerDataModel::Describe(engine::TypeBuilder<PlayerDataModel>& type) {
    type.Base<forms::ItemModelIChangeable>()
        .Property("manager", &PlayerDataModel::manager)
        .Property("characterData", &PlayerDataModel::characterData)
        .Property("vehicleData", &PlayerDataModel::vehicleData)
        .Property("suitInfo", &PlayerDataModel::suitInfo);
}

}  // namespace mv8k::meta
