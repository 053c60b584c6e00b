/*
 * Binding models over the versus description, a racer before the race and a racer after the
 * finish. Each one casts the bound item to its data type through GetItem and derives its other
 * getters from that one accessor.
 */
#pragma once

#include <memory>

#include "binding/core/item_model.h"
#include "modes/core/race_versus_data.h"

namespace mv8k::modes {

class RaceVersusDescriptionDataModel : public binding::ItemModel {
public:
    std::shared_ptr<RaceVersusDescriptionData> data() const { return GetItem<RaceVersusDescriptionData>(); }
    std::shared_ptr<IRaceVersusMemberData> player() const;
    std::shared_ptr<IRaceVersusMemberData> opponent() const;
    std::shared_ptr<server::IPriceData> racePriceData() const;
    static void Describe(engine::TypeBuilder<RaceVersusDescriptionDataModel>& type);
};

class RaceVersusMemberDataModel : public binding::ItemModel {
public:
    // Asks for the interface, whereas RaceFinishMemberDataModel asks for the concrete class
    // because `finishTime` exists only there.
    std::shared_ptr<IRaceVersusMemberData> memberData() const { return GetItem<IRaceVersusMemberData>(); }
    std::shared_ptr<meta::IUserBaseData> userBaseData() const;
    std::shared_ptr<meta::IPlayerBaseData> playerBaseData() const;
    static void Describe(engine::TypeBuilder<RaceVersusMemberDataModel>& type);
};

class RaceFinishMemberDataModel : public binding::ItemModel {
public:
    std::shared_ptr<RaceFinishMemberData> memberData() const { return GetItem<RaceFinishMemberData>(); }
    std::shared_ptr<meta::IUserBaseData> userData() const;
    std::shared_ptr<meta::IPlayerBaseData> playerData() const;
    float finishTime() const;
    // Tells a real time from the default of 0: 12.5 gives true, 0 gives false, so a view can hide
    // an unread time.
    bool hasFinishTime() const { return finishTime() > 0; }
    static void Describe(engine::TypeBuilder<RaceFinishMemberDataModel>& type);
};

}  // namespace mv8k::modes
