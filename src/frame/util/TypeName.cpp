/*
 * Demangles a type's name through the C++ ABI and cuts off its namespace, keeping the raw name if
 * demangling fails.
 */
#include "frame/util/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Orvik
{
std::string ShortTypeName(const std::type_info& type)
{
    int status = 0;
    // The buffer comes from malloc, so free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Drop template arguments' namespaces only at the top level: "A::B::Name" -> "Name".
    const size_t angle = name.find('<');
    // In "A::B<C::D>" the search runs back from '<' at 4 to "::" at 1, leaving "B<C::D>".
    const size_t colon = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    if (colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}
} // namespace Orvik
