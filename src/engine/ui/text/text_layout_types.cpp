/*
 * Enters the UI's text and layout types in the type registry under dotted string names.
 * RegisterTextAndLayoutTypes is the one entry point: it runs RegisterEnums first, then adds the
 * font, the layout interfaces and the components, with an interface always ahead of the types that
 * name it as a base. Each enum constant is paired by hand with its string, so a constant added to
 * one of these enums has to be added here too to be listed.
 */
#include "engine/ui/text/text_layout_types.h"

#include "engine/core/type_builder.h"
#include "engine/ui/layout/aspect_ratio_fitter.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_grid_group.h"
#include "engine/ui/layout/layout_linear_group.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text.h"

namespace mv8k::engine {

namespace {
// Shared by every registration below. The "Engine." at the front of the type names is spelled out
// in each string, so changing this constant leaves those names as they are.
constexpr const char* layoutModule = "Engine";

// AddEnum is followed by one call per constant, chained on what the previous call returned, each
// giving the registered name and the value.
void RegisterEnums() {
    Types().AddEnum<FontStyle>("Engine.FontStyle", layoutModule)("Normal", FontStyle::Normal)("Bold", FontStyle::Bold)(
        "Italic", FontStyle::Italic)("BoldAndItalic", FontStyle::BoldAndItalic);
    Types().AddEnum<TextAnchor>("Engine.TextAnchor", layoutModule)("UpperLeft", TextAnchor::UpperLeft)(
        "UpperCenter", TextAnchor::UpperCenter)("UpperRight", TextAnchor::UpperRight)(
        "MiddleLeft", TextAnchor::MiddleLeft)("MiddleCenter", TextAnchor::MiddleCenter)(
        "MiddleRight", TextAnchor::MiddleRight)("LowerLeft", TextAnchor::LowerLeft)(
        "LowerCenter", TextAnchor::LowerCenter)("LowerRight", TextAnchor::LowerRight);
    Types().AddEnum<HorizontalWrapMode>("Engine.HorizontalWrapMode", layoutModule)("Wrap", HorizontalWrapMode::Wrap)(
        "Overflow", HorizontalWrapMode::Overflow);
    Types().AddEnum<VerticalWrapMode>("Engine.VerticalWrapMode", layoutModule)("Truncate", VerticalWrapMode::Truncate)(
        "Overflow", VerticalWrapMode::Overflow);
    using Grid = GridLayoutGroup;
    // The name of a nested enum carries its outer class, as in GridLayoutGroup.Corner. The alias
    // Grid shortens the code only and does not reach the registry.
    Types().AddEnum<Grid::Corner>("Engine.UI.GridLayoutGroup.Corner", layoutModule)(
        "UpperLeft", Grid::Corner::UpperLeft)("UpperRight", Grid::Corner::UpperRight)(
        "LowerLeft", Grid::Corner::LowerLeft)("LowerRight", Grid::Corner::LowerRight);
    Types().AddEnum<Grid::Axis>("Engine.UI.GridLayoutGroup.Axis", layoutModule)("Horizontal", Grid::Axis::Horizontal)(
        "Vertical", Grid::Axis::Vertical);
    Types().AddEnum<Grid::Constraint>("Engine.UI.GridLayoutGroup.Constraint", layoutModule)(
        "Flexible", Grid::Constraint::Flexible)("FixedColumnCount", Grid::Constraint::FixedColumnCount)(
        "FixedRowCount", Grid::Constraint::FixedRowCount);
    using Fit = ContentSizeFitter::FitMode;
    Types().AddEnum<Fit>("Engine.UI.ContentSizeFitter.FitMode", layoutModule)("Unconstrained", Fit::Unconstrained)(
        "MinSize", Fit::MinSize)("PreferredSize", Fit::PreferredSize);
    using Aspect = AspectRatioFitter::AspectMode;
    Types().AddEnum<Aspect>("Engine.UI.AspectRatioFitter.AspectMode", layoutModule)("None", Aspect::None)(
        "WidthControlsHeight", Aspect::WidthControlsHeight)("HeightControlsWidth", Aspect::HeightControlsWidth)(
        "FitInParent", Aspect::FitInParent)("EnvelopeParent", Aspect::EnvelopeParent);
}
}  // namespace

void RegisterTextAndLayoutTypes() {
    RegisterEnums();
    Types().Add<Font>("Engine.Font", layoutModule);
    Types().Add<ILayoutElement>("Engine.UI.ILayoutElement", layoutModule);
    Types().Add<ILayoutController>("Engine.UI.ILayoutController", layoutModule);
    // Base names the direct interface alone. LayoutGroup below therefore lists ILayoutGroup and
    // not ILayoutController, which is named once, here.
    Types().Add<ILayoutGroup>("Engine.UI.ILayoutGroup", layoutModule).Base<ILayoutController>();
    Types().Add<ILayoutSelfController>("Engine.UI.ILayoutSelfController", layoutModule).Base<ILayoutController>();
    Types().Add<ILayoutIgnorer>("Engine.UI.ILayoutIgnorer", layoutModule);
    Types().Add<Text>("Engine.UI.Text", layoutModule).Base<ILayoutElement>();
    // Base calls chain, one for each interface, when a type has several.
    Types().Add<LayoutElement>("Engine.UI.LayoutElement", layoutModule).Base<ILayoutElement>().Base<ILayoutIgnorer>();
    Types().Add<LayoutGroup>("Engine.UI.LayoutGroup", layoutModule).Base<ILayoutElement>().Base<ILayoutGroup>();
    Types().Add<HorizontalOrVerticalLayoutGroup>("Engine.UI.HorizontalOrVerticalLayoutGroup", layoutModule);
    Types().Add<HorizontalLayoutGroup>("Engine.UI.HorizontalLayoutGroup", layoutModule);
    Types().Add<VerticalLayoutGroup>("Engine.UI.VerticalLayoutGroup", layoutModule);
    Types().Add<GridLayoutGroup>("Engine.UI.GridLayoutGroup", layoutModule);
    Types().Add<ContentSizeFitter>("Engine.UI.ContentSizeFitter", layoutModule).Base<ILayoutSelfController>();
    Types().Add<AspectRatioFitter>("Engine.UI.AspectRatioFitter", layoutModule).Base<ILayoutSelfController>();
}

}  // namespace mv8k::engine
