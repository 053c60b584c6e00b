#include "localserver/handlers/services_handler.h"

#include "localserver/bucket_writer.h"
#include "localserver/dispatcher.h"
#include "localserver/secrets.h"
#include "localserver/transaction.h"

namespace mv8k::localserver {
namespace {

constexpr const char* socialLinkKey = "facebook";
constexpr const char* pushTokenKey = "pushToken";
constexpr std::size_t maxToken = 4096;  // bytes

// A non-empty text no longer than maxToken, or none.
const std::string* ReadToken(const nlohmann::json& input, const char* key) {
    const auto found = input.find(key);
    if (found == input.end() || !found->is_string()) return nullptr;
    const auto& text = found->get_ref<const std::string&>();
    return text.empty() || text.size() > maxToken ? nullptr : &text;
}

// The link to the player's social account. Only the token's digest is kept: the token is a credential of the
// account and this server never calls the platform with it.
Refusal FacebookLogin(CommandContext& context) {
    const std::string* token = ReadToken(context.input, "facebookToken");
    if (!token) return "The sign-in could not be read.";
    context.transaction.Put(
        context.player,
        {serverBucket,
         socialLinkKey,
         "SocialLink",
         {{"platform", "facebook"}, {"tokenHash", HashSecret(*token)}, {"linkedAt", context.transaction.now()}}});
    return std::nullopt;
}

Refusal FacebookLogout(CommandContext& context) {
    context.transaction.Drop(context.player, serverBucket, socialLinkKey);
    return std::nullopt;
}

// The device's push address, for messages to this player.
Refusal UpdateDeviceToken(CommandContext& context) {
    const std::string* token = ReadToken(context.input, "deviceToken");
    if (!token) return "The push token could not be read.";
    context.transaction.Put(
        context.player,
        {serverBucket, pushTokenKey, "PushToken", {{"deviceToken", *token}, {"updatedAt", context.transaction.now()}}});
    return std::nullopt;
}

}  // namespace

void AddServiceHandlers(Dispatcher& dispatcher) {
    dispatcher.Add("User", "facebookLogin", FacebookLogin);
    dispatcher.Add("User", "facebookLogout", FacebookLogout);
    dispatcher.Add("DeviceToken", "update", UpdateDeviceToken);
}

}  // namespace mv8k::localserver
