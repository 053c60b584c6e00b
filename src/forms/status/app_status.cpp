/*
 * Sets the process locale and holds one process-wide startup flag, which callers read and write
 * through a reference.
 */
#include "forms/status/app_status.h"

#include <clocale>
#include <locale>

#include "engine/core/type_builder.h"

namespace mv8k::forms {

void FixCultureRuntime::FixCulture() {
    std::setlocale(LC_ALL, "C");
    // setlocale covers the C functions; this covers C++ streams created from now on, while
    // existing streams keep their locale.
    std::locale::global(std::locale::classic());
}

bool& AppStatusHandler::isAppInitialized() {
    static bool initialized = false;
    return initialized;
}

void AppStatusHandler::Reset() {
    isAppInitialized() = false;
}

void CommonInitializerFeature::Describe(engine::TypeBuilder<CommonInitializerFeature>& type) {
    type.Base<app::AssetFeature>();
}

void UIFeature::Describe(engine::TypeBuilder<UIFeature>& type) {
    type.Base<app::AssetFeature>();
}

}  // namespace mv8k::forms
