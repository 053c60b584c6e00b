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
constexpr const char* module = "Engine";

void RegisterEnums() {
    Types().AddEnum<FontStyle>("Engine.FontStyle", module)("Normal", FontStyle::Normal)("Bold", FontStyle::Bold)(
        "Italic", FontStyle::Italic)("BoldAndItalic", FontStyle::BoldAndItalic);
    Types().AddEnum<TextAnchor>("Engine.TextAnchor", module)("UpperLeft", TextAnchor::UpperLeft)(
        "UpperCenter", TextAnchor::UpperCenter)("UpperRight", TextAnchor::UpperRight)(
        "MiddleLeft", TextAnchor::MiddleLeft)("MiddleCenter", TextAnchor::MiddleCenter)(
        "MiddleRight", TextAnchor::MiddleRight)("LowerLeft", TextAnchor::LowerLeft)(
        "LowerCenter", TextAnchor::LowerCenter)("LowerRight", TextAnchor::LowerRight);
    Types().AddEnum<HorizontalWrapMode>("Engine.HorizontalWrapMode", module)("Wrap", HorizontalWrapMode::Wrap)(
        "Overflow", HorizontalWrapMode::Overflow);
    Types().AddEnum<VerticalWrapMode>("Engine.VerticalWrapMode", module)("Truncate", VerticalWrapMode::Truncate)(
        "Overflow", VerticalWrapMode::Overflow);
    using Grid = GridLayoutGroup;
    Types().AddEnum<Grid::Corner>("Engine.UI.GridLayoutGroup.Corner", module)("UpperLeft", Grid::Corner::UpperLeft)(
        "UpperRight", Grid::Corner::UpperRight)("LowerLeft", Grid::Corner::LowerLeft)("LowerRight",
                                                                                      Grid::Corner::LowerRight);
    Types().AddEnum<Grid::Axis>("Engine.UI.GridLayoutGroup.Axis", module)("Horizontal", Grid::Axis::Horizontal)(
        "Vertical", Grid::Axis::Vertical);
    Types().AddEnum<Grid::Constraint>("Engine.UI.GridLayoutGroup.Constraint", module)(
        "Flexible", Grid::Constraint::Flexible)("FixedColumnCount", Grid::Constraint::FixedColumnCount)(
        "FixedRowCount", Grid::Constraint::FixedRowCount);
    using Fit = ContentSizeFitter::FitMode;
    Types().AddEnum<Fit>("Engine.UI.ContentSizeFitter.FitMode", module)("Unconstrained", Fit::Unconstrained)(
        "MinSize", Fit::MinSize)("PreferredSize", Fit::PreferredSize);
    using Aspect = AspectRatioFitter::AspectMode;
    Types().AddEnum<Aspect>("Engine.UI.AspectRatioFitter.AspectMode", module)("None", Aspect::None)(
        "WidthControlsHeight", Aspect::WidthControlsHeight)("HeightControlsWidth", Aspect::HeightControlsWidth)(
        "FitInParent", Aspect::FitInParent)("EnvelopeParent", Aspect::EnvelopeParent);
}
}  // namespace

void RegisterTextAndLayoutTypes() {
    RegisterEnums();
    Types().Add<Font>("Engine.Font", module);
    Types().Add<ILayoutElement>("Engine.UI.ILayoutElement", module);
    Types().Add<ILayoutController>("Engine.UI.ILayoutController", module);
    Types().Add<ILayoutGroup>("Engine.UI.ILayoutGroup", module).Base<ILayoutController>();
    Types().Add<ILayoutSelfController>("Engine.UI.ILayoutSelfController", module).Base<ILayoutController>();
    Types().Add<ILayoutIgnorer>("Engine.UI.ILayoutIgnorer", module);
    Types().Add<Text>("Engine.UI.Text", module).Base<ILayoutElement>();
    Types().Add<LayoutElement>("Engine.UI.LayoutElement", module).Base<ILayoutElement>().Base<ILayoutIgnorer>();
    Types().Add<LayoutGroup>("Engine.UI.LayoutGroup", module).Base<ILayoutElement>().Base<ILayoutGroup>();
    Types().Add<HorizontalOrVerticalLayoutGroup>("Engine.UI.HorizontalOrVerticalLayoutGroup", module);
    Types().Add<HorizontalLayoutGroup>("Engine.UI.HorizontalLayoutGroup", module);
    Types().Add<VerticalLayoutGroup>("Engine.UI.VerticalLayoutGroup", module);
    Types().Add<GridLayoutGroup>("Engine.UI.GridLayoutGroup", module);
    Types().Add<ContentSizeFitter>("Engine.UI.ContentSizeFitter", module).Base<ILayoutSelfController>();
    Types().Add<AspectRatioFitter>("Engine.UI.AspectRatioFitter", module).Base<ILayoutSelfController>();
}

}  // namespace mv8k::engine
