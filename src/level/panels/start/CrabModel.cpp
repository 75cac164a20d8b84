/*
 * Holds the streak count in memory and in the player's setting, and derives the strip's look from
 * it. Init loads the count, StartLevel zeroes just the stored copy, and PassLevel or ResetNum
 * brings the two together again. A number given through SetNum freezes both against these calls
 * until Clear.
 */
#include "level/panels/start/CrabModel.h"

#include "frame/core/Framework.h"
#include "frame/settings/PlayerSettingComponent.h"
#include "level/panels/start/GameStartRules.h"
#include "platform/core/SeamAudit.h"

#include <algorithm>

namespace Orvik::Level
{

CrabModel& CrabModel::Instance()
{
    static CrabModel instance;
    return instance;
}

bool CrabModel::Condition(int id) const
{
    return SEAM(m_Hooks, checkTableCondition).Or(false, id);
}

// A found remote value is cached and can only switch the feature off: true still needs the table
// condition. With no value the condition decides alone, and the lookup is repeated at the next
// call.
bool CrabModel::RuleWith(int conditionId) const
{
    std::optional<bool> value = m_AbTestFuncData;
    if (!value)
    {
        value = SEAM(m_Hooks, winBuff).Or(std::nullopt);
        if (value) m_AbTestFuncData = value;
    }
    if (!value) return Condition(conditionId);
    return *value && Condition(conditionId);
}

bool CrabModel::GetCrabOpen() const
{
    // A test match opens the strip whatever the rule says; the guide has no such exception.
    if (SEAM(m_Hooks, isTestMatch).Or(false)) return true;
    return RuleWith(28);
}

bool CrabModel::GetCrabGuide() const
{
    return RuleWith(29);
}

void CrabModel::Init()
{
    if (!m_IsChange) crabNum = ReadCrabNum();
}

int CrabModel::ReadSetting()
{
    PlayerSettingComponent* settings = Framework::HasPlayerSetting();
    return settings ? settings->GetInt(kCrabNumberSetting, 0) : 0;
}

void CrabModel::WriteSetting(int num)
{
    if (PlayerSettingComponent* settings = Framework::HasPlayerSetting())
    {
        settings->SetInt(kCrabNumberSetting, num);
        settings->Save();
    }
}

int CrabModel::ReadCrabNum() const
{
    return SEAM(m_Hooks, readStored).OrElse(&ReadSetting);
}

void CrabModel::SaveCrabNum(int num)
{
    SEAM(m_Hooks, writeStored).OrElse([num] { WriteSetting(num); }, num);
}

void CrabModel::StartLevel()
{
    // The count in memory stays: from 4, the store holds 0 during the level and a win writes 5.
    if (!m_IsChange) SaveCrabNum(0);
}

void CrabModel::PassLevel()
{
    if (m_IsChange) return;
    ++crabNum;
    SaveCrabNum(crabNum);
}

void CrabModel::ResetNum()
{
    if (m_IsChange) return;
    crabNum = 0;
    SaveCrabNum(0);
}

void CrabModel::SetNum(const std::string& s)
{
    crabNum = ParseIntOrZero(s);
    m_IsChange = true;
}

// The stored count is not touched, so a following Init reads it back.
void CrabModel::Clear()
{
    crabNum = 0;
    m_IsChange = false;
    m_AbTestFuncData.reset();
}

bool CrabPropStateFor(int index, CrabPropState& state)
{
    switch (index)
    {
    case 0:
        state = {' ', ' ', ' '};
        return true;
    case 1:
        state = {' ', 'M', ' '};
        return true;
    case 2:
        state = {' ', 'L', 'R'};
        return true;
    case 3:
        state = {'R', 'M', 'L'};
        return true;
    default:
        return false;
    }
}

CrabBar CrabBarFor(int count, bool crabGuide)
{
    CrabBar bar;
    // A count of 5 gives slider values 3 and 2 and the text "3/3".
    const int value = std::min(std::max(count, 0), 3);
    bar.slider1Shown = count > 2;
    bar.slider1Value = value;
    bar.slider2Value = std::min(value, 2);
    // Whole numbers, whichever slider shows.
    bar.percent = std::to_string(bar.slider1Shown ? bar.slider1Value : bar.slider2Value) + "/3";
    bar.crabAnimation = count != 0 ? "idle_1" : "idle_0";
    bar.effectShown = count != 0;
    bar.guideShown = crabGuide && count == 1;
    return bar;
}

} // namespace Orvik::Level
