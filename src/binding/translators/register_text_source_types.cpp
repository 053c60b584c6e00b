/*
 * Registers the localised text sources and the translators for database records and factory type
 * information under their string names.
 */
#include "binding/library/db_text_sources.h"
#include "binding/register_feature_types.h"
#include "binding/translators/data_translator_db_item_value.h"
#include "binding/translators/data_translator_factory_item_type_info.h"

namespace mv8k::binding {

void RegisterTextSourceTypes() {
    using namespace registration;
    auto& types = engine::Types();
    types.Add<DataSourceLocalizedText>("Velmora.DB.Binding.DataSourceLocalizedText", db);
    types.Add<DataSourceDBResourceLocalizedText>("Velmora.DB.Binding.DataSourceDBResourceLocalizedText", db);
    // The base is added before the text and texture translators, whose Describe methods both name
    // it as their base.
    types.Add<DataTranslatorDBItemValue>("Velmora.DB.Binding.DataTranslatorDBItemValue", db);
    types.Add<DataTranslatorDBItemText>("Velmora.DB.Binding.DataTranslatorDBItemText", db);
    types.Add<DataTranslatorDBItemTexture>("Velmora.DB.Binding.DataTranslatorDBItemTexture", db);
    types.Add<DataTranslatorDBResourceLocalizedFormattedText>(
        "Velmora.DB.Binding.DataTranslatorDBResourceLocalizedFormattedText", db);
    // The string repeats the spelling of the class name exactly; it is a separate literal, so
    // changing one leaves the other as it is.
    types.Add<DataTranlatorFactoryItemTypeInfo>("Velmora.Factory.Binding.DataTranlatorFactoryItemTypeInfo",
                                                "Velmora.Factory.Binding");
}

}  // namespace mv8k::binding
