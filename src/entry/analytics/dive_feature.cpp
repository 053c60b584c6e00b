/*
 * Wires the analytics service into the application. Construction creates the scene object that
 * forwards pause notices, starts the service with the feature's settings, registers a type name,
 * serializer and controller for both server entries, and then adds the handlers that listen to the
 * game. Launch parameters and login meet in one shared DiveGameEventsHandler, which the launch
 * controller fills and which reports them at the first login.
 */
#include "entry/analytics/dive_feature.h"

#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "entry/analytics/desktop_dive.h"
#include "entry/analytics/dive_events.h"
#include "entry/analytics/dive_handlers.h"
#include "meta/build/app_version.h"
#include "server/analytics/app_analytics_settings.h"

namespace mv8k::entry {

void DiveFeature::OnConstruct() {
    auto& object = engine::SceneObject::Create("DiveSDK");
    // Pause notices must keep arriving after a scene change, or checkpoints would count background
    // time.
    object.KeepAcrossScenes();
    object.AddComponent<DiveSdkBehaviour>();
    _diveInstance = engine::Handle<engine::SceneObject>(&object);
    // Set before Initialize, whose own line already carries the game version.
    DesktopDive::SetGameVersion(meta::applicationVersion);
    DesktopDive::Initialize({_appToken, _hashKey, _serverUrl, true, true, _logs});

    // Created before the registrations because the launch controller needs it. The controller
    // holds it weakly, so ownership stays with the shared pointer added as a component below.
    auto gameEvents = std::make_shared<DiveGameEventsHandler>();
    auto& serialization = server::AppAnalyticsSettings::serializationSettings();
    auto& controllers = server::AppAnalyticsSettings::controllerSettings();
    serialization.SetEventType<DiveAppLaunchEventData>("DiveLaunch");
    serialization.SetEventSerializer<DiveAppLaunchEventData>(std::make_shared<DiveAppLaunchEventSerializer>());
    controllers.SetEventController<DiveAppLaunchEventData>(std::make_shared<DiveAppLaunchEventController>(gameEvents));
    serialization.SetEventType<DiveRegularEventData>("DiveRecord");
    serialization.SetEventSerializer<DiveRegularEventData>(std::make_shared<DiveRegularEventSerializer>());
    controllers.SetEventController<DiveRegularEventData>(std::make_shared<DiveRegularEventController>());

    AddComponent(gameEvents);
    AddComponent(std::make_shared<DiveAdsGameEventsHandler>());
    AddComponent(std::make_shared<DiveCustomParamsHandler>());
    AddComponent(std::make_shared<DiveScreenEventHandler>());
    AddComponent(std::make_shared<DiveTutorialGameEventsHandler>());
}

void DiveFeature::OnDeconstruct() {
    // The handle gives null if the object is already gone, so it is destroyed only while it
    // exists.
    if (engine::SceneObject* sdk = _diveInstance.TryGet()) engine::ObjectStore::Instance().Destroy(*sdk);
    _diveInstance.Reset();
}

// Describes the four settings under their field names; _diveInstance is runtime state and stays
// out.
void DiveFeature::Describe(engine::TypeBuilder<DiveFeature>& type) {
    type.Base<app::AssetFeature>()
        .Field("_appToken", &DiveFeature::_appToken)
        .Field("_hashKey", &DiveFeature::_hashKey)
        .Field("_serverUrl", &DiveFeature::_serverUrl)
        .Field("_logs", &DiveFeature::_logs);
}

}  // namespace mv8k::entry
