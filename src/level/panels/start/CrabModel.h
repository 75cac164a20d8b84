#pragma once
#include "platform/core/SeamAudit.h"
// The win streak: the count of normal levels won in a row. The stored copy is 0 from a
// level's start until it is won, so leaving the game during a level loses the streak.

#include <functional>
#include <optional>
#include <string>

namespace Orvik::Level
{

// The per-player setting that keeps the count.
inline constexpr const char* kCrabNumberSetting = "WinBuff_CrabNumber";

class CrabModel
{
public:
#define CRAB_MODEL_HOOKS(X)                                                                                            \
    X(isTestMatch, bool())                                                                                             \
    /* The remote value "winBuff": none when absent, else its boolean value. */                                        \
    X(winBuff, std::optional<bool>())                                                                                  \
    X(checkTableCondition, bool(int conditionId)) /* none: no condition holds */                                       \
    /* The stored count (the game's: ReadSetting and WriteSetting); none: the same setting. */                         \
    X(readStored, int())                                                                                               \
    X(writeStored, void(int))

    struct Hooks
    {
        SEAM_TABLE(CrabModel::Hooks, CRAB_MODEL_HOOKS)
    };
    // The per-player setting "WinBuff_CrabNumber", saved at each write.
    static int ReadSetting();
    static void WriteSetting(int num);

    static CrabModel& Instance();
    void SetHooks(Hooks hooks)
    {
        m_Hooks = std::move(hooks);
    }
    const Hooks& GetHooks() const
    {
        return m_Hooks;
    }

    int CrabNum() const
    {
        return GetCrabOpen() ? crabNum : 0;
    }
    bool GetCrabOpen() const;
    bool GetCrabGuide() const;
    void Init();
    int ReadCrabNum() const;
    void SaveCrabNum(int num);
    void StartLevel();
    void PassLevel();
    void ResetNum();
    // Debug: a number text; anything else reads as 0.
    void SetNum(const std::string& s);
    void Clear();

    bool isChange() const
    {
        return m_IsChange;
    }

private:
    bool Condition(int id) const;
    bool RuleWith(int conditionId) const;

    Hooks m_Hooks;
    int crabNum = 0;
    bool m_IsChange = false;
    mutable std::optional<bool> m_AbTestFuncData; // cached once found
};

// The strip's prize pictures for a tier: which of prop2, prop3, prop4 show and where
// ('L', 'M', 'R'; ' ' hidden). Tiers outside 0..3 change nothing (false).
struct CrabPropState
{
    char prop2 = ' ', prop3 = ' ', prop4 = ' ';
};
bool CrabPropStateFor(int index, CrabPropState& state);

// The strip's bar: CrabSlider1 shows from count 3, "Percent" is the shown slider's value.
struct CrabBar
{
    bool slider1Shown = false;
    int slider1Value = 0;
    int slider2Value = 0; // the slider holds it at its maximum 2
    std::string percent;
    std::string crabAnimation; // "idle_1" with a streak, else "idle_0"
    bool effectShown = false;
    bool guideShown = false;
};
CrabBar CrabBarFor(int count, bool crabGuide);

} // namespace Orvik::Level
