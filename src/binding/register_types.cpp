#include "binding/register_types.h"

#include "binding/delegates/delegate_text.h"
#include "binding/delegates/property_delegate.h"
#include "binding/library/simple_switcher.h"
#include "binding/register_feature_types.h"

namespace mv8k::binding {

void RegisterTypes() {
    RegisterCoreTypes();
    RegisterReceiverTypes();
    RegisterTableTypes();
    RegisterValueTranslatorTypes();
    RegisterLibraryTypes();
    RegisterTextSourceTypes();
    RegisterInputFieldTypes();
    RegisterSmallSourceTypes();
    RegisterColorTypes();
    InstallDelegateContent();
}

void ResetState() {
    PropertyAccessCache::Reset();
}

}  // namespace mv8k::binding
