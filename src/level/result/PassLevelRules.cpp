/*
 * Holds the decisions of the won panels as functions of their arguments, and two small objects
 * that each let something happen once. Missing or malformed input gives an empty, zero or default
 * result. CoinDoubling sends one claim and unlocks the exit on either answer; ExitGuard counts
 * landings and reports the one that starts the exit.
 */
#include "level/result/PassLevelRules.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Orvik::Level::PassLevelRules
{

std::optional<std::string> MilestoneKey(int passedLevel, int configsCount)
{
    if (passedLevel > configsCount || passedLevel < 1) return std::nullopt;
    static constexpr std::array<int, 20> Marks{1,   2,   3,   4,   5,   10,  20,  50,  75,  100,
                                               125, 150, 175, 200, 250, 300, 400, 500, 600, 700};
    // The whole run from 25 to 40 counts besides the single marks: 33 gives "level_33_complete",
    // while 45 gives nothing.
    bool hit = passedLevel >= 25 && passedLevel <= 40;
    for (int mark : Marks)
        hit = hit || mark == passedLevel;
    if (!hit) return std::nullopt;
    return "level_" + std::to_string(passedLevel) + "_complete";
}

bool MantissaAllows(const std::string& mantissa, int passedLevel)
{
    if (mantissa.empty())
    {
        Platform::Log::Error("checkAdvertisementOpen:mantissa.ConstantData.value null");
        return false;
    }
    // Only the last digit matters: level 137 looks for a 7, so "27" allows it and "13" does not.
    const std::string digits = std::to_string(passedLevel);
    return mantissa.find(digits.back()) != std::string::npos;
}

Dress DressFor(std::optional<int> difficulty)
{
    if (!difficulty) return {"default", ""};
    switch (*difficulty)
    {
    case 2:
        return {"2", "level_start_tips_superhard"};
    case 1:
        return {"1", "level_start_tips_hard"};
    case 0:
        return {"0", ""};
    default:
        return {"default", ""};
    }
}

std::string LeagueCupKey(std::optional<int> difficulty)
{
    if (!difficulty) return {};
    switch (*difficulty)
    {
    case 2:
        return "islandleague_hard";
    case 1:
        return "islandleague_normal";
    case 0:
        return "islandleague_easy";
    default:
        return {};
    }
}

std::string CupText(const std::string& value, bool isDouble)
{
    // Text that is not doubled passes through unparsed; otherwise "15" becomes "30".
    if (value.empty() || !isDouble) return value;
    int cups = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), cups);
    // The whole text must be one number, so "12a" is refused. The limit of a billion keeps cups *
    // 2 within a 32-bit int.
    if (ec != std::errc() || end != value.data() + value.size() || cups < 0 || cups > 1'000'000'000)
    {
        Platform::Log::Error("MaxPassLevelPanel: the cups value \"{0}\" is not a number; no cups shown", value);
        return {};
    }
    return std::to_string(cups * 2);
}

int ExtraCoins(const std::string& basicValue)
{
    const auto comma = basicValue.find(',');
    if (comma == std::string::npos) return 0;
    auto field = std::string_view(basicValue).substr(comma + 1);
    // With no second comma find returns npos, and substr keeps the rest: "1, 50 ,3" and "1, 50"
    // both end up as 50 after trimming.
    field = field.substr(0, field.find(','));
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ')
        field.remove_suffix(1);
    int value = 0;
    auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || ec != std::errc() || ptr != field.data() + field.size())
    {
        Platform::Log::Warning("Basic value \"{}\" has no coin count; reading 0", basicValue);
        return 0;
    }
    return value;
}

int64_t GoldStart(int64_t coins, int64_t granted)
{
    // The result stays between 0 and the balance: 120 less 20 gives 100, 10 less 20 gives 0. The
    // upper bound is raised to 0 for a negative balance because clamp needs its bounds in order.
    return std::clamp<int64_t>(coins - std::max<int64_t>(granted, 0), 0, std::max<int64_t>(coins, 0));
}

bool CoinDoubling::Start(int shownCoins)
{
    if (m_Started) return false;
    m_Started = true;
    // Locked before the claim goes out, since Claim may answer at once and that answer unlocks the
    // exit.
    m_Services.SetExitInteractable(false);
    auto alive = m_Lifetime.Token();
    m_Services.Claim(
        shownCoins,
        [this, alive, shownCoins](int granted)
        {
            if (alive.expired()) return;
            m_Claimed = true;
            m_Services.Credit(granted);
            m_Services.ShowNum(shownCoins + granted);
            m_Services.SetExitInteractable(true);
        },
        [this, alive]
        {
            if (alive.expired()) return;
            m_Services.SetExitInteractable(true);
        });
    return true;
}

bool ExitGuard::Land()
{
    // From 2 the first landing leaves 1 and answers false, the second leaves 0 and answers true.
    // quiteScene holds back the later ones, for which the count is below 1 too.
    --count;
    if (count < 1 && !quiteScene)
    {
        quiteScene = true;
        return true;
    }
    return false;
}

} // namespace Orvik::Level::PassLevelRules
