/*
 * Stands in on the desktop for a mobile plug-in and offers its stored user id as one more source
 * of the device identifier. The feature creates the scene object for the plug-in's events and adds
 * the source to the identifier provider of its node; deconstruction undoes both. Prompts do
 * nothing and notifications are not scheduled, while the two persistent-data functions really read
 * and write one-line files in the data folder.
 */
#include "entry/device/velmora_common.h"

#include <fstream>
#include <limits>
#include <system_error>

#include "app/features/app_node.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/random.h"
#include "engine/core/type_builder.h"
#include "engine/os/data_folder.h"
#include "foundation/json/hash.h"

namespace mv8k::entry {

std::string AndroidNotificationConfiguration::ToJson() const {
    foundation::Hash json;
    json.Set("secondsFromNow", secondsFromNow);
    json.Set("title", title);
    json.Set("subtitle", subtitle);
    json.Set("tickerText", tickerText);
    json.Set("extraData", extraData);
    json.Set("smallIcon", smallIcon);
    json.Set("largeIcon", largeIcon);
    json.Set("requestCode", requestCode);
    json.Set("groupKey", groupKey);
    json.Set("color", color);
    json.Set("isGroupSummary", isGroupSummary);
    json.Set("cancelsNotificationId", cancelsNotificationId);
    json.Set("sound", sound);
    json.Set("vibrate", vibrate);
    json.Set("useExactTiming", useExactTiming);
    return json.ToString();
}

void VelmoraCommonWrapper::ShowAlertPrompt(const std::string&, const std::string&, const std::string&,
                                           const std::string&, const std::string&, const std::string&) {}

int32_t VelmoraCommonWrapper::ScheduleNotification(AndroidNotificationConfiguration& configuration) {
    // A request code of -1 means that none was chosen. The random one is written into the caller's
    // configuration, so the caller sees it after the call, although the returned id is -1 in
    // either case.
    if (configuration.requestCode == -1)
        configuration.requestCode = engine::Random::Shared().Range(0, std::numeric_limits<int32_t>::max());
    return -1;
}

std::string VelmoraCommonWrapper::GetStringFromPersistentDataPath(const std::string& fileName) {
    std::ifstream file(engine::DataFolder::Path() / fileName, std::ios::binary);
    std::string line;
    // Only the first line counts, without its line break. A file that is missing or cannot be
    // opened gives an empty string.
    if (file) std::getline(file, line);
    return line;
}

void VelmoraCommonWrapper::SetStringToPersistentDataPath(const std::string& fileName, const std::string& text) {
    const auto path = engine::DataFolder::Path() / fileName;
    std::error_code error;
    // The error is deliberately left unread: at the first write there is no file to remove, and
    // the open below decides whether writing is possible.
    std::filesystem::remove(path, error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        engine::Log::Warning("AndroidId opening file for writing failed: {0}", path.string());
        return;
    }
    // The line break is what the reader's getline strips: "abc" is stored as "abc\n" and read back
    // as "abc". Text that itself has several lines would come back as its first line only.
    file << text << '\n';
}

engine::Event<std::string>& VelmoraCommonEvents::PromptFinishedWithText() {
    // Made at the first call and then shared by the whole process, so subscribers need no instance
    // of the component; the other two events work alike.
    static engine::Event<std::string> event;
    return event;
}

engine::Event<>& VelmoraCommonEvents::PromptCancelled() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& VelmoraCommonEvents::WritePermissionGranted() {
    static engine::Event<> event;
    return event;
}

void VelmoraCommonEvents::Describe(engine::TypeBuilder<VelmoraCommonEvents>& type) {
    type.Base<engine::SceneBehaviour>();
}

std::optional<std::string> VelmoraCommonDeviceIdentifierSource::Get() {
    std::string id = VelmoraCommonWrapper::GetUserUDID();
    // An empty id is reported as no value, the way the other sources report a missing entry.
    if (id.empty()) return std::nullopt;
    return id;
}

bool VelmoraCommonDeviceIdentifierSource::Set(const std::string& value) {
    VelmoraCommonWrapper::SetUserUDID(value);
    return true;
}

void VelmoraCommonFeature::OnConstruct() {
    auto& object = engine::SceneObject::Create(VelmoraCommonEvents::objectName, node()->root().TryGet());
    object.AddComponent<VelmoraCommonEvents>();
    // A handle and not a pointer, because the scene may destroy the object before this feature is
    // deconstructed; TryGet then gives null and the second destroy is skipped.
    _host = engine::Handle<engine::SceneObject>(&object);
    _source = std::make_shared<VelmoraCommonDeviceIdentifierSource>();
    _provider = node()->GetComponent<CommonDeviceIdentifierProvider>();
    // DeviceIdentifierFeature must have added its provider to this node already, or construction
    // stops here. The source should also arrive before the first identifier request, since the
    // provider reads its sources only then or at Reload.
    engine::Check(_provider != nullptr, "The device identifier comes before the common plug-in");
    _provider->AddSource(_source, sourcePriority);
    VelmoraCommonWrapper::RequestWritePermission();
}

void VelmoraCommonFeature::OnDeconstruct() {
    // The provider finds the entry by the source's address, so it has to be removed while _source
    // still holds the object. An id that is already loaded stays in the provider.
    if (_provider) _provider->RemoveSource(_source.get());
    _provider = nullptr;
    _source = nullptr;
    if (engine::SceneObject* host = _host.TryGet()) engine::ObjectStore::Instance().Destroy(*host);
    _host.Reset();
}

void VelmoraCommonFeature::Describe(engine::TypeBuilder<VelmoraCommonFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::entry
