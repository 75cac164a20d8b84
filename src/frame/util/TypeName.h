#pragma once
// The class name of an object's dynamic type without its namespace, for log lines.

#include <string>
#include <typeinfo>

namespace Orvik
{
std::string ShortTypeName(const std::type_info& type);

template <class T> std::string TypeNameOf(const T& object)
{
    return ShortTypeName(typeid(object));
}
} // namespace Orvik
