#include "uikit/register_types.h"

#include "uikit/effects/register_effect_types.h"

namespace mv8k::uikit {

void RegisterTypes() {
    RegisterEffectTypes();
}

}  // namespace mv8k::uikit
