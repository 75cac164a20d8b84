#pragma once
// The rules of the mini-game HUD: three cake cells (red, yellow, blue) counting collected
// cakes upwards with a bar, the quit button that leaves once, the sound and music toggles,
// and the goal icon positions the kitchen trails start from. The view applies the results.

#include "config/Constant.h"
#include "match/model/presentation/Vector3.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvik::Level
{

using Constant::LevelTargetType;

struct IconSliderPath
{
    std::string IconPath;
    std::string SliderPath;
};

// The cells' icons and bars by cake colour.
const std::map<LevelTargetType, IconSliderPath>& CookTargetToSprite();

struct MiniGameCell
{
    std::string num; // "{done}/{total}"
    float barWidth = 0.0f;
    bool checkShown = false;
    bool IsTargetComplete = false;
};

// What an update asks the view to play.
struct MiniGameCellChange
{
    bool checkAnim = false;
    bool sound55 = false;
};

class MiniGameViewRules
{
public:
    // The cells of the three colours, red, yellow, blue, from the board's goal counts; goals
    // of other kinds have no cell, and a colour that is not a goal shows 0/0.
    void InitData(const std::vector<std::pair<LevelTargetType, int>>& levelTargets, float sliderWidth);
    // Adds `count` collected cakes; nothing for a goal without a cell or a text without '/'.
    MiniGameCellChange UpdateTargetNum(LevelTargetType type, int count);
    // A full refresh (match count -1) leaves the cake cells as they are.
    MiniGameCellChange OnUpdateTargets(LevelTargetType type, int matchCount);

    // The goal icons' world positions, kept while the HUD is open.
    void SetIconPos(LevelTargetType type, const Match::Vector3& world) { m_IconPos[type] = world; }
    Match::Vector3 GetTargetPos(LevelTargetType type) const;
    void OnClose();

    // Quit leaves once: true for the press that goes, false for later ones.
    bool QuitBtnClick();
    // Toggles: the new "off" icon state; the caller mutes exactly when it is shown.
    bool SoundBtnClick() { return m_SoundOff = !m_SoundOff; }
    bool MusicBtnClick() { return m_MusicOff = !m_MusicOff; }
    void InitBtnUI(bool soundMuted, bool musicMuted)
    {
        m_SoundOff = soundMuted;
        m_MusicOff = musicMuted;
    }

    const std::map<LevelTargetType, MiniGameCell>& Cells() const { return m_Cells; }
    const std::vector<LevelTargetType>& CellOrder() const { return m_Order; }
    bool isClickQuitBtn = false;

private:
    std::map<LevelTargetType, MiniGameCell> m_Cells;
    std::vector<LevelTargetType> m_Order;
    std::map<LevelTargetType, Match::Vector3> m_IconPos;
    float m_SliderWidth = 0.0f;
    bool m_SoundOff = false;
    bool m_MusicOff = false;
};

// The start panel's reward text: "+" and the first reward entry's number (0 without one).
std::string StartPanelRewardText(const std::vector<int>& rewardNums);

} // namespace Orvik::Level
