/*
 * Brings the device's push token to the server. FirebaseManager waits for a login, starts the
 * chosen API once, stores the token that the API raises and sends it in a background request.
 * Token and login may come in either order, since TrySendToken runs after both and acts only when
 * it has the two. The subscriptions must stand before the API is initialized, because both
 * implementations raise their token inside Initialize.
 */
#include "entry/push/firebase_manager.h"

#include "app/components/app_component_registry.h"
#include "app/events/game_events_registry.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "entry/device/device_identifier.h"
#include "foundation/jobs/async_job_utils.h"
#include "meta/build/build_manager.h"
#include "server/requests/modern_request_builder.h"
#include "server/simulator/simulated_apis.h"
#include "server/simulator/simulator_request_builder.h"
#include "server/simulator/simulator_request_queue.h"

namespace mv8k::entry {

void RuntimeFirebaseApi::Initialize() {
    engine::Log::Info("Firebase Messaging initialized");
    TokenReceived("desktop:" + NewGuid());
}

void EditorFirebaseApi::Initialize() {
    TokenReceived(tokenPrefix + NewGuid());
    engine::Log::Info("Firebase SDK started in editor mode");
}

void EditorFirebaseApi::SendToken() {
    TokenReceived(tokenPrefix + NewGuid());
}

void EditorFirebaseApi::TestFirebase() {
    auto request = std::make_shared<server::SimulatorRequest<bool>>();
    request->message = "Firebase init";
    request->AddResult("Error", [] { return false; });
    request->AddResult("Success", [] { return true; });
    // The panel's answer may come after this object is gone, so the callback holds it weakly and
    // then does nothing.
    server::SimulatorRequestQueue::AddRequest<bool>(request, [weak = weak_from_this()](const bool& success) {
        auto self = weak.lock();
        if (!self || !success) return;
        self->SendToken();
        engine::Log::Info("Firebase test succeeded");
    });
}

void FirebaseManager::OnConstruct() {
    // An API given through SetApi beforehand is kept; only an empty slot gets the desktop one.
    if (!_api) _api = std::make_shared<RuntimeFirebaseApi>();
    _gameEvents += app::GameEventsRegistry::Subscribe(*this, &FirebaseManager::OnLogin);
    // The weak pointer needs the manager to be owned by a shared_ptr, as FirebaseFeature creates
    // it.
    _tokenReceived = _api->TokenReceived.Subscribe([weak = weak_from_this()](const std::string& token) {
        if (auto self = weak.lock()) self->OnTokenReceived(token);
    });
    _messageReceived = _api->MessageReceived.Subscribe(
        [](const std::string& message) { engine::Log::Info("Firebase message: \"{0}\"", message); });
}

void FirebaseManager::OnDeconstruct() {
    _gameEvents.Clear();
    _tokenReceived = {};
    _messageReceived = {};
    _api = nullptr;
}

void FirebaseManager::OnLogin(const meta::LoginGameEventData&) {
    // Set before Initialize, whose token arrives during that call and would otherwise be stored
    // but not sent.
    _loggedIn = true;
    // A later login sends the stored token again without starting the API a second time.
    if (_isInitialized) return TrySendToken();
    auto build = app::AppComponentRegistry::Get<meta::BuildManager>();
    // The initialized flag stays false here, so the next login checks the build information again.
    if (!build || !build->firebaseEnabled) return;
    _isInitialized = true;
    _api->Initialize();
}

void FirebaseManager::OnTokenReceived(const std::string& token) {
    _token = token;
    _hasToken = true;
    TrySendToken();
}

void FirebaseManager::TrySendToken() {
    // A token that arrives before login waits in _token; a newer one overwrites it, so only the
    // latest is sent.
    if (_loggedIn && _hasToken) SendToken();
}

void FirebaseManager::SendToken() {
    auto builder = server::ModernRequestBuilder::Create();
    builder->SetCommand("DeviceToken", "update")
        .SetRequestName("SetPushNotificationToken")
        .AddDefaultInput()
        .AddInputValue("deviceToken", foundation::JsonValue(_token))
        .SetBackground(true);
    auto job = builder->CreateRequestJobBool();
    // The callback holds its own pointer to the job, which keeps the job alive for the Dispose
    // call.
    foundation::AsyncJobUtils::Start(job, [job] { job->Dispose(); });
}

void FirebaseManager::Describe(engine::TypeBuilder<FirebaseManager>& type) {
    type.Base<app::AppComponent>();
}

void FirebaseFeature::OnConstruct() {
    auto manager = std::make_shared<FirebaseManager>();
    // The simulated API has to be set before the component is added, as OnConstruct fills an empty
    // slot and subscribes to whichever API it finds.
    if (server::SimulatedApis::IsChosen("Push messaging")) manager->SetApi(std::make_shared<EditorFirebaseApi>());
    AddComponent(manager);
}

void FirebaseFeature::Describe(engine::TypeBuilder<FirebaseFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::entry
