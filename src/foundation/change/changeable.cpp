/*
 * Registers the change event and the method that raises it with the type builder.
 */
#include "foundation/change/changeable.h"

#include "engine/core/type_builder.h"

namespace mv8k::foundation {

void IChangeable::Describe(engine::TypeBuilder<IChangeable>& type) {
    type.Event("changed", &IChangeable::changed).Method("MarkAsChanged", &IChangeable::MarkAsChanged);
}

}  // namespace mv8k::foundation
