#include "modes/register_types.h"

#include "modes/duels/duel_data_check.h"
#include "modes/register_feature_types.h"
#include "modes/storyline/storyline_data_check.h"

namespace mv8k::modes {

void RegisterTypes() {
    RegisterCoreTypes();
    RegisterRewardsTypes();
    RegisterQuickTypes();
    RegisterDuelsTypes();
    AddDuelDataCheck();
    RegisterDailyTypes();
    RegisterStorylineTypes();
    AddStorylineDataCheck();
    RegisterTournamentsTypes();
}

void ResetState() {}

}  // namespace mv8k::modes
