/*
 * Enters the interface types and their enums into the registry that Types() returns, each under a
 * dotted name and one shared module name. The names are strings written out by hand, so renaming a
 * C++ type leaves its registered name as it was. Classes come first and get no member list here;
 * RectTransform and Sprite, for example, describe their members in their own Describe. Enums
 * follow, with each enumerator spelled out as a pair of name and value.
 */
#include "engine/ui/register_ui_types.h"

#include "engine/core/type_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"

namespace mv8k::engine {

void RegisterUiTypes() {
    constexpr const char* module = "Engine.UI";
    // RectTransform and Sprite have no include of their own above: their headers come in through
    // the other interface headers, so dropping an include can break lines that seem to have
    // nothing to do with it.
    Types().Add<RectTransform>("Engine.UI.RectTransform", module);
    Types().Add<Sprite>("Engine.UI.Sprite", module);
    Types().Add<Canvas>("Engine.UI.Canvas", module);
    Types().Add<CanvasScaler>("Engine.UI.CanvasScaler", module);
    Types().Add<CanvasGroup>("Engine.UI.CanvasGroup", module);
    Types().Add<Graphic>("Engine.UI.Graphic", module);
    Types().Add<MaskableGraphic>("Engine.UI.MaskableGraphic", module);
    Types().Add<BaseMeshEffect>("Engine.UI.BaseMeshEffect", module);
    Types().Add<IMeshModifier>("Engine.UI.IMeshModifier", module);
    Types().Add<Image>("Engine.UI.Image", module);
    Types().Add<RawImage>("Engine.UI.RawImage", module);
    Types().Add<Mask>("Engine.UI.Mask", module);
    Types().Add<RectMask2D>("Engine.UI.RectMask2D", module);
    Types().Add<IEventSystemHandler>("Engine.UI.IEventSystemHandler", module);
    Types().Add<EventSystem>("Engine.UI.EventSystem", module);
    Types().Add<GraphicRaycaster>("Engine.UI.GraphicRaycaster", module);
    Types().Add<Selectable>("Engine.UI.Selectable", module);
    Types().Add<Button>("Engine.UI.Button", module);
    Types().Add<Toggle>("Engine.UI.Toggle", module);
    Types().Add<ToggleGroup>("Engine.UI.ToggleGroup", module);
    Types().Add<ScrollRect>("Engine.UI.ScrollRect", module);
    Types().Add<Scrollbar>("Engine.UI.Scrollbar", module);
    Types().Add<InputField>("Engine.UI.InputField", module);

    // AddEnum returns something that is called with one enumerator, and each call returns
    // something to call again. Nothing ties the string to the value beside it: a swapped pair
    // still compiles and registers the wrong name, so both halves have to be changed together.
    Types().AddEnum<RenderMode>("Engine.UI.RenderMode", module)("ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay)(
        "ScreenSpaceCamera", RenderMode::ScreenSpaceCamera)("WorldSpace", RenderMode::WorldSpace);
    // A type nested in a class takes the class's name before its own, which keeps short names such
    // as Type or Direction from clashing with others in the module.
    Types().AddEnum<CanvasScaler::ScaleMode>("Engine.UI.CanvasScaler.ScaleMode", module)(
        "ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize)("ScaleWithScreenSize",
                                                                         CanvasScaler::ScaleMode::ScaleWithScreenSize);
    Types().AddEnum<CanvasScaler::ScreenMatchMode>("Engine.UI.CanvasScaler.ScreenMatchMode", module)(
        "MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight)(
        "Expand", CanvasScaler::ScreenMatchMode::Expand)("Shrink", CanvasScaler::ScreenMatchMode::Shrink);
    Types().AddEnum<Image::Type>("Engine.UI.Image.Type", module)("Simple", Image::Type::Simple)(
        "Sliced", Image::Type::Sliced)("Filled", Image::Type::Filled);
    Types().AddEnum<Image::FillMethod>("Engine.UI.Image.FillMethod", module)(
        "Horizontal", Image::FillMethod::Horizontal)("Vertical", Image::FillMethod::Vertical)(
        "Radial360", Image::FillMethod::Radial360);
    Types().AddEnum<Selectable::Transition>("Engine.UI.Selectable.Transition", module)(
        "None", Selectable::Transition::None)("ColorTint", Selectable::Transition::ColorTint);
    Types().AddEnum<ScrollRect::MovementType>("Engine.UI.ScrollRect.MovementType", module)(
        "Unrestricted", ScrollRect::MovementType::Unrestricted)("Elastic", ScrollRect::MovementType::Elastic)(
        "Clamped", ScrollRect::MovementType::Clamped);
    Types().AddEnum<Scrollbar::Direction>("Engine.UI.Scrollbar.Direction", module)(
        "LeftToRight", Scrollbar::Direction::LeftToRight)("RightToLeft", Scrollbar::Direction::RightToLeft)(
        "BottomToTop", Scrollbar::Direction::BottomToTop)("TopToBottom", Scrollbar::Direction::TopToBottom);
    // An enumerator added to the enum but not to this chain still compiles; it just gets no
    // registered name from here.
    Types().AddEnum<InputField::ContentType>("Engine.UI.InputField.ContentType", module)(
        "Standard", InputField::ContentType::Standard)("IntegerNumber", InputField::ContentType::IntegerNumber)(
        "DecimalNumber", InputField::ContentType::DecimalNumber)("Alphanumeric", InputField::ContentType::Alphanumeric)(
        "Pin", InputField::ContentType::Pin)("Password", InputField::ContentType::Password);
    Types().AddEnum<InputField::LineType>("Engine.UI.InputField.LineType", module)(
        "SingleLine", InputField::LineType::SingleLine)("MultiLineSubmit", InputField::LineType::MultiLineSubmit)(
        "MultiLineNewline", InputField::LineType::MultiLineNewline);
}

}  // namespace mv8k::engine
