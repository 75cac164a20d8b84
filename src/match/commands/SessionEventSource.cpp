/*
 * Holds the single process-wide set of event makers; installing replaces the whole set, not single
 * entries.
 */
#include "match/commands/SessionEventSource.h"

#include <utility>

namespace Orvik::Match::SessionEventSource
{

namespace
{
Makers s_Makers;
}

void Install(Makers makers)
{
    s_Makers = std::move(makers);
}

const Makers& Get()
{
    return s_Makers;
}

} // namespace Orvik::Match::SessionEventSource
