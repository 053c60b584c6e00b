/*
 * Registers by name what the source interface and its behaviour base expose: the enabled state and
 * the method that notifies the receivers.
 */
#include "binding/core/data_source.h"

#include "engine/core/type_builder.h"

namespace mv8k::binding {

void IDataSource::Describe(engine::TypeBuilder<IDataSource>& type) {
    type.Property("sourceEnabled", &IDataSource::sourceEnabled);
}

void DataSource::Describe(engine::TypeBuilder<DataSource>& type) {
    type.Base<engine::SceneBehaviour>().Base<IDataSource>().Method("MarkAsChanged", &DataSource::MarkAsChanged);
}

}  // namespace mv8k::binding
