/*
 * Brackets a named server request with a checkpoint: Before opens it under the request's name and
 * After closes it under the same name, so both must read the same field. Requests without a name
 * pass untimed, and both methods end with next(), which hands the request on.
 */
#include "entry/analytics/dive_server_middleware.h"

#include "engine/core/type_builder.h"
#include "entry/analytics/desktop_dive.h"

namespace mv8k::entry {

void DiveServerMiddleware::Before(server::IServerRequest& request, bool, server::MiddlewareNext next) {
    const std::string& name = request.requestOptions().requestName;
    if (!name.empty()) DesktopDive::StartCheckpoint(name, true);
    next();
}

void DiveServerMiddleware::After(server::IServerRequest& request, const server::GameServerResponse&,
                                 server::MiddlewareNext next) {
    const std::string& name = request.requestOptions().requestName;
    if (!name.empty()) DesktopDive::EndCheckpoint(name);
    next();
}

void DiveServerMiddlewareProviderInfo::Describe(engine::TypeBuilder<DiveServerMiddlewareProviderInfo>& type) {
    type.Base<server::ServerMiddlewareProviderInfo>();
}

}  // namespace mv8k::entry
