/*
 * Turns a compiler's type name into the short class name by which state machines look up and log
 * their states.
 */
#include "platform/framework/FsmBase.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Platform
{
std::string ShortTypeName(const std::type_info& type)
{
    return ShortTypeName(std::type_index(type));
}

std::string ShortTypeName(std::type_index type)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    // Falls back to the raw type name if demangling fails.
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // Template arguments may hold "::" themselves; the class name is what precedes them.
    const size_t templateStart = name.find('<');
    // Searching backwards from the "<" keeps the arguments whole:
    // "Platform::Fsm<Orvik::Match::Player>" is cut at 8 and gives "Fsm<Orvik::Match::Player>".
    const size_t cut = name.rfind("::", templateStart == std::string::npos ? std::string::npos : templateStart);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}
} // namespace Platform
