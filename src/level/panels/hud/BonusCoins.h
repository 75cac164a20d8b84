#pragma once
// The HUD's side of the bonus phase: the base bonus and banner skin by difficulty, the fan
// of coins that leave an exploding special, and the bonus counter. The counter's total is
// the base plus every coin counted up to the win's most, so what the level sends equals what
// the player saw once all coins have landed.

#include <string>
#include <vector>

namespace Orvik::Level
{

// 10, 100 or 150 (the reward types 0 to 2); other difficulties give 0.
int BaseBonusCoins(int difficulty);
// "easy", "hard", "veryhard"; the empty text keeps the templates' own skin.
std::string PassBannerSkin(int difficulty);

// The angles (degrees) at which the n coins of a special in column c leave: left side, right
// side or middle, by the smallest of c, 9 - c and |4 - c| (ties to the earlier).
std::vector<float> CoinFanAngles(int column, int n);
// The fan point 2.5 units away along the angle, with pi taken as 3.14.
void CoinFanPoint(float startX, float startY, float angleDegrees, float& x, float& y);
// Leg time from the fan point to the counter: distance / 20 seconds.
float CoinLegSeconds(float fromX, float fromY, float toX, float toY);

class BonusCoinCounter
{
public:
    // The banner finished: the counter shows the base and the total equals it.
    void Start(int difficulty);
    // A special explosion sends n coins: they are in flight until counted or skipped.
    void Launch(int n) { m_InFlight += n > 0 ? n : 0; }
    // One coin arrived: shown and total grow by one, until the win's most is reached.
    void CountCoin();
    // Skip: coins in the air are dropped and the counter shows the total.
    void Skip();

    int Shown() const { return m_Shown; }
    int BonusRewardCoinNum() const { return m_Total; }
    int InFlight() const { return m_InFlight; }

private:
    int m_Shown = 0;
    int m_Total = 0;
    int m_Max = 0;
    int m_InFlight = 0;
};

} // namespace Orvik::Level
