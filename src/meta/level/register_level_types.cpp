#include "meta/level/player_level.h"
#include "meta/register_feature_types.h"
#include "server/data/commands/price_data.h"

namespace mv8k::meta {

void RegisterLevelTypes() {
    using namespace registration;
    Add<PlayerLevelUIMap>("Level.PlayerLevelUIMap");
    Add<PlayerLevelManager>("Level.PlayerLevelManager");
    Add<PlayerLevelFeature>("Level.PlayerLevelFeature");
    Add<PlayerLevelManagerModel>("Level.PlayerLevelManagerModel");
    Add<LevelUpDataModel>("Level.LevelUpDataModel");
    Add<PlayerExpRewardDataModel>("Level.PlayerExpRewardDataModel");
    // An experience reward reaches its row's model through a value, which needs the class registered.
    Add<PlayerExpRewardData>("Level.PlayerExpRewardData").Base<server::IRewardData>();
    // The level-up screen's "item" reaches its model through a value.
    Add<LevelUpData>("Level.LevelUpData").Base<server::IData>();
}

}  // namespace mv8k::meta
