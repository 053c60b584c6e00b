/*
 * Registers the server error resolver, the start-up notices and the menu types under fixed names,
 * of which only the menu ones carry a prefix.
 */
#include "meta/notices/menu_meta_feature.h"
#include "meta/notices/one_time_notices.h"
#include "meta/notices/server_error_resolver.h"
#include "meta/register_feature_types.h"

namespace mv8k::meta {

void RegisterNoticesTypes() {
    using namespace registration;
    Add<ServerErrorResolver>("ServerErrorResolver");
    // The shared base OneTimeNoticeAppInit is abstract and is not registered here.
    Add<EarlyAccessAppInit>("EarlyAccessAppInit");
    Add<LicenseAgreementAppInit>("LicenseAgreementAppInit");
    Add<MenuUIMap>("Menu.MenuUIMap");
    Add<MenuMetaFeature>("Menu.MenuMetaFeature");
    Add<MenuHomeButtonHandler>("Menu.MenuHomeButtonHandler");
}

}  // namespace mv8k::meta
