/*
 * Works out the sign-in panel's day, claimed marks and pop-up from plain values, holding no state,
 * so a result depends on the arguments alone.
 */
#include "liveops/frame/sign/SignRules.h"

namespace Orvik::SignRules
{
int OfferedDay(int signDay, bool claimedToday)
{
    if (claimedToday) return signDay >= 1 && signDay <= 7 ? signDay : 1;
    return signDay >= 1 && signDay < 7 ? signDay + 1 : 1;
}

bool DayClaimed(int r, int day, bool claimedToday)
{
    const int done = r == day && claimedToday ? day : day - 1;
    return done >= r;
}

Show Decide(const ShowInput& in)
{
    // "yyyy/MM/dd" texts order as their dates.
    if (!in.signTime.empty() && in.signTime >= in.today) return Show::No;
    const bool poppedToday = in.showSignTime && *in.showSignTime == in.today;
    if (in.topLevel >= in.openLevel && !poppedToday) return Show::First;
    // Popped today at level 15 with reopenLevel 5: level 19 gives No, level 20 gives Again.
    if (in.showSignLevel >= in.openLevel && in.topLevel >= in.showSignLevel + in.reopenLevel)
        return poppedToday ? Show::Again : Show::First;
    return Show::No;
}
} // namespace Orvik::SignRules
