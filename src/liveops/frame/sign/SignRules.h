#pragma once
// The seven-day sign-in's rules, without the models: which day the panel offers, which days
// show as claimed, and whether the panel pops by itself. Dates are local "yyyy/MM/dd" texts.

#include <optional>
#include <string>

namespace Orvik::SignRules
{
// The day offered (or claimed today): the next of the round after signDay, 1 after day 7.
int OfferedDay(int signDay, bool claimedToday);
// Day r shows as claimed.
bool DayClaimed(int r, int day, bool claimedToday);

enum class Show
{
    No,
    First, // "OpenSign1": the first pop of the day
    Again, // "OpenSign2": the player climbed reopenLevel more levels since the last pop today
};
struct ShowInput
{
    std::string today;
    std::string signTime; // empty: never claimed
    int topLevel = 0;
    int openLevel = 15;
    int reopenLevel = 5;
    int showSignLevel = 0;
    std::optional<std::string> showSignTime;
};
// Nothing when today is already claimed or the last claim lies ahead of today (a clock
// set back); otherwise the pop once a day from the open level, and again every reopenLevel.
Show Decide(const ShowInput& in);
} // namespace Orvik::SignRules
