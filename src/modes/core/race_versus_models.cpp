/*
 * Flattens the versus and finish data into properties that a view can bind to. Each getter fetches
 * the model's current item and reads one member through ModelRead::Get, so the models hold no copy
 * of their own that could go stale. The Describe methods then publish these getters under string
 * names.
 */
#include "modes/core/race_versus_models.h"

#include "engine/core/type_builder.h"
#include "meta/vehicles/model_read.h"

namespace mv8k::modes {
using meta::ModelRead::Get;

// The getters of this model hand out the shared pointers stored in the item, so a view and the
// item refer to the same racer and price objects.
std::shared_ptr<IRaceVersusMemberData> RaceVersusDescriptionDataModel::player() const {
    return Get(data(), [](const RaceVersusDescriptionData& item) { return item.player; });
}

std::shared_ptr<IRaceVersusMemberData> RaceVersusDescriptionDataModel::opponent() const {
    return Get(data(), [](const RaceVersusDescriptionData& item) { return item.opponent; });
}

std::shared_ptr<server::IPriceData> RaceVersusDescriptionDataModel::racePriceData() const {
    return Get(data(), [](const RaceVersusDescriptionData& item) { return item.racePriceData; });
}

// Reads through the IRaceVersusMemberData interface, so it works for any implementation of a racer
// and not only RaceVersusMemberDataBase.
std::shared_ptr<meta::IUserBaseData> RaceVersusMemberDataModel::userBaseData() const {
    return Get(memberData(), [](const IRaceVersusMemberData& item) { return item.userData(); });
}

std::shared_ptr<meta::IPlayerBaseData> RaceVersusMemberDataModel::playerBaseData() const {
    return Get(memberData(), [](const IRaceVersusMemberData& item) { return item.playerData(); });
}

std::shared_ptr<meta::IUserBaseData> RaceFinishMemberDataModel::userData() const {
    return Get(memberData(), [](const RaceFinishMemberData& item) { return item.userData(); });
}

std::shared_ptr<meta::IPlayerBaseData> RaceFinishMemberDataModel::playerData() const {
    return Get(memberData(), [](const RaceFinishMemberData& item) { return item.playerData(); });
}

// The value is in seconds and passed on unchanged; hasFinishTime is derived from it.
float RaceFinishMemberDataModel::finishTime() const {
    return Get(memberData(), [](const RaceFinishMemberData& item) { return item.finishTime; });
}

void RaceVersusDescriptionDataModel::Describe(engine::TypeBuilder<RaceVersusDescriptionDataModel>& type) {
    using T = RaceVersusDescriptionDataModel;
    type.Base<binding::ItemModel>()
        .Property("data", &T::data)
        .Property("player", &T::player)
        .Property("opponent", &T::opponent)
        .Property("racePriceData", &T::racePriceData);
}

void RaceVersusMemberDataModel::Describe(engine::TypeBuilder<RaceVersusMemberDataModel>& type) {
    using T = RaceVersusMemberDataModel;
    // The names here are "userBaseData" and "playerBaseData", while the finish model publishes
    // "userData" and "playerData"; a binding written for one model does not match the other.
    type.Base<binding::ItemModel>()
        .Property("memberData", &T::memberData)
        .Property("userBaseData", &T::userBaseData)
        .Property("playerBaseData", &T::playerBaseData);
}

void RaceFinishMemberDataModel::Describe(engine::TypeBuilder<RaceFinishMemberDataModel>& type) {
    using T = RaceFinishMemberDataModel;
    // The properties are registered with a getter alone, which makes them read-only for bindings.
    type.Base<binding::ItemModel>()
        .Property("memberData", &T::memberData)
        .Property("userData", &T::userData)
        .Property("playerData", &T::playerData)
        .Property("finishTime", &T::finishTime)
        .Property("hasFinishTime", &T::hasFinishTime);
}

}  // namespace mv8k::modes
