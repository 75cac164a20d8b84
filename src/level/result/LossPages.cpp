/*
 * Works out which loss page each panel shows and which press leaves it. FirstPage covers the
 * streak and push-off losses, SecondPage the ship and chef ones. The continue panel picks its page
 * in the constructor, while the quit panel turns pages only in Press. In both, m_CloseClickTwo
 * marks a second page still waiting.
 */
#include "level/result/LossPages.h"

namespace Orvik::Level
{
namespace
{

// The first page both panels show when the streak or push-off pieces are at stake; false
// when neither is.
bool FirstPage(const LevelLosses& losses, LossPage& page)
{
    // The pair is tested first, or the streak branch below would take it and drop the push-off
    // line.
    if (losses.Streak && losses.PushOff())
    {
        page = {};
        page.selectedIndex = 1;
        page.ShowsStreak = true;
        page.ShowsPushOff = true;
        page.TipKey = losses.PushOffA ? "Event_Notice_0001_2" : "Event_Notice_0002_2";
        return true;
    }
    if (losses.Streak)
    {
        page = {};
        page.selectedIndex = 0;
        page.ShowsStreak = true;
        page.TipKey = "WinBuff_Tip1";
        return true;
    }
    if (losses.PushOff())
    {
        page = {};
        page.selectedIndex = 2;
        page.ShowsPushOff = true;
        page.TipKey = losses.PushOffA ? "Event_Notice_0001_1" : "Event_Notice_0002_1";
        return true;
    }
    return false;
}

// The second page; offset is 0 on the continue panel and 1 on the quit panel. Neither loss:
// an empty tip and the index left as it was.
void SecondPage(const LevelLosses& losses, int offset, LossPage& page)
{
    // The reset clears the first page's flags, so its lines are not filled again; only the index
    // survives.
    const int keep = page.selectedIndex;
    page = {};
    page.selectedIndex = keep;
    if (losses.Ship)
    {
        // With the quit panel's offset, ship and chef give 3 + 1 = 4 and ship alone 4 + 1 = 5, so
        // neither lands on LifePage, 3.
        page.selectedIndex = (losses.Chef ? 3 : 4) + offset;
        page.TipKey = losses.Chef ? "Sailing.Race.Tip_6_2" : "Sailing.Race.Tip_6_1";
        page.ShowsShip = true;
        page.ShowsChef = losses.Chef;
    }
    else if (losses.Chef)
    {
        page.selectedIndex = 5 + offset;
        page.TipKey = "Event_Notice_0002_1";
        page.ShowsChef = true;
    }
}

} // namespace

ContinueLossPages::ContinueLossPages(const LevelLosses& losses) : m_Losses(losses)
{
    m_Page.TipKey = "WinBuff_Tip1";
    if (FirstPage(m_Losses, m_Page))
        m_CloseClickTwo = m_Losses.PageTwo();
    else
        ChangeTwoCenter();
}

void ContinueLossPages::ChangeTwoCenter()
{
    SecondPage(m_Losses, 0, m_Page);
}

bool ContinueLossPages::Close()
{
    if (m_CloseClickTwo)
    {
        m_CloseClickTwo = false;
        ChangeTwoCenter();
        return false;
    }
    return true;
}

QuitLevelStages::QuitLevelStages(const LevelLosses& losses) : m_Losses(losses)
{
    m_Page.selectedIndex = LifePage;
    m_Page.TipKey = "Level.Board_6";
}

void QuitLevelStages::ChangeTwoCenter()
{
    SecondPage(m_Losses, 1, m_Page);
}

bool QuitLevelStages::Press()
{
    m_Sound = false;
    m_Pop = false;
    if (m_Quit) return false;
    // Tested before count, which is already 1 by now, or this press would quit past the waiting
    // page.
    if (m_CloseClickTwo)
    {
        m_CloseClickTwo = false;
        ChangeTwoCenter();
        m_Pop = true;
        return false;
    }
    // With a streak and a ship, three presses give index 0, then index 5, then the quit; with no
    // loss the first press quits.
    if (count < 1)
    {
        if (FirstPage(m_Losses, m_Page))
        {
            m_Sound = true;
            ++count;
            m_CloseClickTwo = m_Losses.PageTwo();
            return false;
        }
        if (m_Losses.PageTwo())
        {
            ChangeTwoCenter();
            ++count;
            return false;
        }
    }
    m_Quit = true;
    return true;
}

} // namespace Orvik::Level
