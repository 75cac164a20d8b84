/*
 * Turns a difficulty into the base coin bonus and a banner skin name, works out the flight of the
 * coins as plain geometry, and keeps the running bonus count. The counter needs Start first, since
 * that sets both numbers and the cap. Launch then puts coins in flight and CountCoin takes them
 * out one by one. Skip empties the air, so a coin that lands after it changes nothing until more
 * are launched.
 */
#include "level/panels/hud/BonusCoins.h"

#include "config/Constant.h"

#include <cmath>
#include <cstdlib>

namespace Orvik::Level
{

int BaseBonusCoins(int difficulty)
{
    if (difficulty < 0 || difficulty > 2) return 0;
    return Constant::GetRewardCoinNum(static_cast<Constant::PassLeveLRewardType>(difficulty));
}

std::string PassBannerSkin(int difficulty)
{
    switch (difficulty)
    {
    case 0:
        return "easy";
    case 1:
        return "hard";
    case 2:
        return "veryhard";
    default:
        return {};
    }
}

std::vector<float> CoinFanAngles(int column, int n)
{
    std::vector<float> angles;
    if (n <= 0) return angles;
    // Column 1 gives left 1, right 8 and middle 3, so its coins sweep from 0 towards -90 degrees.
    // Column 8 gives 8, 1 and 4 and sweeps from -90 towards -180.
    const int left = column, right = 9 - column, middle = std::abs(4 - column);
    for (int i = 0; i < n; ++i)
    {
        // The share stays below 1, so the far end of the sweep is not reached: four coins on the
        // left side get 0, -22.5, -45 and -67.5 degrees.
        const float share = static_cast<float>(i) / static_cast<float>(n);
        if (left <= right && left <= middle)
            angles.push_back(-90.0f * share);
        else if (right <= middle)
            angles.push_back(-90.0f - 90.0f * share);
        else
            angles.push_back(-60.0f - 120.0f * share);
    }
    return angles;
}

void CoinFanPoint(float startX, float startY, float angleDegrees, float& x, float& y)
{
    const float radians = angleDegrees * 3.14f / 180.0f;
    x = startX + 2.5f * std::cos(radians);
    y = startY + 2.5f * std::sin(radians);
}

float CoinLegSeconds(float fromX, float fromY, float toX, float toY)
{
    return std::hypot(toX - fromX, toY - fromY) / 20.0f;
}

void BonusCoinCounter::Start(int difficulty)
{
    m_Shown = m_Total = BaseBonusCoins(difficulty);
    m_Max = Constant::WonLevelCoinsMax(difficulty);
    m_InFlight = 0;
}

void BonusCoinCounter::CountCoin()
{
    if (m_InFlight <= 0) return; // a coin that was skipped never counts
    --m_InFlight;
    // The coin has already left the in-flight count here, so that count still drains to 0 when the
    // bonus is full.
    if (m_Total >= m_Max) return; // the bonus is full: what is shown is what the win pays
    ++m_Shown;
    ++m_Total;
}

void BonusCoinCounter::Skip()
{
    m_InFlight = 0;
    m_Shown = m_Total;
}

} // namespace Orvik::Level
