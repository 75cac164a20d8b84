#pragma once
// Decisions of the level-won panel: the milestone analytics, the video offer by the last
// digit of the passed level, the skin and extra coins by difficulty, and the coin doubling,
// which credits nothing until the reward claim answers.

#include "platform/core/Lifetime.h"
#include "platform/core/SeamAudit.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Orvik::Level::PassLevelRules
{

// "level_25_complete" for a milestone level; none for others or past the configured levels.
std::optional<std::string> MilestoneKey(int passedLevel, int configsCount);

// The final digits after which the video is offered; an empty constant offers none.
bool MantissaAllows(const std::string& mantissa, int passedLevel);

struct Dress
{
    std::string Skin;     // "0", "1", "2" or "default"
    std::string BasicKey; // the basic value holding the extra coins, empty for none
};
Dress DressFor(std::optional<int> difficulty);

// The coins in the second "id,count" field of a basic value; a short or malformed value
// reads as 0.
int ExtraCoins(const std::string& basicValue);

// A counter's start before the level's coins fly in: the wallet before the grant, which the
// balance already holds. The difficulty's extra coins are shown on the start panel only and
// never granted, so they are not taken off; a balance behind the grant reads 0, never less.
int64_t GoldStart(int64_t coins, int64_t granted);

// The island-league won panel's cups: the basic value by difficulty ("" for none), and the
// shown text, doubled while the league doubles; a malformed value shows no cups.
std::string LeagueCupKey(std::optional<int> difficulty);
std::string CupText(const std::string& value, bool isDouble);

// The doubling claim. On success the caller credits the doubled amount from the answer and
// lets the player leave; on failure the exit comes back and nothing is credited.
#define DOUBLING_SERVICES(X)                                                                                           \
    X(Claim, void(int base, std::function<void(int granted)> success,                                                  \
                  std::function<void()> failed)) /* reward row 7; the answer's coin amount, or a failure */            \
    X(Credit, void(int coins))                                                                                         \
    X(ShowNum, void(int shown))                                                                                        \
    X(SetExitInteractable, void(bool))

struct DoublingServices
{
    SEAM_TABLE(DoublingServices, DOUBLING_SERVICES)
};
class CoinDoubling
{
public:
    explicit CoinDoubling(DoublingServices services) : m_Services(std::move(services)) {}
    bool Start(int shownCoins); // false when a claim was already made
    bool Claimed() const { return m_Claimed; }

private:
    DoublingServices m_Services;
    Platform::SeamInstance<DoublingServices> m_Listed{m_Services, "CoinDoubling"};
    bool m_Started = false;
    bool m_Claimed = false;
    Platform::Lifetime m_Lifetime;
};

// The exit runs once, at the second landing of any fly-in, whatever kind lands.
class ExitGuard
{
public:
    // Answer true exactly once: the landing that starts the exit.
    bool Land();

private:
    int count = 2;
    bool quiteScene = false;
};

} // namespace Orvik::Level::PassLevelRules
