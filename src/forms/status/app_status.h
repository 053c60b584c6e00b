#pragma once

#include "app/features/asset_feature.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}

namespace mv8k::forms {

// Numbers, dates and formats are read and written the same way on every device.
namespace FixCultureRuntime {
// Switches the process to the invariant ("C") locale. Once, before the first scene starts.
void FixCulture();
}  // namespace FixCultureRuntime

// Whether the application has finished starting: set by the loader when its screen closes.
namespace AppStatusHandler {
bool& isAppInitialized();
void Reset();
}  // namespace AppStatusHandler

// A package's common feature: the base behaviour, no components of its own.
class CommonInitializerFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<CommonInitializerFeature>& type);
};

// The interface feature; adds nothing when constructed.
class UIFeature : public app::AssetFeature {
public:
    static void Describe(engine::TypeBuilder<UIFeature>& type);

protected:
    void OnConstruct() override {}
};

}  // namespace mv8k::forms
