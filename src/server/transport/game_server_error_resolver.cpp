/*
 * Judges replies through a chain of resolvers, each of which either claims a reply by filling the
 * error response and returning true, or leaves it to the next. The list tries them in order, so a
 * specific resolver has to stand before a general one that would claim the same reply. When none
 * claims, the reply counts as no error.
 */
#include "server/transport/game_server_error_resolver.h"

#include "app/db/db_text_utils.h"
#include "engine/core/text/text_format.h"
#include "server/transport/credential_text.h"

namespace mv8k::server {

bool GameServerErrorResolverList::ResolveError(const GameServerErrorResolverParams& params,
                                               GameServerResponse& response) const {
    // Empty entries are skipped.
    for (const auto& resolver : resolvers)
        if (resolver && resolver->ResolveError(params, response)) return true;
    // Clears whatever a resolver may have written without claiming the reply.
    response = {};
    return false;
}

bool SpecificResponseCodeErrorResolver::ResolveError(const GameServerErrorResolverParams& params,
                                                     GameServerResponse& response) const {
    // The network flag is tested before the status, so a failed connection is not matched by its
    // status value.
    if (!params.webRequest || params.webRequest->networkError || params.webRequest->status != errorCode) return false;
    const std::string text = engine::text::Format(app::DBTextUtils::Localize(errorTextKey), params.webRequest->status);
    response = GameServerResponse::CreateError(text, GameServerExceptionType::HttpError, {});
    return true;
}

bool NetworkErrorResolver::ResolveError(const GameServerErrorResolverParams& params,
                                        GameServerResponse& response) const {
    if (!params.webRequest) return false;
    // Without a reply there is no status to quote, so the transport's own error text is used.
    if (params.webRequest->networkError) {
        response = GameServerResponse::CreateError(params.webRequest->error, GameServerExceptionType::NetworkError, {});
        return true;
    }
    // 399 is left to the other resolvers, 400 is claimed.
    if (params.webRequest->status < 400) return false;
    // The body is quoted to the player and may reach the log: credentials in it are masked.
    const std::string text =
        engine::text::Format("Error {0}\n{1}", params.webRequest->status, CredentialText::Mask(params.responseText));
    response = GameServerResponse::CreateError(text, GameServerExceptionType::HttpError, {});
    return true;
}

bool ResponseMessageErrorResolver::ResolveError(const GameServerErrorResolverParams& params,
                                                GameServerResponse& response) const {
    if (!params.responseJson) return false;
    const foundation::JsonValue* value = params.responseJson->Find(key);
    // Only a missing key declines; the value itself is not looked at.
    if (!value) return false;
    // Unlike the other resolvers here, this one hands on the reply's text along with the error.
    response =
        GameServerResponse::CreateError(value->ToText(), GameServerExceptionType::ServerError, params.responseText);
    return true;
}

bool ReplyObjectErrorResolver::ResolveError(const GameServerErrorResolverParams& params,
                                            GameServerResponse& response) const {
    // The status is not looked at, so this belongs after NetworkErrorResolver: placed before it, a
    // 500 with a web page as its body would be reported as unreadable instead of by its status.
    if (params.responseJson || !params.webRequest) return false;
    response = Unreadable();
    return true;
}

GameServerResponse ReplyObjectErrorResolver::Unreadable() {
    return GameServerResponse::CreateError(app::DBTextUtils::Localize("ServerReplyUnreadable"),
                                           GameServerExceptionType::HttpError, {});
}

}  // namespace mv8k::server
