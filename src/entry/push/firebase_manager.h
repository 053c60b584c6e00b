#pragma once

#include <memory>
#include <string>

#include "app/components/app_component.h"
#include "app/features/asset_feature.h"
#include "engine/core/event.h"
#include "meta/core/meta_events.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::entry {

class IFirebaseApi {
public:
    virtual ~IFirebaseApi() = default;
    engine::Event<std::string> TokenReceived;    // the push token
    engine::Event<std::string> MessageReceived;  // the message
    virtual void Initialize() = 0;
};

// Push messaging on the desktop: no network, so no message ever arrives; the token is a new random one of
// this device at each start, told at once.
class RuntimeFirebaseApi final : public IFirebaseApi {
public:
    void Initialize() override;
};

// Push messaging answered on the request-simulation panel: test tokens, and a test of the start.
class EditorFirebaseApi final : public IFirebaseApi, public std::enable_shared_from_this<EditorFirebaseApi> {
public:
    static constexpr const char* tokenPrefix = "test-token:";

    // Raises a test token.
    void Initialize() override;
    // Raises another test token.
    void SendToken();
    // Asks "Firebase init" on the panel: "Error" does nothing, "Success" raises a new test token.
    void TestFirebase();
};

// Starts push messaging at the first login whose build information enables it and tells the server every
// token it learns, once logged in, as a background request.
class FirebaseManager final : public app::AppComponent, public std::enable_shared_from_this<FirebaseManager> {
public:
    // Before its construct; the desktop's unless the simulated one was chosen.
    void SetApi(std::shared_ptr<IFirebaseApi> api) { _api = std::move(api); }

    static void Describe(engine::TypeBuilder<FirebaseManager>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    void OnLogin(const meta::LoginGameEventData& event);
    void OnTokenReceived(const std::string& token);
    void TrySendToken();
    void SendToken();

    std::shared_ptr<IFirebaseApi> _api;
    bool _isInitialized = false;
    bool _hasToken = false;
    bool _loggedIn = false;
    std::string _token;
    engine::Subscription _tokenReceived;
    engine::Subscription _messageReceived;
    engine::Subscriptions _gameEvents;
};

class FirebaseFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<FirebaseFeature>& type);

protected:
    void OnConstruct() override;
};

}  // namespace mv8k::entry
