/*
 * Adds base types of the binding layer to the shared type registry, each under a full dotted name;
 * the name is a plain string, so renaming a C++ class leaves it as it is.
 */
#include "binding/core/data_receiver.h"
#include "binding/core/data_source.h"
#include "binding/core/data_translator.h"
#include "binding/core/item_model.h"
#include "binding/register_feature_types.h"

namespace mv8k::binding {

void RegisterCoreTypes() {
    using namespace registration;
    auto& types = engine::Types();
    types.Add<IDataSource>("Velmora.Binding.IDataSource", module);
    types.Add<DataSource>("Velmora.Binding.DataSource", module);
    types.Add<DataReceiver>("Velmora.Binding.DataReceiver", module);
    types.Add<DataTranslator>("Velmora.Binding.DataTranslator", module);
    types.Add<ItemModel>("Velmora.Binding.ItemModel", module);
}

}  // namespace mv8k::binding
