#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace mv8k::localserver {

class Transaction;

// The player's buckets as the client keeps them.
inline constexpr const char* metaBucket = "meta";
inline constexpr const char* actionsBucket = "actions";
// The server's own notes on a player (a race under way, stored runs): never sent.
inline constexpr const char* serverBucket = "server";

// Adds to the reply, for each bucket that the transaction touched, {"data": items written, sent whole,
// "deleted": keys removed}.
void WriteChangedBuckets(Transaction& transaction, int64_t player, nlohmann::json& reply);
// Adds every bucket whole, {"all": true, "data": [...]}, so that the client drops what it has besides.
void WriteAllBuckets(Transaction& transaction, int64_t player, nlohmann::json& reply);

}  // namespace mv8k::localserver
