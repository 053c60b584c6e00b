/*
 * Registers the loader's provider interface, manager, feature, view model and screen view with the
 * type registration, each under a name that starts with "Loader.".
 */
#include "entry/loader/app_loader_manager.h"
#include "entry/loader/loader_screen_view.h"
#include "entry/register_feature_types.h"

namespace mv8k::entry {

void RegisterLoaderTypes() {
    using namespace registration;
    Add<ILoaderProgressProvider>("Loader.ILoaderProgressProvider");
    Add<AppLoaderManager>("Loader.AppLoaderManager");
    Add<AppLoaderFeature>("Loader.AppLoaderFeature");
    Add<LoaderProgressProviderModel>("Loader.LoaderProgressProviderModel");
    Add<LoaderScreenView>("Loader.LoaderScreenView");
}

}  // namespace mv8k::entry
