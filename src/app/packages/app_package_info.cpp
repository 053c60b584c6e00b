/*
 * Answers which modules belong to a package by scanning the module records and their package
 * references. Nothing is cached, so each query reads the records anew; GetPackageModules filters
 * and orders, and leaves the membership test to IsModuleInPackage.
 */
#include "app/packages/app_package_info.h"

#include "app/db/db_list.h"
#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"
#include "foundation/collections/array_utils.h"

namespace mv8k::app {

void AppPackageInfo::Describe(engine::TypeBuilder<AppPackageInfo>& type) {
    type.Base<DBItem>();
}

void AppModuleInfo::Describe(engine::TypeBuilder<AppModuleInfo>& type) {
    type.Base<DBItem>().Base<IAppPlatformable>();
    ReferenceListField(type, "packages", &AppModuleInfo::packages);
    type.Field("enabled", &AppModuleInfo::enabled)
        .Field("priority", &AppModuleInfo::priority)
        .Field("appPlatforms", &AppModuleInfo::appPlatforms);
}

namespace AppPackageUtils {

bool IsModuleInPackage(const AppModuleInfo& module, const AppPackageInfo* package) {
    for (const auto& reference : module.packages)
        if (DBItemReferenceUtils::Is(&reference, package)) return true;
    return false;
}

void GetPackageModules(const AppPackageInfo* package, bool includeInactive, AppModules& result) {
    result.clear();
    for (const auto& module : DBList::GetItems<AppModuleInfo>()) {
        if (!includeInactive && (!module->enabled || !IAppPlatformableUtils::Supported(*module))) continue;
        if (!IsModuleInPackage(*module, package)) continue;
        const int32_t priority = module->priority;
        // Inserting behind the entries whose priority is not above this one's keeps the list
        // sorted as it grows: modules read as A 10, B 5, C 10 end as B, A, C. With < in place of
        // <=, C would land before A.
        foundation::ArrayUtils::InsertAfter(result, module,
                                            [priority](const auto& entry) { return entry->priority <= priority; });
    }
}

}  // namespace AppPackageUtils

}  // namespace mv8k::app
