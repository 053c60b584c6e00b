#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace mv8k::localserver {

class Store;

// One item of a player's bucket ("meta", "actions"), sent whole: "key", "type" and its fields.
struct Item {
    std::string bucket;
    std::string key;  // unique in the bucket, ignoring ASCII case as the client does
    std::string type;
    nlohmann::json fields = nlohmann::json::object();
    int64_t version = 0;    // raised by every write
    int64_t updatedAt = 0;  // the time of the last write, UTC ticks

    nlohmann::json ToJson() const;
};

// One command's work on the store. It rolls back unless committed; nothing of it is seen before.
class Transaction {
public:
    struct Change {
        int64_t player;
        std::string bucket;
        std::string key;
    };

    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    ~Transaction();

    // This command's server time: never below one already committed, and above it by a tick at least.
    int64_t now() const { return _now; }
    void Commit();

    std::optional<int64_t> FindPlayer(std::string_view deviceHash);
    int64_t AddPlayer(std::string_view deviceHash);
    // A new session for the player; its earlier ones end.
    void OpenSession(int64_t player, std::string_view tokenHash);
    std::optional<int64_t> FindSession(std::string_view tokenHash);

    // The reply once sent to the player's request of this id, when it is still kept.
    std::optional<std::string> FindReply(int64_t player, std::string_view requestId);
    // Keeps the reply to the request of this id, and of the player's earlier ones only the latest
    // `keptReplies` less one.
    void KeepReply(int64_t player, std::string_view requestId, std::string_view reply);
    static constexpr int64_t keptReplies = 16;

    std::optional<Item> Get(int64_t player, std::string_view bucket, std::string_view key);
    std::vector<Item> List(int64_t player, std::string_view bucket);  // in the order first written
    // The first written item of the type in the bucket, such as the player's "User".
    std::optional<Item> FirstOfType(int64_t player, std::string_view bucket, std::string_view type);
    // The items of this bucket and key of every other player, the latest written first, at most `limit`.
    std::vector<Item> ListOthers(int64_t player, std::string_view bucket, std::string_view key, int64_t limit);
    // Writes the item with the next version at `now()`; the reply sends it.
    void Put(int64_t player, Item item);
    // The reply lists it under "deleted".
    void Delete(int64_t player, std::string_view bucket, std::string_view key);
    // Removes it without telling the client.
    void Drop(int64_t player, std::string_view bucket, std::string_view key);
    // Items written or deleted so far, each once, in the order first touched.
    const std::vector<Change>& changes() const { return _changes; }

private:
    friend class Store;
    explicit Transaction(Store& store);
    void Note(int64_t player, std::string_view bucket, std::string_view key);

    Store* _store;
    std::unique_lock<std::mutex> _lock;
    int64_t _now = 0;
    bool _open = false;
    std::vector<Change> _changes;
};

}  // namespace mv8k::localserver
