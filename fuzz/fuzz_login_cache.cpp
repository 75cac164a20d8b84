// "LoginCache.dat" as the login model reads it: a list it accepts writes and reads back the
// same, and a refused text leaves nothing behind.

#include "player/login/LoginModel.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::string error;
    const auto list = Orvik::LoginModel::ParseCacheText(text, error);
    if (!list)
    {
        if (error.empty()) std::abort();
        return 0;
    }
    std::string written = Orvik::LoginModel::SerializeCache(*list);
    const auto again = Orvik::LoginModel::ParseCacheText(std::string_view(written).substr(3), error);
    if (!again || *again != *list) std::abort();
    return 0;
}
