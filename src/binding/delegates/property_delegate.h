#pragma once

#include <typeindex>

#include "binding/delegates/member_delegate.h"
#include "binding/delegates/value_converter.h"

namespace mv8k::binding {

// What a property delegate binds for one pair of property and value type, found once for the whole run.
struct PropertyAccess {
    const engine::Member* property = nullptr;
    std::type_index valueType = typeid(void);
    bool canRead = false;
    bool canWrite = false;
    bool readConverts = false;   // the property's type is not the value type nor assignable to it
    bool writeConverts = false;  // the property's type is not exactly the value type
};

// The process-wide table of accesses by property and value type. It only grows; a hit is for the same
// property and value type, never merely for the same hash.
namespace PropertyAccessCache {
const PropertyAccess& Get(const engine::Member& property, const engine::ValueType& valueType);
int count();
void Reset();
}  // namespace PropertyAccessCache

// Reads and writes one property (or field) of a target as a value of the type its user works with. Resolve
// once with Initialize<T>; reading is then one call of the property's getter and the conversion.
class PropertyDelegate : public MemberDelegateBase {
public:
    using MemberDelegateBase::MemberDelegateBase;

    template <class T>
    bool Initialize(bool log = true) {
        static const engine::ValueType type = engine::reflection::ValueTypeOf<T>();
        return InitializeFor(type, log);
    }
    // Forgets the accessors and the initialised state.
    void Clear();

    bool isInitialized() const { return _initialized; }
    // The last initialisation failed; Get and Set then stop retrying, so the failure is logged once.
    bool error() const { return _error; }
    bool canRead() const { return _access && _access->canRead; }
    bool canWrite() const { return _access && _access->canWrite; }
    const engine::Member* property() const { return _access ? _access->property : nullptr; }

    // The property's value as a T. Without an accessor, or with its target gone, the default of T. Another
    // T than the initialised one, or a value that does not convert, is a Fault.
    template <class T>
    T GetValue() const {
        if (!canRead()) return T();
        CheckType(typeid(T));
        void* self = Self();
        if (!self && !_access->property->isStatic) return T();
        return ConvertTo<T>(_access->property->get(self));
    }
    template <class T>
    void SetValue(const T& value) {
        if (!canWrite()) return;
        CheckType(typeid(T));
        void* self = Self();
        if (!self && !_access->property->isStatic) return;
        Write(self, engine::ToValue<T>(value));
    }

    // True at once when initialised; false without retrying after a failed initialisation.
    template <class T>
    bool CheckInitialization(bool log = true) {
        if (_initialized) return true;
        if (_error) return false;
        return Initialize<T>(log);
    }

    const engine::Member* GetMemberInfo(const engine::Type& type, std::string_view name) const override;

private:
    bool InitializeFor(const engine::ValueType& type, bool log);
    void CheckType(std::type_index type) const;
    void* Self() const;
    void Write(void* self, const engine::Value& value) const;

    const PropertyAccess* _access = nullptr;
    engine::Handle<engine::EngineObject> _bound;  // the target the accessors were bound to
    void* _self = nullptr;                        // it, viewed as the property's declaring type
    bool _initialized = false;
    bool _error = false;
};

namespace PropertyDelegateUtils {

template <class T>
T Get(PropertyDelegate& property) {
    property.CheckInitialization<T>(true);
    return property.GetValue<T>();
}
template <class T>
void Set(PropertyDelegate& property, const T& value) {
    property.CheckInitialization<T>(true);
    property.SetValue<T>(value);
}
// Initialises again (logging while the game runs); false for a missing delegate or, when asked, one that
// cannot write.
template <class T>
bool SafeInitialize(PropertyDelegate* property, bool canWrite) {
    if (!property) return false;
    return property->Initialize<T>(true) && (!canWrite || property->canWrite());
}

}  // namespace PropertyDelegateUtils

}  // namespace mv8k::binding

namespace mv8k::engine {
template <>
struct ValueTraits<binding::PropertyDelegate> {
    static Value ToValue(const binding::PropertyDelegate& value) { return value.ToList(0); }
    static std::optional<binding::PropertyDelegate> FromValue(const Value& value);
};
}  // namespace mv8k::engine
