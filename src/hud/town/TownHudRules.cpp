/*
 * Turns plain numbers and flags into the texts, choices and positions the town shows, keeping
 * nothing between calls. The countdown takes two steps in different units: LivesRemainingMs gives
 * milliseconds, while LivesCountdownText expects seconds, so the caller converts in between.
 */
#include "hud/town/TownHudRules.h"

#include "frame/util/AllScreenUtil.h"
#include "player/LivesClock.h"
#include "ui/layout/TypeScale.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Orvik::Hud
{
namespace
{
constexpr int64_t Cap = 100000000;
}

CounterText GoldShowRule(int64_t n)
{
    if (n >= Cap) return {"100M+", false};
    return {std::to_string(n), n >= 10000};
}

CounterText TaskCoinRule(int64_t n)
{
    if (n >= Cap) return {"100M+", false};
    // For whole numbers this is the same limit as in GoldShowRule: 9999 gives false, 10000 gives
    // true.
    return {std::to_string(n), n > 9999};
}

CountdownText LivesCountdownText(int64_t r)
{
    r = std::max<int64_t>(0, r);
    const int64_t h = r / 3600;
    if (h < 1) return {MinutesSecondsText(r), TypeScale::Size("body")};
    // 3725 seconds give "01:02:05"; the last value shown this way is 359999, as "99:59:59".
    if (h < 100) return {fmt::format("{:02}:{:02}:{:02}", h, (r % 3600) / 60, r % 60), TypeScale::Size("caption")};
    return {"100h+", TypeScale::Size("body")};
}

int64_t LivesRemainingMs(bool regenerating, int64_t nowMs, int64_t timeMs, int64_t startMs)
{
    if (regenerating) return NextLifeRemainingMs(nowMs, timeMs);
    if (nowMs < startMs) return -1;
    return timeMs - nowMs;
}

PlayAction ChoosePlayAction(const PlayInputs& in)
{
    if (!in.canClick) return PlayAction::Locked;
    // League states 1 to 3 are tested before the level checks, so they win even past the last
    // level; 0 and 4 fall through. A topLevel equal to configsCount can still be played.
    if (in.leagueState == 1) return PlayAction::LeagueStart;
    if (in.leagueState == 2 || in.leagueState == 3) return PlayAction::LeaguePanel;
    if (in.topLevel > in.configsCount) return PlayAction::AllLevelsDone;
    if (in.needWaitingLevel) return PlayAction::WaitForDownload;
    return PlayAction::StartLevel;
}

PlayFace PlayFaceOf(int32_t difficulty)
{
    if (difficulty == 0) return PlayFace::Green;
    if (difficulty == 1) return PlayFace::Purple;
    return PlayFace::Red;
}

int MenuSceneChoice(bool needComic, int32_t topLevel)
{
    return needComic && topLevel <= 1 ? 6 : 3;
}

std::string PercentText(double fraction)
{
    if (!(fraction >= 0.0)) fraction = 0.0; // also NaN
    fraction = std::min(fraction, 1.0);
    return fmt::format("{}%", static_cast<int>(std::lround(fraction * 100.0)));
}

std::string SliderPercentText(float value)
{
    if (!(value >= 0.0f)) value = 0.0f;
    value = std::min(value, 1.0f);
    // The small addend keeps a product such as 28.99999 from dropping to 28. Flooring holds 0.999
    // at "99%", where PercentText would round to "100%".
    return fmt::format("{}%", static_cast<int>(std::floor(value * 100.0f + 1e-4f)));
}

GridPos FlyItemGridPos(int index)
{
    // A negative index is treated as 0, since its remainder would match no proper column. Index 4
    // has c = 1 and d = 2, which gives (-60, -350).
    index = std::max(0, index);
    const int c = index % 3;
    const float d = static_cast<float>(index / 3 + 1);
    if (c == 0) return {0.0f, -120.0f * d - 50.0f};
    if (c == 1) return {-60.0f, -120.0f * d - 110.0f};
    return {60.0f, -120.0f * d - 110.0f};
}

int64_t CoinsBeforeFly(int64_t coins, int64_t pendingCoins)
{
    return std::max<int64_t>(0, coins - pendingCoins);
}
std::optional<ScreenPoint> TallTopBarScreenPoint(int width, int height, float topBarLocalX)
{
    if (!AllScreenUtil::NeedAllScreen(width, height)) return std::nullopt;
    // topBarLocalX counts from the middle of the screen: width 1080 and 100 give x = 640.
    return ScreenPoint{static_cast<float>(width) * 0.5f + topBarLocalX,
                       static_cast<float>(height) - AllScreenUtil::GetUIOffset(width)};
}
} // namespace Orvik::Hud
