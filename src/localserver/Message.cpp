/*
 * Gives handlers checked access to the optional parts of the state, plus small helpers for time
 * windows and wallet sums. A missing part throws, which TypedMessage::Handle turns into the
 * handler's error code, so handlers can use the returned references without testing them.
 */
#include "localserver/Message.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Orvik::LocalServer
{
namespace
{
template <class T> T& Need(std::optional<T>& part, const char* name)
{
    if (!part) throw std::runtime_error(std::string("the local state has no ") + name);
    return *part;
}
} // namespace

ServerUserInfo& UserPart(ServerModel& m)
{
    return Need(m.ServerUserInfoValue, "user part");
}
ServerBaseInfo& BasePart(ServerModel& m)
{
    return Need(m.ServerBaseInfoValue, "base part");
}
ServerItemInfo& ItemPart(ServerModel& m)
{
    return Need(m.ServerItemInfoValue, "item part");
}
ServerTaskInfo& TaskPart(ServerModel& m)
{
    return Need(m.ServerTaskInfoValue, "task part");
}
ServerHeadInfo& HeadPart(ServerModel& m)
{
    return Need(m.ServerHeadInfoValue, "head part");
}
ServerSignInfo& SignPart(ServerModel& m)
{
    return Need(m.ServerSignInfoValue, "sign part");
}
ServerSkinInfo& SkinPart(ServerModel& m)
{
    return Need(m.ServerSkinInfoValue, "skin part");
}
ServerMiniGameInfo& MiniGamePart(ServerModel& m)
{
    return Need(m.ServerMiniGameInfoValue, "mini-game part");
}

BuffDataRef WindowFromNow(int64_t nowMs, int64_t seconds)
{
    // Seconds become milliseconds: 60 seconds from 5000 gives 5000 to 65000.
    return {nowMs, nowMs + seconds * 1000};
}

// The sum is formed in 64 bits and then cut to the int32_t range: 2147483000 plus 1000 stores
// 2147483647. A negative amount subtracts, and the result may go below zero.
void AddClamped(int32_t& field, int64_t amount)
{
    const int64_t sum = static_cast<int64_t>(field) + amount;
    field = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
} // namespace Orvik::LocalServer
