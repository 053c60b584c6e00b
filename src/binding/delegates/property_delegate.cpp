/*
 * Reads and writes a reflected property as one chosen value type. InitializeFor resolves the
 * member, fetches the shared PropertyAccess for that property and type, and keeps the target with
 * a pointer ready for the accessors. The typed templates in the header then go through CheckType
 * and Self, and writing ends in Write. Accesses are shared by all delegates with the same pair,
 * while target and error state belong to each delegate.
 */
#include "binding/delegates/property_delegate.h"

#include <memory>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/process_wide.h"
#include "foundation/reflection/reflection_utils.h"
#include "foundation/utils/common_utils.h"

namespace mv8k::binding {

using engine::Member;
using engine::Value;
using engine::ValueType;

namespace {

struct AccessKey {
    const Member* property;
    std::type_index valueType;
    bool operator==(const AccessKey&) const = default;
};
struct AccessKeyHash {
    std::size_t operator()(const AccessKey& key) const {
        // The lowest address bits are mostly equal through alignment and are shifted out: 0x1000
        // and 0x1040 become 0x200 and 0x208. Cutting to 32 bits may make two keys collide, which
        // the key's equality sorts out.
        const auto address = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(key.property) >> 3);
        return foundation::CommonUtils::MergeHashcode(address, static_cast<uint32_t>(key.valueType.hash_code()));
    }
};

struct AccessTable : engine::ProcessWide<AccessTable> {
    AccessTable() { entries.reserve(500); }
    // Each access has its own allocation because delegates hold plain pointers to it, and these
    // must survive the growth of the table.
    std::unordered_map<AccessKey, std::unique_ptr<PropertyAccess>, AccessKeyHash> entries;
};

bool ReadsWithoutConversion(const ValueType& property, const ValueType& value) {
    if (property.cpp == value.cpp || value.kind == Value::Kind::None) return true;
    if (property.kind != Value::Kind::Object || value.kind != Value::Kind::Object) return false;
    const engine::Type* from = property.type();
    const engine::Type* to = value.type();
    // Reading is an upcast: a property of a derived type can be read as its base. The reverse
    // needs a conversion.
    return from && to && foundation::ReflectionUtils::CanConvert(from, *to);
}

}  // namespace

const PropertyAccess& PropertyAccessCache::Get(const Member& property, const ValueType& valueType) {
    auto& entries = AccessTable::Instance().entries;
    // A new key inserts an empty pointer, so one lookup serves both to find an access and to make
    // room for it.
    auto& entry = entries[AccessKey{&property, valueType.cpp}];
    if (entry) return *entry;
    entry = std::make_unique<PropertyAccess>();
    entry->property = &property;
    entry->valueType = valueType.cpp;
    entry->canRead = property.canRead();
    entry->canWrite = property.canWrite();
    entry->readConverts = entry->canRead && !ReadsWithoutConversion(property.valueType, valueType);
    // Stricter than reading: a property of a derived type used as its base reads directly but
    // converts on writing, since not every base object fits it.
    entry->writeConverts = entry->canWrite && property.valueType.cpp != valueType.cpp;
    return *entry;
}

int PropertyAccessCache::count() {
    return static_cast<int>(AccessTable::Instance().entries.size());
}

void PropertyAccessCache::Reset() {
    AccessTable::Reset();
}

const Member* PropertyDelegate::GetMemberInfo(const engine::Type& type, std::string_view name) const {
    return foundation::ReflectionUtils::FindPropertyInfo(type, name);
}

void PropertyDelegate::Clear() {
    _access = nullptr;
    _bound.Reset();
    _self = nullptr;
    _initialized = false;
    _error = false;
}

bool PropertyDelegate::InitializeFor(const ValueType& type, bool log) {
    Clear();
    engine::Handle<engine::EngineObject> target;
    const Member* property = TryGetMemberInfo(target, log);
    if (!property) {
        // Keeps CheckInitialization from trying, and logging, again until Clear or a new
        // Initialize.
        _error = true;
        return false;
    }
    _access = &PropertyAccessCache::Get(*property, type);
    _bound = target;
    // The cast is done once here, so reading and writing need only a check that the target lives.
    // It stays nullptr for a static property.
    _self = SelfFor(*property, target);
    _initialized = true;
    return true;
}

// Needs a bound access; GetValue and SetValue make sure of it through canRead and canWrite first.
// A delegate initialised for int and read as float ends here.
void PropertyDelegate::CheckType(std::type_index type) const {
    if (type != _access->valueType)
        engine::ThrowFault(fmt::format("Invalid cast: '{}' was bound for another value type", GetMemberName()));
}

void* PropertyDelegate::Self() const {
    // The stored pointer doesn't notice the object's death, so the handle is asked on each access.
    return _bound.isAlive() ? _self : nullptr;
}

void PropertyDelegate::Write(void* self, const Value& value) const {
    const Member& property = *_access->property;
    const Value converted = _access->writeConverts ? ConvertValue(value, property.valueType) : value;
    // The setter has the last word: a value it refuses becomes a Fault and is not silently lost.
    if (!property.set(self, converted))
        engine::ThrowFault(fmt::format("Invalid cast: '{}' takes {}, not {}", property.name,
                                       TypeName(property.valueType), engine::KindName(value.kind())));
}

}  // namespace mv8k::binding

namespace mv8k::engine {
// Accepts no value, giving an empty delegate, a wrapped delegate, which is copied, or the list
// made by ToList. Anything else yields no result.
std::optional<binding::PropertyDelegate> ValueTraits<binding::PropertyDelegate>::FromValue(const Value& value) {
    binding::PropertyDelegate delegate;
    if (value.isNone()) return delegate;
    if (const auto* object = value.AsObject<binding::PropertyDelegate>()) return *object;
    if (delegate.FromList(value, nullptr)) return delegate;
    return std::nullopt;
}
}  // namespace mv8k::engine
