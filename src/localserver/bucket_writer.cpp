/*
 * Writes a player's items into a reply, either just what the transaction changed or the client's
 * two buckets whole. Both ways go through Send, which may also drop the item it has sent, so they
 * alter the transaction and must run before it is committed.
 */
#include "localserver/bucket_writer.h"

#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

// The client never consumes an action marked "nonConsumable", so the server drops it once it is sent;
// else it would come back with every login.
void Send(Transaction& transaction, int64_t player, const Item& item, nlohmann::json& bucket) {
    bucket["data"].push_back(item.ToJson());
    const auto flag = item.fields.find("nonConsumable");
    if (item.bucket == actionsBucket && flag != item.fields.end() && *flag == true)
        transaction.Drop(player, item.bucket, item.key);
}

}  // namespace

void WriteChangedBuckets(Transaction& transaction, int64_t player, nlohmann::json& reply) {
    // A copy, since Send may drop items while the loop runs.
    const std::vector<Transaction::Change> changes = transaction.changes();
    for (const Transaction::Change& change : changes) {
        if (change.player != player || change.bucket == serverBucket) continue;
        nlohmann::json& bucket = reply[change.bucket];
        // The current state decides, not the kind of change: an item that was written and later
        // removed is listed as deleted.
        if (const auto item = transaction.Get(player, change.bucket, change.key))
            Send(transaction, player, *item, bucket);
        else
            bucket["deleted"].push_back(change.key);
    }
}

void WriteAllBuckets(Transaction& transaction, int64_t player, nlohmann::json& reply) {
    for (const char* id : {metaBucket, actionsBucket}) {
        nlohmann::json& bucket = reply[id];
        bucket["all"] = true;
        // Set even when there are no items, so that an empty bucket is sent as [].
        bucket["data"] = nlohmann::json::array();
        for (const Item& item : transaction.List(player, id)) Send(transaction, player, item, bucket);
    }
}

}  // namespace mv8k::localserver
