/*
 * Runs the kit's type registrations, widgets first, then effects, bindings and sounds, and
 * installs the gallery content check after them.
 */
#include "uikit/register_types.h"

#include "uikit/binding/register_binding_types.h"
#include "uikit/effects/register_effect_types.h"
#include "uikit/sound/sfx_scheme.h"
#include "uikit/widgets/gallery_content_check.h"
#include "uikit/widgets/register_widget_types.h"

namespace mv8k::uikit {

void RegisterTypes() {
    RegisterWidgetTypes();
    RegisterEffectTypes();
    RegisterBindingTypes();
    RegisterSoundTypes();
    InstallGalleryContentCheck();
}

}  // namespace mv8k::uikit
