#pragma once

namespace mv8k::uikit {

// Registers the widgets, fitters, layouts, scroll helpers, tiled templates, info records, right-to-left and
// advanced text, and the sound players with their enums.
void RegisterWidgetTypes();

}  // namespace mv8k::uikit
