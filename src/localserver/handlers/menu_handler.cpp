/*
 * Accepts the opening of a menu without reading its context.
 */
#include "localserver/handlers/menu_handler.h"

namespace mv8k::localserver {

Refusal OpenMenu(CommandContext&) {
    return std::nullopt;
}

}  // namespace mv8k::localserver
