#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::app {

// Player platforms, as records list them.
enum class RuntimePlatform : int32_t { Linux = 0, Windows = 1, MacOS = 2, Android = 3, IOS = 4 };

class BaseAppPlatformInfo : public DBItem {
public:
    virtual bool IsEnabled(bool editor, bool runtime) const = 0;
};

class AppPlatformInfo : public BaseAppPlatformInfo {
public:
    bool enabled = false;
    int32_t priority = 0;  // not read by any selection
    std::vector<RuntimePlatform> runtimePlatforms;

    static RuntimePlatform currentPlatform();
    bool EditorSupported() const { return false; }  // the running game is never the editor
    // Enabled, and the current platform is listed (or none is).
    bool BuildSupported() const;
    bool Supported() const { return BuildSupported(); }
    bool IsEnabled(bool editor, bool runtime) const override;

    static void Describe(engine::TypeBuilder<AppPlatformInfo>& type);
};

struct ImplementationPlatformSettings {
    DBItemReference platformInfo;  // a BaseAppPlatformInfo
    bool runtime = true;
    bool editor = true;

    static void Describe(engine::TypeBuilder<ImplementationPlatformSettings>& type);
};

struct ImplementationAppPlatforms {
    std::vector<std::shared_ptr<ImplementationPlatformSettings>> platformSettings;

    // No settings: everywhere; else where one entry's platform record is enabled for it.
    bool Supported() const;

    static void Describe(engine::TypeBuilder<ImplementationAppPlatforms>& type);
};

class IAppPlatformable {
public:
    virtual ~IAppPlatformable() = default;
    virtual const ImplementationAppPlatforms* platforms() const = 0;
};

namespace IAppPlatformableUtils {
// A missing settings object counts as no settings.
bool Supported(const IAppPlatformable& platformable);
}  // namespace IAppPlatformableUtils

// A platform-specific replacement of a target record, with its own sub-assets.
class ImplementationInfo : public DBItem, public IAppPlatformable {
public:
    DBItemReference target;
    int32_t priority = 0;  // lower comes first
    std::shared_ptr<ImplementationAppPlatforms> appPlatforms;

    const ImplementationAppPlatforms* platforms() const override { return appPlatforms.get(); }

    static void Describe(engine::TypeBuilder<ImplementationInfo>& type);
};

using Implementations = std::vector<std::shared_ptr<ImplementationInfo>>;

// The implementations of a record, by ascending priority; cached per record.
namespace ImplementationUtils {
const Implementations& GetImplementationsArray(const IDBItem* item);
bool HasImplementations(const IDBItem* item);
const Implementations& GetSupportedImplementationsArray(const IDBItem* item);
std::shared_ptr<ImplementationInfo> GetSupportedImplementation(const IDBItem* item);
bool HasSupportedImplementation(const IDBItem* item);
// True without implementations; else whether one is supported.
bool Implemented(const IDBItem* item);
std::shared_ptr<IDBItem> GetSupportedImplementationOrSelf(std::shared_ptr<IDBItem> item);
// Forgets the caches, for a new boot in the same process.
void Reset();
}  // namespace ImplementationUtils

}  // namespace mv8k::app
