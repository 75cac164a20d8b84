#pragma once
// Open data of a toast that shows a number: the key's text with tipValue in place of "{0}".

#include <cstdint>
#include <string>

namespace Orvik
{
struct TipInfo
{
    std::string tipKey;
    int32_t tipValue = 0;
};
} // namespace Orvik
