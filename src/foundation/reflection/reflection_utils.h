#pragma once

#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/type.h"
#include "engine/core/value_traits.h"

// Stored type names and member lookups over the type registry. A stored name is "Full.Name,Module".
namespace mv8k::foundation::ReflectionUtils {

// A type and its bases below a root, lazily: the type itself first, then the first registered base of the
// last one while there is one and it is not the root. Each enumeration starts anew.
class TypesHierarchy {
public:
    class iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using value_type = const engine::Type*;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        const engine::Type* operator*() const { return _current; }
        iterator& operator++();
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& it, std::default_sentinel_t) { return !it._current; }

    private:
        friend class TypesHierarchy;
        iterator(const engine::Type* current, const engine::Type* root) : _current(current), _root(root) {}
        const engine::Type* _current = nullptr;
        const engine::Type* _root = nullptr;
    };

    TypesHierarchy(const engine::Type* type, const engine::Type* root) : _type(type), _root(root) {}
    iterator begin() const { return {_type, _root}; }
    std::default_sentinel_t end() const { return {}; }

private:
    const engine::Type* _type;
    const engine::Type* _root;
};

// "Full.Name,Module", or empty text for no type.
std::string SerializeTypeName(const engine::Type* type);
// The type a stored or hand-written name names, or nullptr; empty text is no type. The name is tried as
// "Full.Name,Module" or as a full name, then as the simple name of the first application type.
const engine::Type* LoadType(std::string_view name);
inline const engine::Type* DeserializeType(std::string_view name) {
    return LoadType(name);
}
// The modules of the registered types, in order of their first type.
std::vector<std::string> GetAssemblies();
// The registered types, module by module in the order of GetAssemblies.
std::vector<const engine::Type*> GetAppTypes();

// root nullptr walks to the top of the hierarchy.
inline TypesHierarchy GetTypesHierarchy(const engine::Type& type, const engine::Type* root = nullptr) {
    return {&type, root};
}
// The first property (or field) of that name found on the type or its bases; nullptr when none has one.
const engine::Member* FindPropertyInfo(const engine::Type& type, std::string_view name);
const engine::Member* FindEventInfo(const engine::Type& type, std::string_view name);
// The parameters of the event's handlers.
inline std::span<const engine::ValueType> GetEventMethodInfo(const engine::Member& event) {
    return event.parameters;
}
// A value of `type` can be assigned to `target`: the same type, a base of it or an interface it implements.
bool CanConvert(const engine::Type* type, const engine::Type& target);

namespace detail {
[[noreturn]] void ThrowBindingFault(const engine::Member& method);
bool ParametersFit(const engine::Member& method, std::span<const std::type_index> parameters, std::type_index result);
void* TargetFor(const engine::Member& method, const engine::Value& target);

template <class F>
struct DelegateMaker;
template <class R, class... Args>
struct DelegateMaker<std::function<R(Args...)>> {
    static std::function<R(Args...)> Make(const engine::Member& method, const engine::Value& target, bool throwFlag) {
        const std::type_index parameters[] = {typeid(void), typeid(std::decay_t<Args>)...};
        const bool fits = ParametersFit(method, std::span(parameters).subspan(1), typeid(std::decay_t<R>)) &&
                          (method.isStatic || TargetFor(method, target));
        if (!fits) {
            if (throwFlag) ThrowBindingFault(method);
            return {};
        }
        return [method, target](Args... args) -> R {
            const engine::Value values[] = {engine::Value(), engine::ToValue(std::decay_t<Args>(args))...};
            void* self = method.isStatic ? nullptr : TargetFor(method, target);
            engine::Check(method.isStatic || self, "{} called on a destroyed object", method.name);
            engine::Value result = method.invoke(self, std::span<const engine::Value>(values).subspan(1));
            if constexpr (!std::is_void_v<R>) {
                auto converted = engine::FromValue<std::decay_t<R>>(result);
                engine::Check(converted.has_value(), "{} returned a value of the wrong kind", method.name);
                return std::move(*converted);
            }
        };
    }
};
}  // namespace detail

// A callback of type F (a std::function) bound to target (none for a static method) that calls the method.
// When the method does not fit F or the target: an empty F, or a Fault when throwOnBindFailure.
template <class F>
F CreateDelegate(const engine::Member& method, const engine::Value& target, bool throwOnBindFailure) {
    return detail::DelegateMaker<F>::Make(method, target, throwOnBindFailure);
}

}  // namespace mv8k::foundation::ReflectionUtils
