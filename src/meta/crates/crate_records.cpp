/*
 * Describes the crate records to the type system, so that content and bindings can reach their
 * fields by name. The strings must match the names used there.
 */
#include "meta/crates/crate_records.h"

#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"
#include "forms/screens/ui_map_fields.h"

namespace mv8k::meta {

void CrateInfo::Describe(engine::TypeBuilder<CrateInfo>& type) {
    type.Base<app::DBItem>().Field("iconScale", &CrateInfo::iconScale);
}

// These properties are getters without setters, and each returns a copy, so a reader can't change
// the description through them.
void CrateDescriptionData::Describe(engine::TypeBuilder<CrateDescriptionData>& type) {
    type.Property("title", [](const CrateDescriptionData& data) { return data.title; })
        .Property("description", [](const CrateDescriptionData& data) { return data.description; })
        .Property("crateInfo", [](const CrateDescriptionData& data) { return data.crateInfo; });
}

void CratesUIMap::Describe(engine::TypeBuilder<CratesUIMap>& type) {
    type.Base<app::DBItem>();
    forms::UIMapUtils::ScreenReference(type, "_crateOpenScreenReference", &CratesUIMap::_crateOpenScreenReference);
}

}  // namespace mv8k::meta
