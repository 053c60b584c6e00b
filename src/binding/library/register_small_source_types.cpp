/*
 * Registers the lerp sources, the switcher, the list model and the URL button under fixed names in
 * the engine's shared registry.
 */
#include "binding/library/data_source_lerp.h"
#include "binding/library/list_model.h"
#include "binding/library/simple_switcher.h"
#include "binding/library/url_button.h"
#include "binding/register_feature_types.h"

namespace mv8k::binding {

void RegisterSmallSourceTypes() {
    using namespace registration;
    auto& types = engine::Types();
    types.Add<DataSourceLerpFloat>("Velmora.Extended.Binding.DataSourceLerpFloat", extended);
    types.Add<DataSourceLerpInt>("Velmora.Extended.Binding.DataSourceLerpInt", extended);
    // The name sits one level above the `extended` module, so neither shared constant fits here.
    types.Add<SimpleSwitcher>("Velmora.Extended.SimpleSwitcher", "Velmora.Extended");
    types.Add<ListModel>("Velmora.Binding.ListModel", module);
    types.Add<UrlButton>("Velmora.Binding.UrlButton", module);
}

}  // namespace mv8k::binding
