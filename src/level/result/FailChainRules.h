#pragma once
// Rules shared by the panels that follow a lost board: the add-moves price row, the gift
// tokens, the coin counter text, the video offer check, where the chain goes when the offer
// is declined, and the win-streak bar. Pure functions over plain inputs, so the panels and
// the headless bot decide the same way.

#include "config/datatable/SingleArrayItemRef.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvik::Level
{

// One add-moves goods row: the rows whose Type is an offer index 1 to 5.
struct AddMovesGoods
{
    int Id = 0;
    int Coin = 0;
    int Type = 0;
    std::vector<SingleArrayItemInfoRef> Item;
};

// One item row, as far as the gift tokens need it.
struct GiftItemRow
{
    int Id = 0;
    std::string Icon;
};

namespace FailChainRules
{

inline constexpr int PropId = 3008;     // the +5 moves item
inline constexpr int MaxOfferIndex = 5; // price rows stop at Type 5
inline constexpr int UnlimitedLives = 2001;

struct AddMovesPrice
{
    int GoodId = 0; // 0: no row matched
    int Price = -1; // -1: no row matched
};

// The price row of an offer index: the first row (table order) whose Type is min(index, 5).
AddMovesPrice LookUpPrice(const std::vector<AddMovesGoods>& goods, int offerIndex);

// Gift items placed on the board with the moves: every entry but 3008 of every row of the
// offer's Type contributes its item id once per count.
std::vector<int> GiftItems(const std::vector<AddMovesGoods>& goods, int offerIndex);

// Icons of the gift token: two entries show the first and the last matching item row in
// "_icon1" and "_icon2"; one entry shows in "_icon3"; none or more than two set no icon.
struct GiftTokenIcons
{
    bool Shown = false; // the token and the plus sign
    std::optional<std::string> Icon1, Icon2, Icon3;
};
GiftTokenIcons ChooseGiftIcons(const std::vector<int>& gifts, const std::vector<GiftItemRow>& items);

// A coin or task-coin counter: "100M+" from 100000000, auto-sized text above 9999.
struct CounterText
{
    std::string Text;
    bool AutoSize = false;
};
CounterText FormatCounter(int64_t value);

// Whether the coin purchase may go ahead or the shop must open first (Game scene type only).
bool NeedsShop(bool inGame, int64_t coins, int price);

// The rewarded-video inputs read from the remote values and the day counters; a missing
// remote value is nullopt and means no video.
struct VideoGate
{
    bool InReview = false;
    std::optional<int> Switch;
    bool VideoReady = false;
    std::optional<int> MaxCount;
    int TodayCount = 0;
    int TopLevel = 0;
    std::optional<int> MinLevel;
};
bool VideoAllowed(const VideoGate& gate);
// The add-moves video: only the first time the moves run out in an attempt.
bool AddMovesVideoAllowed(int tryAgainCount, const VideoGate& gate);

enum class DeclineNext
{
    ContinuePanel, // something is at stake: the last-chance panel
    TryAgainPanel, // straight to the level-failed panel, tracking result 1
};
DeclineNext AfterOfferDeclined(int crabNum, int pushOffOpenId);

// The win-streak bar of the continue and quit panels.
struct StreakBar
{
    int Slider1Value = 0; // maximum 3
    int Slider2Value = 0; // maximum 2
    bool Slider1Shown = false;
    bool Slider2Shown = false;
    std::string Percent;     // whole number over 3, e.g. "2/3"
    std::string BoxIdleAnim; // the frozen "Level/Crab_Box" animation
};
StreakBar ComputeStreakBar(int crabNum);

// The level-failed panel's retry in the Game scene type: with no life and no unlimited
// lives the no-lives panel opens instead of the begin request.
bool RetryNeedsLives(int lives, bool unlimitedLives);

} // namespace FailChainRules
} // namespace Orvik::Level
