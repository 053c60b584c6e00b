/*
 * Adds receiver types to the shared type registry, each under a full dotted name that is
 * independent of the C++ identifier.
 */
#include "binding/core/item_model.h"
#include "binding/core/link_receivers.h"
#include "binding/register_feature_types.h"

namespace mv8k::binding {

void RegisterReceiverTypes() {
    using namespace registration;
    auto& types = engine::Types();
    types.Add<DataReceiverIItemModel>("Velmora.Binding.DataReceiverIItemModel", module);
    // The link receivers are registered one per value type, since DataReceiverLinkProperty is a
    // template without a Describe of its own; a link for a further type needs its own subclass and
    // its own line here.
    types.Add<DataReceiverLinkBool>("Velmora.Binding.DataReceiverLinkBool", module);
    types.Add<DataReceiverLinkColor>("Velmora.Binding.DataReceiverLinkColor", module);
    types.Add<DataReceiverLinkFloat>("Velmora.Binding.DataReceiverLinkFloat", module);
    types.Add<DataReceiverLinkInt>("Velmora.Binding.DataReceiverLinkInt", module);
    types.Add<DataReceiverLinkObject>("Velmora.Binding.DataReceiverLinkObject", module);
    types.Add<DataReceiverLinkString>("Velmora.Binding.DataReceiverLinkString", module);
    types.Add<DataReceiverLinkVector2>("Velmora.Binding.DataReceiverLinkVector2", module);
    types.Add<DataReceiverLinkVector3>("Velmora.Binding.DataReceiverLinkVector3", module);
    types.Add<DataReceiverSceneObjectActive>("Velmora.Binding.DataReceiverSceneObjectActive", module);
}

}  // namespace mv8k::binding
