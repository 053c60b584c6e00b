#pragma once

#include <deque>
#include <memory>

#include "app/components/app_component.h"
#include "app/features/asset_feature.h"
#include "server/errors/game_error_resolver.h"

namespace mv8k::server {

// Resolves one game error at a time, in the order they came, each through the resolver that came with it.
class GameErrorResolverQueue : public app::AppComponent, public std::enable_shared_from_this<GameErrorResolverQueue> {
public:
    struct ErrorEntry {
        GameErrorData errorData;
        std::shared_ptr<IGameErrorResolver> resolver;
    };

    void AddError(GameErrorData error, std::shared_ptr<IGameErrorResolver> resolver);
    bool isRunning() const { return _isRunning; }

    static void Describe(engine::TypeBuilder<GameErrorResolverQueue>& type);

private:
    void ContinueQueue();
    void Resolve(ErrorEntry entry);

    std::deque<ErrorEntry> _errorQueue;
    GameErrorResolveJob _current;
    bool _isRunning = false;
};

class GameErrorsFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<GameErrorsFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::server
