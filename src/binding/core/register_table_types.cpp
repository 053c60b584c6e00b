/*
 * Adds the table translators and their row types to the shared type registry, one pair for each
 * value type.
 */
#include "binding/core/table_translator.h"
#include "binding/register_feature_types.h"

namespace mv8k::binding {

void RegisterTableTypes() {
    using namespace registration;
    auto& types = engine::Types();
    // The rows are registered as well as the translators, because a row travels as the list of its
    // registered fields. A new value type therefore needs two entries, such as TableIntState and
    // DataTranslatorIntTable.
    types.Add<TableColorState>("Velmora.Binding.TableColorState", module);
    types.Add<TableFloatState>("Velmora.Binding.TableFloatState", module);
    types.Add<TableIntState>("Velmora.Binding.TableIntState", module);
    types.Add<TableStringState>("Velmora.Binding.TableStringState", module);
    types.Add<TableEngineObjectState>("Velmora.Binding.TableEngineObjectState", module);
    types.Add<TableVector2State>("Velmora.Binding.TableVector2State", module);
    types.Add<TableVector3State>("Velmora.Binding.TableVector3State", module);
    // Each translator names its row type as a template argument and holds a vector of those rows,
    // so the two entries of a pair belong together.
    types.Add<DataTranslatorColorTable>("Velmora.Binding.DataTranslatorColorTable", module);
    types.Add<DataTranslatorFloatTable>("Velmora.Binding.DataTranslatorFloatTable", module);
    types.Add<DataTranslatorIntTable>("Velmora.Binding.DataTranslatorIntTable", module);
    types.Add<DataTranslatorStringTable>("Velmora.Binding.DataTranslatorStringTable", module);
    types.Add<DataTranslatorEngineObjectTable>("Velmora.Binding.DataTranslatorEngineObjectTable", module);
    types.Add<DataTranslatorVector2Table>("Velmora.Binding.DataTranslatorVector2Table", module);
    types.Add<DataTranslatorVector3Table>("Velmora.Binding.DataTranslatorVector3Table", module);
}

}  // namespace mv8k::binding
