/*
 * Turns a record into a list of its field values and back. RecordFields sets the order for both
 * directions, so a list can be read back only while the type keeps the same fields in the same
 * order.
 */
#include "binding/delegates/binding_record.h"

namespace mv8k::binding::detail {

using engine::Value;

// Own fields come first, then those of each base, recursively. A field that cannot be both read
// and written is left out, as it could not make the way there and back.
std::vector<const engine::Member*> RecordFields(const engine::Type& type) {
    std::vector<const engine::Member*> fields;
    for (const engine::Member& member : type.ownMembers())
        if (member.kind == engine::MemberKind::Field && !member.isStatic && member.canRead() && member.canWrite())
            fields.push_back(&member);
    for (const engine::Type* base : type.bases())
        for (const engine::Member* member : RecordFields(*base)) fields.push_back(member);
    return fields;
}

Value RecordToValue(const engine::Type* type, const void* record) {
    if (!type) return {};
    engine::ValueList list;
    // The accessor works on the type that declares the field, so for an inherited field the
    // pointer is first cast to that base.
    for (const engine::Member* field : RecordFields(*type))
        list.push_back(field->get(type->CastTo(const_cast<void*>(record), *field->declaringType)));
    return Value(std::move(list));
}

bool RecordFromValue(const engine::Type* type, void* record, const Value& value) {
    if (!type || value.kind() != Value::Kind::List) return false;
    const auto fields = RecordFields(*type);
    const auto& list = value.AsList();
    // A list of the wrong length is refused before anything is written. If a later field refuses
    // its value, the earlier ones stay written, so the caller has to discard the record on false.
    if (list.size() != fields.size()) return false;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!fields[i]->set(type->CastTo(record, *fields[i]->declaringType), list[i])) return false;
    return true;
}

}  // namespace mv8k::binding::detail
