/*
 * Carries out a game-flow request, one command or a batch, as a single transaction. The body is
 * parsed and each command gets its handler before the store is touched, so one unknown command
 * turns the whole batch away. The session then gives the player, the handlers run in order on
 * shared result and analytics values, and the changed buckets complete the reply. With a request
 * id, the reply is kept in the same transaction, and a repeat of the request is answered from it.
 */
#include "localserver/game_flow.h"

#include <fmt/format.h>

#include "localserver/bucket_writer.h"
#include "localserver/dispatcher.h"
#include "localserver/secrets.h"
#include "localserver/server_time.h"
#include "localserver/store.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

constexpr size_t maxBatch = 256;
constexpr const char* sessionEnded = "Your session has ended. Please restart the game.";
constexpr size_t maxRequestId = 64;  // characters

// The request's optional "requestId": a text of 1 to maxRequestId characters. A game that sends a request again
// (its player retried it after its reply was lost) sends the same id, and is answered by the reply it missed.
bool ReadRequestId(const nlohmann::json& body, std::optional<std::string>& id) {
    const auto found = body.find("requestId");
    if (found == body.end() || found->is_null()) return true;
    if (!found->is_string()) return false;
    const std::string& text = found->get_ref<const std::string&>();
    if (text.empty() || text.size() > maxRequestId) return false;
    id = text;
    return true;
}

struct Command {
    std::string item;
    std::string command;
    // Points into the parsed request or at the static empty object, so the request must outlive
    // the command.
    const nlohmann::json* input;
    const Handler* handler = nullptr;
};

// "item" may be missing or null; "command" must be a non-empty text.
bool ReadTarget(const nlohmann::json& entry, Command& command) {
    const auto item = entry.find("item");
    if (item != entry.end() && !item->is_null()) {
        if (!item->is_string()) return false;
        command.item = item->get<std::string>();
    }
    const auto name = entry.find("command");
    if (name == entry.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) return false;
    command.command = name->get<std::string>();
    return true;
}

// None when the request is malformed. A "batch" key, even a null one, takes precedence over a
// command in the body itself.
std::optional<std::vector<Command>> ReadCommands(const nlohmann::json& body) {
    static const nlohmann::json noInput = nlohmann::json::object();
    std::vector<Command> commands;
    const auto batch = body.find("batch");
    if (batch == body.end()) {
        // A single command gets the whole body as its input, "token" and "command" included.
        Command command{.input = &body};
        if (!ReadTarget(body, command)) return std::nullopt;
        commands.push_back(std::move(command));
        return commands;
    }
    if (!batch->is_array() || batch->empty() || batch->size() > maxBatch) return std::nullopt;
    for (const nlohmann::json& entry : *batch) {
        if (!entry.is_object()) return std::nullopt;
        const auto args = entry.find("args");
        // Missing "args" mean no inputs, but null is refused, unlike a null "item".
        if (args != entry.end() && !args->is_object()) return std::nullopt;
        Command command{.input = args != entry.end() ? &*args : &noInput};
        if (!ReadTarget(entry, command)) return std::nullopt;
        commands.push_back(std::move(command));
    }
    return commands;
}

}  // namespace

HttpReply HandleGameFlow(Store& store, const Dispatcher& dispatcher, std::string_view body, std::string_view base) {
    const std::optional<nlohmann::json> request = ParseObject(body);
    if (!request) return FailureReply(400, "The body is not a JSON object");
    std::optional<std::vector<Command>> commands = ReadCommands(*request);
    if (!commands) return FailureReply(400, "Malformed command");
    for (Command& command : *commands) {
        command.handler = dispatcher.Find(command.item, command.command);
        if (!command.handler) return FailureReply(404, fmt::format("Unknown command \"{}\"", command.command));
    }
    std::optional<std::string> requestId;
    if (!ReadRequestId(*request, requestId)) return FailureReply(400, "Malformed request id");
    const auto token = request->find("token");
    // A missing token gets the same refusal as an unknown session, not a 400.
    if (token == request->end() || !token->is_string()) return RefusalReply(sessionEnded);
    const std::string tokenHash = HashSecret(token->get_ref<const std::string&>());
    return Guarded([&] {
        Transaction transaction = store.Begin();
        const std::optional<int64_t> player = transaction.FindSession(tokenHash);
        if (!player) return RefusalReply(sessionEnded);
        // Looked up by player and id together, so equal ids of two players do not meet.
        if (requestId)
            if (std::optional<std::string> kept = transaction.FindReply(*player, *requestId)) {
                // Carried out already: nothing is done again, and the time goes on as for any reply.
                nlohmann::json reply = nlohmann::json::parse(*kept);
                reply["serverTime"] = FormatRoundTrip(transaction.now());
                transaction.Commit();
                return JsonReply(reply);
            }
        // One value for the whole batch: a later command sees, and may overwrite, what an earlier
        // one left. It stays null, and out of the reply, when no handler sets it.
        nlohmann::json result;
        nlohmann::json analytics = nlohmann::json::array();
        for (const Command& command : *commands) {
            CommandContext context{transaction, *player, command.item, *command.input, result, &analytics, base};
            // Leaves before Commit, so the work of earlier commands in the batch is undone too. No
            // reply is kept either, so the same id can be tried again.
            if (Refusal refusal = (*command.handler)(context)) return RefusalReply(*refusal);
        }
        nlohmann::json reply{{"serverTime", FormatRoundTrip(transaction.now())}};
        if (!result.is_null()) reply["result"] = std::move(result);
        if (!analytics.empty()) reply["analytics"] = std::move(analytics);
        // Runs after the last handler to see all their changes, and before Commit because sending
        // an item may drop it.
        WriteChangedBuckets(transaction, *player, reply);
        // Kept once the buckets are in, so that a repeat gets them too. Sharing the commit with
        // the commands' work means neither is stored without the other.
        if (requestId) transaction.KeepReply(*player, *requestId, reply.dump());
        transaction.Commit();
        return JsonReply(reply);
    });
}

}  // namespace mv8k::localserver
