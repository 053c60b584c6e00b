/*
 * Sends one request over HTTP and turns the reply into a response. StartJob builds the web request
 * with CreateWebRequest and sends it; the reply callback passes through CreateResponse, where the
 * body is parsed and the error resolver may claim it, and then completes the job. Both static
 * steps work from their arguments alone, without a job.
 */
#include "server/transport/game_server_request_job.h"

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "server/transport/credential_text.h"
#include "server/transport/game_server_error_resolver.h"

namespace mv8k::server {
namespace {

// The body as text and, when it parses to an object, the object. A JSON value that is no object counts as a
// reply without an object.
void GetJson(const engine::HttpResponse& webRequest, std::shared_ptr<foundation::Hash>& json, std::string& text) {
    text = webRequest.body;
    json = text.empty() ? nullptr : foundation::Hash::FromString(text);
}

}  // namespace

engine::HttpRequest GameServerRequestJob::CreateWebRequest(const GameServerRequestParams& params, int timeout,
                                                           bool debug, const RequestTimeouts& timeouts) {
    engine::HttpRequest request;
    request.method = "POST";
    request.url = params.url;
    // A server that takes the request and never answers, or answers a byte at a time, must not hold the queue.
    request.timeoutSeconds = timeouts.reply;
    // The shorter limit wins, and a reply limit of 0 or below counts as none. With a reply limit
    // of 30, a timeout of 10 gives 10 and one of 60 leaves 30; with a reply limit of 0, 60 is
    // taken.
    if (timeout > 0 && (request.timeoutSeconds <= 0 || timeout < request.timeoutSeconds))
        request.timeoutSeconds = timeout;
    request.stallSeconds = timeouts.stall;
    request.maxResponseBytes = maxReplyBytes;
    request.body = params.text;
    request.headers.emplace_back("Content-Type", "application/json");
    // The parameters are left out of the line altogether when they hold a credential.
    if (debug) engine::Log::Info("Start request {0} with params {1}", params.url, CredentialText::ForLog(params.text));
    return request;
}

GameServerResponse GameServerRequestJob::CreateResponse(const engine::HttpResponse& webRequest,
                                                        const GameServerRequestParams& params, bool debug) {
    std::shared_ptr<foundation::Hash> json;
    std::string text;
    GetJson(webRequest, json, text);
    // Without a resolver each reply goes on as an ordinary response, also one with an error status
    // or without an object.
    if (params.errorResolver) {
        GameServerResponse response;
        if (params.errorResolver->ResolveError({&webRequest, params, text, json}, response)) {
            // The error text may quote the body, so its credential values are masked while the
            // rest stays readable in the log.
            if (debug)
                engine::Log::Warning("request: {0}\r\nresponse: {1}", params.url,
                                     CredentialText::Mask(response.exception.text));
            return response;
        }
    }
    if (debug) engine::Log::Info("request: {0}\r\nresponse: {1}", params.url, CredentialText::ForLog(text));
    // Both are moved, so this has to stay behind the log line that still reads `text`.
    return GameServerResponse::Create(std::move(json), std::move(text));
}

bool GameServerRequestJob::StartJob() {
    // Copies, so that the reply is judged with the parameters it was sent with, even if the job's
    // public fields change in the meantime.
    const GameServerRequestParams params = requestParams;
    const bool logs = debug;
    _webRequest = engine::HttpClient::Instance().Send(CreateWebRequest(params, timeout, logs, timeouts),
                                                      Guard([this, params, logs](const engine::HttpResponse& reply) {
                                                          // Let go before OnCompleted, because completing may
                                                          // run code that disposes of the job or starts it
                                                          // again.
                                                          _webRequest = nullptr;
                                                          OnCompleted(CreateResponse(reply, params, logs));
                                                      }));
    return true;
}

float GameServerRequestJob::GetJobProgress() const {
    // Zero before the request is sent and again once the reply has come.
    return _webRequest ? _webRequest->progress() : 0.0f;
}

// Puts the fields back to their defaults, so that a reused job does not carry over the last
// request's parameters, limits or transfer.
void GameServerRequestJob::OnDispose() {
    requestParams = {};
    debug = false;
    timeout = 0;
    timeouts = {};
    _webRequest = nullptr;
}

}  // namespace mv8k::server
