#pragma once

namespace mv8k::localserver {

class Dispatcher;

// The outside services' commands: the social sign-in's link ("User" "facebookLogin", "facebookLogout") and
// the push token ("DeviceToken" "update"), each kept in the player's bucket "server".
void AddServiceHandlers(Dispatcher& dispatcher);

}  // namespace mv8k::localserver
