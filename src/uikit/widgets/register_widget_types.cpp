/*
 * Binds the toolkit's C++ types and enums to the names and modules under which the engine's type
 * registry knows them. One public function fetches the registry and hands it to four private
 * groups, then calls the sound registration, which takes no registry argument. Classes go in as a
 * type with a full name and a module, and enums add their value names through chained calls. For
 * the widgets, the fields themselves are listed elsewhere, in the Describe function of each class.
 */
#include "uikit/widgets/register_widget_types.h"

#include "engine/core/type_builder.h"
#include "uikit/info/ui_info_records.h"
#include "uikit/layout/grid_layout_groups.h"
#include "uikit/layout/ui_fitters.h"
#include "uikit/layout/wheel_layout.h"
#include "uikit/scroll/scroll_focus.h"
#include "uikit/scroll/scroll_spring.h"
#include "uikit/scroll/threshold_scroll.h"
#include "uikit/sound/sfx_scheme.h"
#include "uikit/text/advanced_text.h"
#include "uikit/text/rtl_text_filter.h"
#include "uikit/widgets/bubble_root.h"
#include "uikit/widgets/button_scale.h"
#include "uikit/widgets/button_shortcut.h"
#include "uikit/widgets/button_target_graphic.h"
#include "uikit/widgets/canvas_visibility.h"
#include "uikit/widgets/ui_tiled_template.h"

