#pragma once
// The town screen's display rules as plain functions, so that every threshold is tested
// without a screen: counters, the lives countdown, the Play chain, the start-menu scene and
// the download percent.

#include <cstdint>
#include <optional>
#include <string>

namespace Orvik::Hud
{
struct CounterText
{
    std::string text;
    bool autoSize = false;
};

// Coins: sizing on for 10000 <= n < 100000000; "100M+" from 100000000; negatives keep the sign.
CounterText GoldShowRule(int64_t n);
// Task coins: sizing on for 9999 < n < 100000000; "100M+" from 100000000.
CounterText TaskCoinRule(int64_t n);

struct CountdownText
{
    std::string text;
    int fontSize = 26; // a step of the type scale
};

// Remaining seconds of the lives countdown: "mm:ss" below an hour (28), "hh:mm:ss" below 100
// hours (20), "100h+" beyond (28). A negative remainder shows as zero.
CountdownText LivesCountdownText(int64_t remainingSeconds);

// Milliseconds left of the lives countdown. Regeneration counts to the next life; a buff
// runs to its end, or is -1 while now is before its start. Below 0 the countdown is over.
int64_t LivesRemainingMs(bool regenerating, int64_t nowMs, int64_t timeMs, int64_t startMs);

// Tall screens (narrower than 9:16) place the top bar below the notch: the screen point its
// world position is taken from, or none on other screens.
struct ScreenPoint
{
    float x = 0.0f;
    float y = 0.0f;
};
std::optional<ScreenPoint> TallTopBarScreenPoint(int width, int height, float topBarLocalX);

// What a press of Play does, in the order of its checks.
enum class PlayAction
{
    Locked,          // the click lock is closed
    LeagueStart,     // island league open: its start panel
    LeaguePanel,     // island league running or rewarding: its panel
    AllLevelsDone,   // past the last level: a tip
    WaitForDownload, // the download panel
    StartLevel,      // the level start panel
};

struct PlayInputs
{
    bool canClick = false;
    int leagueState = 0; // 0 none, 1 open, 2 gaming, 3 reward, 4 finish
    int32_t topLevel = 0;
    int32_t configsCount = 0;
    bool needWaitingLevel = false;
};

PlayAction ChoosePlayAction(const PlayInputs& in);

// Face of the Play button by difficulty: 0 green, 1 purple, anything else red.
enum class PlayFace
{
    Green,
    Purple,
    Red,
};
PlayFace PlayFaceOf(int32_t difficulty);

// Scene after the start menu: 6 (comic) only for a player who has not seen it and whose top
// level is at most 1; otherwise 3 (town).
int MenuSceneChoice(bool needComic, int32_t topLevel);

// The one form of the "P0" percent: a fraction 0..1 rounded to a whole percent, "45%".
// Out-of-range or not-a-number fractions are held to 0..1.
std::string PercentText(double fraction);

// Slider percent text of the start menu: floor(value * 100) followed by "%".
std::string SliderPercentText(float value);

// Where the overlay panel places flying item i (three to a row, 120 units a row).
struct GridPos
{
    float x = 0;
    float y = 0;
};
GridPos FlyItemGridPos(int index);

// Coin counter shown before a fly-in: coins minus the pending coins, never below 0.
int64_t CoinsBeforeFly(int64_t coins, int64_t pendingCoins);
} // namespace Orvik::Hud
