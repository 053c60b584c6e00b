#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "app/packages/app_platforms.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::app {

// A module package; its name is the package name.
class AppPackageInfo : public DBItem {
public:
    static void Describe(engine::TypeBuilder<AppPackageInfo>& type);
};

// A module: the packages it belongs to, and its sub-assets "Feature" (an asset feature) and "Template".
class AppModuleInfo : public DBItem, public IAppPlatformable {
public:
    std::vector<DBItemReference> packages;
    bool enabled = true;
    int32_t priority = 10;  // load order, ascending
    std::shared_ptr<ImplementationAppPlatforms> appPlatforms;

    const ImplementationAppPlatforms* platforms() const override { return appPlatforms.get(); }

    static void Describe(engine::TypeBuilder<AppModuleInfo>& type);
};

using AppModules = std::vector<std::shared_ptr<AppModuleInfo>>;

namespace AppPackageUtils {
// The package's modules by ascending priority, equal priorities in database order. Unless includeInactive,
// disabled modules and those the platform does not support are left out.
void GetPackageModules(const AppPackageInfo* package, bool includeInactive, AppModules& result);
bool IsModuleInPackage(const AppModuleInfo& module, const AppPackageInfo* package);
}  // namespace AppPackageUtils

}  // namespace mv8k::app
