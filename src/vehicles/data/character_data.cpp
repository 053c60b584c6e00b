/*
 * Describes the rider records and copies one rider's look to another. Four of the record types
 * link to other records through shared pointers or add nothing to RiderRecord, whose name and
 * template fields reach them through Base.
 */
#include "vehicles/data/character_data.h"

#include "engine/core/engine_object.h"
#include "engine/core/type_builder.h"

namespace mv8k::vehicles {

void CharacterInfo::Describe(engine::TypeBuilder<CharacterInfo>& type) {
    type.Base<RiderRecord>();
}
void CharacterPartInfo::Describe(engine::TypeBuilder<CharacterPartInfo>& type) {
    type.Base<RiderRecord>()
        .Field("character", &CharacterPartInfo::character)
        .Field("partType", &CharacterPartInfo::type);  // "type:" names the record's class
}
void CharacterPartType::Describe(engine::TypeBuilder<CharacterPartType>& type) {
    type.Base<RiderRecord>();
}
void CharacterSuitInfo::Describe(engine::TypeBuilder<CharacterSuitInfo>& type) {
    type.Base<RiderRecord>().Field("characterInfo", &CharacterSuitInfo::characterInfo);
}
void CharacterSuitStyleInfo::Describe(engine::TypeBuilder<CharacterSuitStyleInfo>& type) {
    type.Base<RiderRecord>().Field("suit", &CharacterSuitStyleInfo::suit);
}
// Not a RiderRecord, so it has neither a name nor a template field.
void ObjectRefInfo::Describe(engine::TypeBuilder<ObjectRefInfo>& type) {
    type.Field("target", &ObjectRefInfo::target);
}

void CharacterData::CopyTo(CharacterData& other) const {
    other.info = info;
    other.suitInfo = suitInfo;
    other.styleInfo = styleInfo;
    // The old entries of `other` are replaced, not added to. The vector is copied but its pointers
    // are shared: editing a CharacterPartData through one rider shows in both, while adding or
    // removing an entry changes one list only.
    if (&other != this) other.parts = parts;
}

}  // namespace mv8k::vehicles
