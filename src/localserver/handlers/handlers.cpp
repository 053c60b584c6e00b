#include "localserver/handlers/handlers.h"

#include "localserver/dispatcher.h"
#include "localserver/handlers/action_consume_handler.h"

namespace mv8k::localserver {

void AddHandlers(Dispatcher& dispatcher) {
    dispatcher.AddForItems("consume", ConsumeAction);
}

}  // namespace mv8k::localserver
