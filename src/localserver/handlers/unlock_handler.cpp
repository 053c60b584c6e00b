/*
 * Unlocks items for their price and records which unlocked item of a kind is selected. Both
 * commands first find the item the command names and match its type to one of the given kinds.
 * Buying changes the item itself, while selecting leaves it alone and writes its key into the
 * kind's feature item.
 */
#include "localserver/handlers/unlock_handler.h"

#include <optional>
#include <string>

#include "localserver/bucket_writer.h"
#include "localserver/handlers/wallet.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

// The kind points into the caller's vector, so a Found must not outlive it.
struct Found {
    Item item;
    const UnlockableKind* kind;
};

std::optional<Found> Find(CommandContext& context, const std::vector<UnlockableKind>& kinds) {
    std::optional<Item> item = context.transaction.Get(context.player, metaBucket, context.item);
    if (!item) return std::nullopt;
    for (const auto& kind : kinds)
        if (item->type == kind.type) return Found{std::move(*item), &kind};
    return std::nullopt;
}

// Only a whole number above 0 counts; a missing field, 0 or the boolean true reads as locked.
bool IsUnlocked(const Item& item) {
    const auto unlocked = item.fields.find("unlocked");
    return unlocked != item.fields.end() && unlocked->is_number_integer() && unlocked->get<int64_t>() > 0;
}

}  // namespace

Refusal BuyUnlockable(CommandContext& context, const std::vector<UnlockableKind>& kinds) {
    std::optional<Found> found = Find(context, kinds);
    if (!found) return "This item is not available.";
    if (IsUnlocked(found->item)) return "You own this already.";
    // The charge comes before any change to the item, so a player who is short of a currency keeps
    // it locked with its price.
    if (Refusal refused = Charge(context, PriceOf(found->item.fields.value("buy", nlohmann::json::object()))))
        return refused;
    found->item.fields["unlocked"] = 1;
    found->item.fields.erase("buy");
    context.transaction.Put(context.player, std::move(found->item));
    return std::nullopt;
}

Refusal SelectUnlockable(CommandContext& context, const std::vector<UnlockableKind>& kinds) {
    std::optional<Found> found = Find(context, kinds);
    if (!found) return "This item is not available.";
    if (!IsUnlocked(found->item)) return "You do not own this yet.";
    const UnlockableKind& kind = *found->kind;
    std::optional<Item> feature = context.transaction.Get(context.player, metaBucket, kind.featureKey);
    // A feature item that is missing or of another type is replaced by a fresh one; otherwise its
    // other fields are kept.
    if (!feature || feature->type != kind.featureType)
        feature = Item{metaBucket, kind.featureKey, kind.featureType, nlohmann::json::object()};
    feature->fields["selected"] = found->item.key;
    context.transaction.Put(context.player, std::move(*feature));
    return std::nullopt;
}

}  // namespace mv8k::localserver
