/*
 * Hands out event type ids from one atomic counter, starting at 1.
 */
#include "platform/framework/EventArgsBase.h"

#include <atomic>

namespace Platform
{
int NextEventTypeId()
{
    static std::atomic<int> next{0};
    return ++next;
}
} // namespace Platform
