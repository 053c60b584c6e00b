/*
 * Decides whether a record may be used on the platform the game was built for, and picks
 * platform-specific implementations of a record. A support check runs from an IAppPlatformable
 * through its settings entries to the platform records they refer to. The ImplementationUtils
 * functions build on two process-wide caches, the supported list being filtered from the full one,
 * so changes to records or settings after the first query stay unseen until Reset.
 */
#include "app/packages/app_platforms.h"

#include <algorithm>
#include <unordered_map>

#include "app/db/db_list.h"
#include "app/db/db_reference_fields.h"
#include "engine/core/process_wide.h"
#include "engine/core/type_builder.h"

namespace mv8k::app {

// Fixed when the program is built, not looked up at run time; a build for none of the three tested
// systems counts as Linux.
RuntimePlatform AppPlatformInfo::currentPlatform() {
#if defined(_WIN32)
    return RuntimePlatform::Windows;
#elif defined(__APPLE__)
    return RuntimePlatform::MacOS;
#elif defined(__ANDROID__)
    return RuntimePlatform::Android;
#else
    return RuntimePlatform::Linux;
#endif
}

bool AppPlatformInfo::BuildSupported() const {
    if (!enabled) return false;
    return runtimePlatforms.empty() ||
           std::find(runtimePlatforms.begin(), runtimePlatforms.end(), currentPlatform()) != runtimePlatforms.end();
}

// As the editor flag is ignored, a settings entry with runtime false and editor true does not
// enable its platform.
bool AppPlatformInfo::IsEnabled(bool /*editor: never the editor here*/, bool runtime) const {
    return runtime && BuildSupported();
}

void AppPlatformInfo::Describe(engine::TypeBuilder<AppPlatformInfo>& type) {
    type.Base<DBItem>()
        .Field("enabled", &AppPlatformInfo::enabled)
        .Field("priority", &AppPlatformInfo::priority)
        .Field("runtimePlatforms", &AppPlatformInfo::runtimePlatforms);
}

void ImplementationPlatformSettings::Describe(engine::TypeBuilder<ImplementationPlatformSettings>& type) {
    ReferenceField(type, "platformInfo", &ImplementationPlatformSettings::platformInfo);
    type.Field("runtime", &ImplementationPlatformSettings::runtime)
        .Field("editor", &ImplementationPlatformSettings::editor);
}

bool ImplementationAppPlatforms::Supported() const {
    // An empty list means no restriction, whereas a list with nothing but null entries or
    // references that give no platform record ends in false.
    if (platformSettings.empty()) return true;
    for (const auto& settings : platformSettings) {
        if (!settings) continue;
        auto platform = DBItemReferenceUtils::To<BaseAppPlatformInfo>(settings->platformInfo);
        if (platform && platform->IsEnabled(settings->editor, settings->runtime)) return true;
    }
    return false;
}

void ImplementationAppPlatforms::Describe(engine::TypeBuilder<ImplementationAppPlatforms>& type) {
    type.Field("platformSettings", &ImplementationAppPlatforms::platformSettings);
}

bool IAppPlatformableUtils::Supported(const IAppPlatformable& platformable) {
    const ImplementationAppPlatforms* platforms = platformable.platforms();
    return !platforms || platforms->Supported();
}

void ImplementationInfo::Describe(engine::TypeBuilder<ImplementationInfo>& type) {
    type.Base<DBItem>().Base<IAppPlatformable>();
    ReferenceField(type, "target", &ImplementationInfo::target);
    type.Field("priority", &ImplementationInfo::priority).Field("appPlatforms", &ImplementationInfo::appPlatforms);
}

namespace ImplementationUtils {

namespace {

// Both maps are keyed by the record's address, so an entry has meaning only as long as that record
// lives.
struct Caches : engine::ProcessWide<Caches> {
    std::unordered_map<const IDBItem*, Implementations> implementations;
    std::unordered_map<const IDBItem*, Implementations> supported;
};

Caches& PlatformCaches() {
    return Caches::Instance();
}

}  // namespace

const Implementations& GetImplementationsArray(const IDBItem* item) {
    auto& cache = PlatformCaches().implementations;
    if (auto found = cache.find(item); found != cache.end()) return found->second;
    Implementations list;
    // For a null item no implementation matches, and the empty list is cached under the null key
    // like any other result.
    for (const auto& implementation : DBList::GetItems<ImplementationInfo>())
        if (item && DBItemReferenceUtils::Is(&implementation->target, item)) list.push_back(implementation);
    // The sort must be stable so that equal priorities keep database order: A 0, B -1, C 0 becomes
    // B, A, C, and the first supported one wins in GetSupportedImplementation.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->priority < b->priority; });
    // An unordered_map does not move its elements when it grows, so references handed out earlier
    // stay valid while other records are added; they must not be kept across Reset.
    return cache.emplace(item, std::move(list)).first->second;
}

bool HasImplementations(const IDBItem* item) {
    return !GetImplementationsArray(item).empty();
}

const Implementations& GetSupportedImplementationsArray(const IDBItem* item) {
    auto& cache = PlatformCaches().supported;
    if (auto found = cache.find(item); found != cache.end()) return found->second;
    Implementations list;
    for (const auto& implementation : GetImplementationsArray(item))
        if (IAppPlatformableUtils::Supported(*implementation)) list.push_back(implementation);
    return cache.emplace(item, std::move(list)).first->second;
}

std::shared_ptr<ImplementationInfo> GetSupportedImplementation(const IDBItem* item) {
    const auto& supported = GetSupportedImplementationsArray(item);
    return supported.empty() ? nullptr : supported.front();
}

bool HasSupportedImplementation(const IDBItem* item) {
    return GetSupportedImplementation(item) != nullptr;
}

bool Implemented(const IDBItem* item) {
    return !HasImplementations(item) || HasSupportedImplementation(item);
}

// A null item comes back as null, since it has no implementations to replace it.
std::shared_ptr<IDBItem> GetSupportedImplementationOrSelf(std::shared_ptr<IDBItem> item) {
    if (auto implementation = GetSupportedImplementation(item.get())) return implementation;
    return item;
}

void Reset() {
    Caches::Reset();
}

}  // namespace ImplementationUtils

}  // namespace mv8k::app
