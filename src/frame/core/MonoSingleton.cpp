/*
 * Turns a type's mangled name into a readable one with a dot for each "::", so
 * "Orvik::GuideRunTime" becomes "Orvik.GuideRunTime"; if demangling fails, the raw name goes
 * through the same loop.
 */
#include "frame/core/MonoSingleton.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Orvik
{
std::string FullTypeNameDotted(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle returns malloc memory, hence the std::free deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    std::string out;
    for (size_t i = 0; i < name.size(); ++i)
    {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':')
        {
            out += '.';
            ++i;
        }
        else
        {
            out += name[i];
        }
    }
    return out;
}
} // namespace Orvik
