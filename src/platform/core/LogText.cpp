#include "platform/core/LogText.h"

#include <fmt/format.h>

namespace Platform
{
std::string LogText(std::string_view text, size_t limit)
{
    size_t keep = text.size();
    if (keep > limit)
    {
        keep = limit;
        // back to the first byte of a UTF-8 character, so the cut leaves no half of one
        while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80)
            --keep;
    }
    std::string out;
    out.reserve(keep + 24);
    for (size_t i = 0; i < keep; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
    }
    if (keep < text.size()) out += fmt::format("... ({0} bytes)", text.size());
    return out;
}
} // namespace Platform
