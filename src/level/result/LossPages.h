#pragma once
// What giving up a level would lose, shown page by page on the continue panel and the
// quit-level panel. Both panels share the loss rules; they differ in their layout indexes
// (the quit panel keeps 3 for its life page) and in what the last press does.

#include <string>

namespace Orvik::Level
{

// The four losses, each decided when the panel is built.
struct LevelLosses
{
    bool Streak = false;   // streak open and its count not 0
    bool PushOffA = false; // pieces of push-off event 1 collected in this level
    bool PushOffB = false; // pieces of push-off event 2 (used only without event 1's)
    bool Ship = false;     // sailing race started with a streak record above 0
    bool Chef = false;     // leaderboard pieces collected and the leaderboard not finished

    bool PushOff() const { return PushOffA || PushOffB; }
    bool PageTwo() const { return Ship || Chef; }
};

// One shown page: the layout index and the localisation key of the tip.
struct LossPage
{
    int selectedIndex = 0;
    std::string TipKey;
    bool ShowsStreak = false;  // the streak bar is filled
    bool ShowsPushOff = false; // the push-off line is filled
    bool ShowsShip = false;
    bool ShowsChef = false;
};

// The continue panel's pages. Close() answers whether the press left the panel for the
// level-failed panel (true) or only turned to the second page (false).
class ContinueLossPages
{
public:
    explicit ContinueLossPages(const LevelLosses& losses);

    const LossPage& Current() const { return m_Page; }
    bool isCloseClickTwo() const { return m_CloseClickTwo; }
    bool Close();

private:
    void ChangeTwoCenter();

    LevelLosses m_Losses;
    LossPage m_Page;
    bool m_CloseClickTwo = false;
};

// The quit panel's staged warning: the life page first, then the streak or push-off page,
// then the second page, then the quit. Press() answers true when this press quits. The quit
// fires once: presses after it do nothing, so no second end-level request goes out.
class QuitLevelStages
{
public:
    static constexpr int LifePage = 3;

    explicit QuitLevelStages(const LevelLosses& losses);

    const LossPage& Current() const { return m_Page; }
    bool Press();
    bool HasQuit() const { return m_Quit; }
    bool PlayedButtonSound() const { return m_Sound; } // the last press played sound 2
    bool PoppedButton() const { return m_Pop; }        // the last press popped the quit button

private:
    void ChangeTwoCenter();

    LevelLosses m_Losses;
    LossPage m_Page;
    int count = 0;
    bool m_CloseClickTwo = false;
    bool m_Quit = false;
    bool m_Sound = false;
    bool m_Pop = false;
};

} // namespace Orvik::Level