namespace mv8k::uikit {
namespace {

// The registered name is a literal, separate from the C++ name and namespace. Renaming a class in
// code therefore leaves its registered name as it was, while editing the string changes what a
// lookup by name has to ask for. A new widget needs a line here in addition to its own Describe.
void RegisterWidgets(engine::TypeRegistry& types) {
    constexpr const char* module = "Velmora.EngineUI";
    // The call returns something that is itself called with a name and a value, and each further
    // pair of parentheses adds one more value. Value names are typed by hand, so a new enumerator
    // stays unknown to the registry until it is added to the chain.
    types.AddEnum<UILayoutDirection::Mode>("Velmora.EngineUI.UILayoutDirection.Mode", module)(
        "None", UILayoutDirection::Mode::None)("Horizontal", UILayoutDirection::Mode::Horizontal)(
        "Vertical", UILayoutDirection::Mode::Vertical)("Both", UILayoutDirection::Mode::Both);
    // The two button helpers use a different name prefix from most of their neighbours but the
    // same module; prefix and module are independent arguments.
    types.Add<ButtonScale>("Velmora.Extended.UI.Button.ButtonScale", module);
    types.Add<ButtonShortcut>("Velmora.Extended.UI.Button.ButtonShortcut", module);
    types.Add<BubbleRoot>("Velmora.EngineUI.BubbleRoot", module);
    // Marker and applier are registered separately because they are two components placed on
    // different objects: the marker on a graphic, the applier on a button.
    types.Add<ButtonTargetGraphic>("Velmora.EngineUI.ButtonTargetGraphic", module);
    types.Add<ButtonTargetGraphicApplier>("Velmora.EngineUI.ButtonTargetGraphicApplier", module);
    types.Add<CanvasVisibility>("Velmora.EngineUI.CanvasVisibility", module);
    types.Add<NonDrawableRaycastBlocker>("Libs.Velmora.EngineUI.Utils.Runtime.NonDrawableRaycastBlocker", module);
    // The base is abstract and still has an entry of its own. The two templates below name it as
    // their base in their Describe functions.
    types.Add<UITiledTemplateBase>("Velmora.EngineUI.TiledTemplate.UITiledTemplateBase", module);
    types.Add<UITiledTemplateDefault>("Velmora.EngineUI.TiledTemplate.UITiledTemplateDefault", module);
    types.Add<UITiledTemplateByRectSize>("Velmora.EngineUI.TiledTemplate.UITiledTemplateByRectSize", module);
    types.Add<ColorInfo>("Velmora.EngineUI.ColorInfo", module);
    types.Add<SpriteInfo>("Velmora.EngineUI.SpriteInfo", module);
    types.Add<TextureInfo>("Velmora.EngineUI.TextureInfo", module);
}

// Enums come before the fitters they are nested in. Value names such as "None" and "Horizontal"
// repeat from enum to enum and are told apart by the full name of the enum, in which nesting is
// written with dots.
void RegisterFittersAndLayouts(engine::TypeRegistry& types) {
    constexpr const char* module = "Velmora.EngineUI";
    // This mode registers no "Both", unlike the direction modes of the min-max and stretch fitters
    // below, so the value lists cannot be copied from one to another.
    types.AddEnum<UIFillInFreeSpaceFitter::Mode>("Velmora.EngineUI.Fitter.UIFillInFreeSpaceFitter.Mode", module)(
        "None", UIFillInFreeSpaceFitter::Mode::None)("Horizontal", UIFillInFreeSpaceFitter::Mode::Horizontal)(
        "Vertical", UIFillInFreeSpaceFitter::Mode::Vertical);
    types.AddEnum<UIMinMaxSizeFitter::DirectionMode>("Velmora.EngineUI.Fitter.UIMinMaxSizeFitter.DirectionMode",
                                                     module)("None", UIMinMaxSizeFitter::DirectionMode::None)(
        "Horizontal", UIMinMaxSizeFitter::DirectionMode::Horizontal)(
        "Vertical", UIMinMaxSizeFitter::DirectionMode::Vertical)("Both", UIMinMaxSizeFitter::DirectionMode::Both);
    // The values here choose a way of stretching and not an axis.
    types.AddEnum<UIScaleFitter::Mode>("Velmora.EngineUI.Fitter.UIScaleFitter.Mode", module)(
        "None", UIScaleFitter::Mode::None)("StretchSize", UIScaleFitter::Mode::StretchSize)(
        "StretchScale", UIScaleFitter::Mode::StretchScale);
    types.AddEnum<UIStretchFitter::StretchMode>("Velmora.EngineUI.Fitter.UIStretchFitter.StretchMode", module)(
        "None", UIStretchFitter::StretchMode::None)("Horizontal", UIStretchFitter::StretchMode::Horizontal)(
        "Vertical", UIStretchFitter::StretchMode::Vertical)("Both", UIStretchFitter::StretchMode::Both);
    types.Add<UIFitterBase>("Velmora.EngineUI.Fitter.UIFitterBase", module);
    types.Add<UIFillInFreeSpaceFitter>("Velmora.EngineUI.Fitter.UIFillInFreeSpaceFitter", module);
    types.Add<UIMinMaxSizeFitter>("Velmora.EngineUI.Fitter.UIMinMaxSizeFitter", module);
    types.Add<UIRotatedFitter>("Velmora.EngineUI.Fitter.UIRotatedFitter", module);
    types.Add<UISaveSizeAndScaleFitter>("Velmora.EngineUI.Fitter.UISaveSizeAndScaleFitter", module);
    types.Add<UIScaleFitter>("Velmora.EngineUI.Fitter.UIScaleFitter", module);
    types.Add<UISizeByChildrenFitter>("Velmora.EngineUI.Fitter.UISizeByChildrenFitter", module);
    types.Add<UIStretchFitter>("Velmora.EngineUI.Fitter.UIStretchFitter", module);

    using Grid = BaseGridLayoutGroup;
    // The alias shortens just the C++ side. The strings spell out the full class name, so changing
    // the alias does not affect the registry.
    types.AddEnum<Grid::Corner>("Velmora.EngineUI.Layout.BaseGridLayoutGroup.Corner", module)(
        "UpperLeft", Grid::Corner::UpperLeft)("UpperRight", Grid::Corner::UpperRight)(
        "LowerLeft", Grid::Corner::LowerLeft)("LowerRight", Grid::Corner::LowerRight);
    types.AddEnum<Grid::Axis>("Velmora.EngineUI.Layout.BaseGridLayoutGroup.Axis", module)(
        "Horizontal", Grid::Axis::Horizontal)("Vertical", Grid::Axis::Vertical);
    types.AddEnum<Grid::Constraint>("Velmora.EngineUI.Layout.BaseGridLayoutGroup.Constraint", module)(
        "Flexible", Grid::Constraint::Flexible)("FixedColumnCount", Grid::Constraint::FixedColumnCount)(
        "FixedRowCount", Grid::Constraint::FixedRowCount);
    types.Add<BaseGridLayoutGroup>("Velmora.EngineUI.Layout.BaseGridLayoutGroup", module);
    types.Add<BetterGridLayoutGroup>("Velmora.EngineUI.Layout.BetterGridLayoutGroup", module);
    types.Add<GridLayoutGroupWithOffsets>("Velmora.EngineUI.Layout.GridLayoutGroupWithOffsets", module);
    types.Add<WheelLayout>("Velmora.EngineUI.Layout.WheelLayout", module);
    types.Add<CircleLayoutViaRotation>("Velmora.EngineUI.Layout.CircleLayoutViaRotation", module);
    types.Add<LayoutForceRebuilder>("Velmora.EngineUI.Layout.LayoutForceRebuilder", module);
}

void RegisterScroll(engine::TypeRegistry& types) {
    constexpr const char* module = "Velmora.EngineUI";
    types.Add<ScrollFocus>("Velmora.EngineUI.Scroll.ScrollFocus", module);
    types.Add<ScrollReset>("Velmora.EngineUI.Scroll.ScrollReset", module);
    types.Add<ScrollResetToPosition>("Velmora.EngineUI.Scroll.ScrollResetToPosition", module);
    types.Add<ScrollSpring>("Velmora.EngineUI.Scroll.ScrollSpring", module);
    types.Add<ThresholdScroll>("Velmora.EngineUI.Scroll.ThresholdScroll", module);
}

// Names here fall under two modules, so the module is passed as a literal on each line in place of
// the shared constant used by the other groups. The tag mode and the two filters at the end belong
// to one module, the advanced text and its filter interface to the other.
void RegisterTextAndSound(engine::TypeRegistry& types) {
    types.AddEnum<TagResolveMode>("Velmora.RTL.TagResolveMode", "Velmora.RTL")("None", TagResolveMode::None)(
        "Remove", TagResolveMode::Remove)("Fix", TagResolveMode::Fix);
    types.Add<IAdvancedTextFilter>("Velmora.UI.IAdvancedTextFilter", "Velmora.UI");
    types.Add<AdvancedText>("Velmora.UI.AdvancedText", "Velmora.UI");
    types.Add<RtlTextFilter>("Velmora.RTL.RtlTextFilter", "Velmora.RTL");
    types.Add<EngineProductPriceTextFilter>("Velmora.RTL.EngineProductPriceTextFilter", "Velmora.RTL");
}

}  // namespace

// The same registry reference goes to all four groups, so they fill one set of entries.
void RegisterWidgetTypes() {
    engine::TypeRegistry& types = engine::Types();
    RegisterWidgets(types);
    RegisterFittersAndLayouts(types);
    RegisterScroll(types);
    RegisterTextAndSound(types);
    RegisterSoundTypes();
}

}  // namespace mv8k::uikit
