#include "localserver/handlers/handlers.h"

#include "localserver/dispatcher.h"
#include "localserver/handlers/action_consume_handler.h"
#include "localserver/handlers/profile_handler.h"

namespace mv8k::localserver {

void AddHandlers(Dispatcher& dispatcher, const std::filesystem::path& content) {
    dispatcher.AddForItems("consume", ConsumeAction);
    dispatcher.AddForItems("changeName", ChangeName);
    dispatcher.AddForItems("changeIcon", [avatars = LoadAvatars(content)](CommandContext& context) {
        return ChangeIcon(context, avatars);
    });
}

}  // namespace mv8k::localserver
