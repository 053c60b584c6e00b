/*
 * Turns a type into a short readable name, preferring the one in the type registry and otherwise
 * shortening the demangled C++ name.
 */
#include "app/proxy_map/proxy_controller_map.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/core/type.h"

namespace mv8k::app::detail {

std::string ShortTypeName(std::type_index type) {
    if (const engine::Type* registered = engine::TypeRegistry::Instance().Find(type)) return registered->name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Namespaces go; template arguments stay, as they belong to the name.
    const std::size_t templateStart = name.find('<');
    // Searching back from the first '<' spares the arguments: "a::B<c::D>" is cut at index 1 and
    // leaves "B<c::D>".
    const std::size_t cut = name.rfind("::", templateStart);
    if (cut != std::string::npos) name.erase(0, cut + 2);
    return name;
}

}  // namespace mv8k::app::detail
