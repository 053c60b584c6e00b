/*
 * Registers the menu's loader types, the key point and the scene views, each under a literal name
 * starting with "Menu.", so renaming a class leaves its registered name as it was. MenuViewBase
 * goes in ahead of the four views derived from it.
 */
#include "entry/menu/key_point.h"
#include "entry/menu/menu_loader.h"
#include "entry/menu/menu_views.h"
#include "entry/register_feature_types.h"

namespace mv8k::entry {

void RegisterMenuTypes() {
    using namespace registration;
    Add<ServerMenuLoaderApi>("Menu.ServerMenuLoaderApi");
    Add<MenuLoaderAppComponent>("Menu.MenuLoaderAppComponent");
    Add<MenuHelper>("Menu.MenuHelper");
    Add<MenuLoadingAppInitProvider>("Menu.MenuLoadingAppInitProvider");
    Add<MenuLoaderFeature>("Menu.MenuLoaderFeature");
    Add<KeyPoint>("Menu.KeyPoint");
    Add<MenuViewBase>("Menu.MenuViewBase");
    Add<MenuCameraView>("Menu.MenuCameraView");
    Add<MenuCharacterView>("Menu.MenuCharacterView");
    Add<MenuVehicleView>("Menu.MenuVehicleView");
    Add<MenuMusic>("Menu.MenuMusic");
}

}  // namespace mv8k::entry
