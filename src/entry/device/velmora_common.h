#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/features/asset_feature.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/scene_behaviour.h"
#include "engine/scene/scene_object.h"
#include "entry/device/device_identifier.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::entry {

// A local notification as the common plug-in takes it, as JSON whose keys are the field names.
struct AndroidNotificationConfiguration {
    int64_t secondsFromNow = 0;
    std::string title;
    std::string subtitle;
    std::string tickerText;
    std::string extraData;
    std::string smallIcon;
    std::string largeIcon;
    int32_t requestCode = -1;  // -1: a random one is drawn when scheduled
    std::string groupKey;
    int32_t color = -1;
    bool isGroupSummary = false;
    int32_t cancelsNotificationId = -1;
    bool sound = true;
    bool vibrate = true;
    bool useExactTiming = false;

    AndroidNotificationConfiguration() = default;
    AndroidNotificationConfiguration(int64_t secondsFromNow, std::string title, std::string subtitle,
                                     std::string tickerText)
        : secondsFromNow(secondsFromNow),
          title(std::move(title)),
          subtitle(std::move(subtitle)),
          tickerText(std::move(tickerText)) {}

    std::string ToJson() const;
};

// The calls of the framework's common plug-in, which lives only on Android. Everywhere else, as here, there is
// no plug-in and every call answers with its neutral value: nothing, empty text, false or -1.
class VelmoraCommonWrapper {
public:
    static constexpr const char* CLASS_NAME = "com.velmora.plugin.common.CommonPlugin";

    static void RequestWritePermission() {}
    // The outcome would arrive as one of the prompt events.
    static void ShowAlertPrompt(const std::string& title, const std::string& message, const std::string& promptHint,
                                const std::string& promptText, const std::string& positiveButton,
                                const std::string& negativeButton);
    static std::string GetUserUDID() { return {}; }
    static bool SetUserUDID(const std::string&) { return false; }
    static std::string GetUserName() { return {}; }
    static bool CheckForPermission(const std::string&) { return false; }
    // Draws a request code first when the configuration has none; answers the notification's id.
    static int32_t ScheduleNotification(AndroidNotificationConfiguration& configuration);
    static void CancelNotification(int32_t) {}
    static void CancelAllNotifications() {}

    // The first line of the file in the data folder; empty when it does not exist.
    static std::string GetStringFromPersistentDataPath(const std::string& fileName);
    // The file in the data folder made anew with the text as its one line.
    static void SetStringToPersistentDataPath(const std::string& fileName, const std::string& text);
};

// Receives the plug-in's callbacks on the scene object of that name and raises them as events.
class VelmoraCommonEvents : public engine::SceneBehaviour {
public:
    static constexpr const char* objectName = "VelmoraCommonEvents";

    static engine::Event<std::string>& PromptFinishedWithText();
    static engine::Event<>& PromptCancelled();
    static engine::Event<>& WritePermissionGranted();

    void promptFinishedWithText(const std::string& text) { PromptFinishedWithText()(text); }
    void promptCancelled() { PromptCancelled()(); }
    void writePermissionGranted() { WritePermissionGranted()(); }

    static void Describe(engine::TypeBuilder<VelmoraCommonEvents>& type);
};

// The device user id that the plug-in keeps: the first source of the device identifier.
class VelmoraCommonDeviceIdentifierSource final : public IDeviceIdentifierSource {
public:
    std::optional<std::string> Get() override;
    // True whatever the plug-in answers.
    bool Set(const std::string& value) override;
    const char* className() const override { return "VelmoraCommonDeviceIdentifierSource"; }
};

// Hosts the plug-in's callbacks, puts its identifier source ahead of the others and asks for the write
// permission.
class VelmoraCommonFeature : public app::AssetFeature {
public:
    static constexpr int32_t sourcePriority = -1;

    static void Describe(engine::TypeBuilder<VelmoraCommonFeature>& type);

protected:
    void OnConstruct() override;
    void OnDeconstruct() override;

private:
    engine::Handle<engine::SceneObject> _host;
    std::shared_ptr<VelmoraCommonDeviceIdentifierSource> _source;
    std::shared_ptr<CommonDeviceIdentifierProvider> _provider;
};

}  // namespace mv8k::entry
