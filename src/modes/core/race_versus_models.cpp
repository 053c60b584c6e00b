#include "modes/core/race_versus_models.h"

#include "engine/core/type_builder.h"

namespace mv8k::modes {

std::shared_ptr<IRaceVersusMemberData> RaceVersusDescriptionDataModel::player() const {
    auto versus = data();
    return versus ? versus->player : nullptr;
}

std::shared_ptr<IRaceVersusMemberData> RaceVersusDescriptionDataModel::opponent() const {
    auto versus = data();
    return versus ? versus->opponent : nullptr;
}

std::shared_ptr<server::IPriceData> RaceVersusDescriptionDataModel::racePriceData() const {
    auto versus = data();
    return versus ? versus->racePriceData : nullptr;
}

std::shared_ptr<meta::IUserBaseData> RaceVersusMemberDataModel::userBaseData() const {
    auto member = memberData();
    return member ? member->userData() : nullptr;
}

std::shared_ptr<meta::IPlayerBaseData> RaceVersusMemberDataModel::playerBaseData() const {
    auto member = memberData();
    return member ? member->playerData() : nullptr;
}

std::shared_ptr<meta::IUserBaseData> RaceFinishMemberDataModel::userData() const {
    auto member = memberData();
    return member ? member->userData() : nullptr;
}

std::shared_ptr<meta::IPlayerBaseData> RaceFinishMemberDataModel::playerData() const {
    auto member = memberData();
    return member ? member->playerData() : nullptr;
}

float RaceFinishMemberDataModel::finishTime() const {
    auto member = memberData();
    return member ? member->finishTime : 0.0f;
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
    type.Base<binding::ItemModel>()
        .Property("memberData", &T::memberData)
        .Property("userBaseData", &T::userBaseData)
        .Property("playerBaseData", &T::playerBaseData);
}

void RaceFinishMemberDataModel::Describe(engine::TypeBuilder<RaceFinishMemberDataModel>& type) {
    using T = RaceFinishMemberDataModel;
    type.Base<binding::ItemModel>()
        .Property("memberData", &T::memberData)
        .Property("userData", &T::userData)
        .Property("playerData", &T::playerData)
        .Property("finishTime", &T::finishTime)
        .Property("hasFinishTime", &T::hasFinishTime);
}

}  // namespace mv8k::modes
