#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace mv8k::localserver {

class Transaction;

// What a handler works on: the player's data inside the request's one transaction.
struct CommandContext {
    Transaction& transaction;
    int64_t player;
    std::string_view item;                // the target ("item"); empty when none
    const nlohmann::json& input;          // the command's inputs: the body's keys, or a batch entry's "args"
    nlohmann::json& result;               // the reply's "result", for commands that answer with one
    nlohmann::json* analytics = nullptr;  // the reply's "analytics" entries, a list; none where not taken
    std::string_view base = {};           // "http://HOST:PORT" where the client reached this server and its pictures
};

// A refusal's text, fit for a player; none when the command succeeded. A refusal rolls back the request.
using Refusal = std::optional<std::string>;
using Handler = std::function<Refusal(CommandContext&)>;

// Finds the handler of an (item, command) pair of a game-flow request.
class Dispatcher {
public:
    // A command of a feature, such as ("Storyline", "consumeMilestone").
    void Add(std::string item, std::string command, Handler handler);
    // A command sent to one of the player's own items by its key, such as "consume" of an action.
    void AddForItems(std::string command, Handler handler);
    // Null when nothing answers the pair.
    const Handler* Find(std::string_view item, std::string_view command) const;
    // A step of every login, before the buckets are sent: it brings items that run on the server's clock up to
    // date, such as the daily tasks' period. It has no item and no inputs.
    void AddLoginStep(Handler handler) { _loginSteps.push_back(std::move(handler)); }
    const std::vector<Handler>& loginSteps() const { return _loginSteps; }

private:
    std::map<std::pair<std::string, std::string>, Handler, std::less<>> _features;
    std::map<std::string, Handler, std::less<>> _items;
    std::vector<Handler> _loginSteps;
};

}  // namespace mv8k::localserver
