#pragma once

#include <string>

#include "app/db/db_reference_fields.h"
#include "forms/screens/ui_map_utils.h"

namespace mv8k::forms::UIMapUtils {

// "_versusScreenReference" gives "versusScreenInfo": the leading underscore goes and the suffix Reference
// becomes Info.
std::string ScreenPropertyName(std::string_view referenceField);

// Describes a UI map's screen reference, written in content as the form record's name, and the read-only
// property `property` that turns it into the form on every read.
template <class T>
void ScreenReference(engine::TypeBuilder<T>& type, std::string field, app::DBItemReference T::*reference,
                     std::string property) {
    app::ReferenceField(type, std::move(field), reference);
    type.Property(std::move(property), [reference](const T& self) { return FormInfo(self.*reference); });
}
// The same, with the property's name derived from the field's (ScreenPropertyName).
template <class T>
void ScreenReference(engine::TypeBuilder<T>& type, std::string field, app::DBItemReference T::*reference) {
    std::string property = ScreenPropertyName(field);
    ScreenReference(type, std::move(field), reference, std::move(property));
}

}  // namespace mv8k::forms::UIMapUtils
