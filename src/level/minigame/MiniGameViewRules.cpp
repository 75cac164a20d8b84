/*
 * Keeps the HUD's goal state without touching any widget: the presenter feeds in goals, counts and
 * icon positions and reads back texts, bar widths and check marks. The "collected/total" text is
 * itself the counter, which each update parses, raises and writes again. InitData has to come
 * first, because an update for a colour without a cell is ignored, and OnClose empties everything
 * again.
 */
#include "level/minigame/MiniGameViewRules.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace Orvik::Level
{

namespace
{
// This order is also the order in which the HUD requests its cells.
constexpr LevelTargetType Colours[] = {LevelTargetType::BaseRed, LevelTargetType::BaseYellow,
                                       LevelTargetType::BaseBlue};

// A whole number, or nullopt.
std::optional<int> ToInt(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be digits with an optional minus: "12" gives 12, while "12a" and an
    // empty text give nullopt.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
} // namespace

const std::map<LevelTargetType, IconSliderPath>& CookTargetToSprite()
{
    static const std::map<LevelTargetType, IconSliderPath> paths{
        {LevelTargetType::BaseRed,
         {"Assets/GameMain/UI/UguiSprite/MiniGame/MiniGame_01.png",
          "Assets/GameMain/UI/UguiSprite/MiniGame/MiniGame_07.png"}},
        {LevelTargetType::BaseYellow,
         {"Assets/GameMain/UI/UguiSprite/MiniGame/MiniGame_09.png",
          "Assets/GameMain/UI/UguiSprite/MiniGame/MiniGame_05.png"}},
        {LevelTargetType::BaseBlue,
         {"Assets/GameMain/UI/UguiSprite/MiniGame/MiniGame_02.png",
          "Assets/GameMain/UI/UguiSprite/MiniGame/MiniGame_06.png"}},
    };
    return paths;
}

void MiniGameViewRules::InitData(const std::vector<std::pair<LevelTargetType, int>>& levelTargets, float sliderWidth)
{
    m_Cells.clear();
    m_Order.clear();
    m_IconPos.clear();
    m_SliderWidth = sliderWidth;
    for (LevelTargetType colour : Colours)
    {
        int total = 0;
        // A colour missing from the goals keeps total 0 and shows "0/0"; if it is listed twice,
        // the last count wins. Goals of other types get no cell.
        for (const auto& [type, count] : levelTargets)
            if (type == colour) total = count;
        MiniGameCell cell;
        cell.num = fmt::format("{0}/{1}", 0, total);
        m_Cells[colour] = cell;
        m_Order.push_back(colour);
    }
}

MiniGameCellChange MiniGameViewRules::UpdateTargetNum(LevelTargetType type, int count)
{
    auto it = m_Cells.find(type);
    if (it == m_Cells.end()) return {};
    MiniGameCell& cell = it->second;
    const size_t slash = cell.num.find('/');
    if (slash == std::string::npos) return {};
    const auto shown = ToInt(cell.num.substr(0, slash));
    const auto total = ToInt(cell.num.substr(slash + 1));
    if (!shown || !total) return {};
    // From "2/5" with count 4, done is 6: the text is capped to "5/5", the bar to the full width,
    // and the cell completes. The next update starts from the capped 5, so the surplus is not
    // carried on.
    const int done = *shown + count;
    cell.num = fmt::format("{0}/{1}", std::min(*total, done), *total);
    // A colour that is no goal (total 0) keeps an empty bar instead of dividing by zero.
    cell.barWidth =
        *total > 0 ? std::min(1.0f, static_cast<float>(done) / static_cast<float>(*total)) * m_SliderWidth : 0.0f;
    MiniGameCellChange change;
    // checkShown makes completion a single event: later updates still rewrite the text but return
    // an empty change.
    if (*total > 0 && *total - done <= 0 && !cell.checkShown)
    {
        cell.checkShown = true;
        cell.IsTargetComplete = true;
        change.checkAnim = true;
        change.sound55 = true;
    }
    return change;
}

MiniGameCellChange MiniGameViewRules::OnUpdateTargets(LevelTargetType type, int matchCount)
{
    // A count of -1 is not a number of cakes, and adding it would lower the counter, so the update
    // is dropped.
    if (matchCount == -1) return {};
    return UpdateTargetNum(type, matchCount);
}

Match::Vector3 MiniGameViewRules::GetTargetPos(LevelTargetType type) const
{
    auto it = m_IconPos.find(type);
    // An icon not placed yet gives the default vector, while a known one always gets depth 10,
    // whatever was stored.
    if (it == m_IconPos.end()) return {};
    return {it->second.x, it->second.y, 10.0f};
}

void MiniGameViewRules::OnClose()
{
    m_Cells.clear();
    m_Order.clear();
    m_IconPos.clear();
}

bool MiniGameViewRules::QuitBtnClick()
{
    // The first tap returns true and later ones false until isClickQuitBtn is cleared, which the
    // presenter does when the drawer toggles.
    if (isClickQuitBtn) return false;
    isClickQuitBtn = true;
    return true;
}

std::string StartPanelRewardText(const std::vector<int>& rewardNums)
{
    // Only the first reward is shown: {50, 20} gives "+50", and an empty list "+0".
    return fmt::format("+{0}", rewardNums.empty() ? 0 : rewardNums.front());
}

} // namespace Orvik::Level
