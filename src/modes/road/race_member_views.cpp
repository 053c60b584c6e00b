/*
 * Wraps meta records in race-side views and gets the same record back through a checked cast.
 */
#include "modes/road/race_member_views.h"

namespace mv8k::modes::RaceMemberViews {

std::shared_ptr<race::IUserBaseData> ToRace(std::shared_ptr<meta::IUserBaseData> user) {
    // A null record gets no view at all, so a view made here has a record behind its getters.
    return user ? std::make_shared<RaceUserView>(std::move(user)) : nullptr;
}

std::shared_ptr<race::IPlayerBaseData> ToRace(std::shared_ptr<meta::IPlayerBaseData> player) {
    return player ? std::make_shared<RacePlayerView>(std::move(player)) : nullptr;
}

std::shared_ptr<meta::IUserBaseData> ToMeta(const std::shared_ptr<race::IUserBaseData>& user) {
    auto view = std::dynamic_pointer_cast<RaceUserView>(user);
    return view ? view->user : nullptr;
}

std::shared_ptr<meta::IPlayerBaseData> ToMeta(const std::shared_ptr<race::IPlayerBaseData>& player) {
    auto view = std::dynamic_pointer_cast<RacePlayerView>(player);
    return view ? view->player : nullptr;
}

}  // namespace mv8k::modes::RaceMemberViews
