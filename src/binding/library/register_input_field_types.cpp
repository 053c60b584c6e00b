/*
 * Registers the input field controller, the filter interface and the filters under fixed names in
 * the engine's shared registry. The interface goes in before the filters that describe it as their
 * base, and the case mode before the filter that has a field of it.
 */
#include "binding/library/input_field_controller.h"
#include "binding/library/input_field_filters.h"
#include "binding/register_feature_types.h"
#include "binding/translators/value_translators.h"

namespace mv8k::binding {

void RegisterInputFieldTypes() {
    using namespace registration;
    auto& types = engine::Types();
    using Mode = CaseInputFieldFilter::CaseMode;
    types.Add<IInputFieldFilter>("Libs.Velmora.InputFiled.Runtime.IInputFieldFilter", input);
    types.Add<InputFieldController>("Libs.Velmora.InputFiled.Runtime.InputFieldController", input);
    // Each further pair of brackets adds one name and value.
    types.AddEnum<Mode>("Libs.Velmora.InputFiled.Runtime.Filters.CaseInputFieldFilter.CaseMode", input)(
        "Default", Mode::Default)("Upper", Mode::Upper)("Lower", Mode::Lower);
    types.Add<CaseInputFieldFilter>("Libs.Velmora.InputFiled.Runtime.Filters.CaseInputFieldFilter", input);
    types.Add<CompositeInputFieldFilter>("Libs.Velmora.InputFiled.Runtime.Filters.CompositeInputFieldFilter", input);
}

}  // namespace mv8k::binding
