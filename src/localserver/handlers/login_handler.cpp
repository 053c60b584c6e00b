/*
 * Logs a device in and replies with everything the game needs to start. The device identifier is
 * checked and hashed, and the hash finds the player or leads to a new one with the starting kit.
 * Login steps run next, then a session is opened and the buckets are written into the reply. All
 * of this shares one transaction, committed last.
 */
#include "localserver/handlers/login_handler.h"

#include "localserver/bucket_writer.h"
#include "localserver/dispatcher.h"
#include "localserver/new_player_kit.h"
#include "localserver/secrets.h"
#include "localserver/server_time.h"
#include "localserver/store.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

constexpr size_t maxDeviceId = 256;

// Each item is copied, as the kit itself serves every new player. Only the "User" item differs
// between players: it gets the player's number as text.
void GiveKit(Transaction& transaction, int64_t player, const NewPlayerKit& kit) {
    for (Item item : kit.items) {
        if (item.bucket == metaBucket && item.type == "User") item.fields["id"] = std::to_string(player);
        transaction.Put(player, std::move(item));
    }
}

// The analytics service's launch of this session: the version of the meta data the player is served.
nlohmann::json LaunchAnalytics(Transaction& transaction, int64_t player) {
    const std::optional<Item> build = transaction.FirstOfType(player, metaBucket, "BuildInfo");
    const std::string metaVersion = build ? build->fields.value("metaVersion", "") : "";
    return nlohmann::json::array({{{"type", "DiveLaunch"}, {"data", {{"meta_version", metaVersion}}}}});
}

}  // namespace

HttpReply HandleLogin(Store& store, const NewPlayerKit& kit, std::string_view body, const Dispatcher* dispatcher) {
    const std::optional<nlohmann::json> request = ParseObject(body);
    if (!request) return FailureReply(400, "The body is not a JSON object");
    const auto deviceId = request->find("deviceId");
    // The client sends null when it could not make an identifier.
    if (deviceId == request->end() || deviceId->is_null() ||
        (deviceId->is_string() && deviceId->get_ref<const std::string&>().empty()))
        return RefusalReply("This device could not be identified. Please restart the game.");
    // An identifier of another kind, or one over 256 bytes, is a malformed request and gets a 400
    // instead of a text for the player.
    if (!deviceId->is_string() || deviceId->get_ref<const std::string&>().size() > maxDeviceId)
        return FailureReply(400, "Malformed device identifier");
    const std::string deviceHash = HashSecret(deviceId->get_ref<const std::string&>());
    return Guarded([&] {
        Transaction transaction = store.Begin();
        std::optional<int64_t> player = transaction.FindPlayer(deviceHash);
        if (!player) {
            player = transaction.AddPlayer(deviceHash);
            GiveKit(transaction, *player, kit);
        }
        if (dispatcher) {
            const nlohmann::json none = nlohmann::json::object();
            nlohmann::json result;
            // `none` stands in for the command's input. What a step writes to `result` does not
            // enter the reply; its stored changes do.
            CommandContext context{transaction, *player, {}, none, result};
            for (const Handler& step : dispatcher->loginSteps())
                if (Refusal refused = step(context)) return RefusalReply(*refused);
        }
        const std::string token = NewToken();
        // The session keeps only the hash; the token itself goes out in the reply.
        transaction.OpenSession(*player, HashSecret(token));
        nlohmann::json reply{
            {"id", std::to_string(*player)}, {"token", token}, {"serverTime", FormatRoundTrip(transaction.now())}};
        // Has to follow the login steps, so that the client sees their changes.
        WriteAllBuckets(transaction, *player, reply);
        reply["analytics"] = LaunchAnalytics(transaction, *player);
        transaction.Commit();
        return JsonReply(reply);
    });
}

}  // namespace mv8k::localserver
