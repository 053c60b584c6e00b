#pragma once

#include <vector>

#include "localserver/dispatcher.h"

namespace mv8k::localserver {

// Items the player unlocks with their "buy" price and selects one of: bikes and rider suits.
struct UnlockableKind {
    const char* type;         // of the items, "Vehicle"
    const char* featureKey;   // the item that holds "selected"
    const char* featureType;  // its type, "VehicleFeature"
};

inline constexpr UnlockableKind bikeKind{"Vehicle", "vehicles", "VehicleFeature"};
inline constexpr UnlockableKind suitKind{"Character", "characters", "CharacterFeature"};

// "buy" to an item of one of the kinds: its price is charged and it is unlocked.
Refusal BuyUnlockable(CommandContext& context, const std::vector<UnlockableKind>& kinds);
// "select" to an unlocked item: it becomes its kind's selected one.
Refusal SelectUnlockable(CommandContext& context, const std::vector<UnlockableKind>& kinds);

}  // namespace mv8k::localserver
