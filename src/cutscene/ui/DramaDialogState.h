#pragma once
// The process-wide state the cutscene dialogue screen and the dialogue behaviours share: the
// dialogue-open, end and speed-up flags, the pending dialogue action, the dialogue history of
// the running stretch, and the runner controls they call (through seams the runner fills, so
// screens and behaviours do not include the runner). Main thread only; lives for the process.

#include "cutscene/ui/DramaDialogData.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Orvik
{

// What screens and behaviours ask of the cutscene runner. Unfilled slots do nothing (and the
// next-dialogue query answers -1), so a screen without a runner never crashes.
struct DramaRunnerSeams
{
    std::function<void(float)> setRunSpeed;
    std::function<void()> pause;  // state Parse
    std::function<void()> resume; // state Loop
    std::function<void()> skip;   // state Skip
    std::function<float(float beginTime)> nextDialogEventTime;
    std::function<void(float beginTime, float endTime)> speedUp;
    std::function<std::pair<int, int>()> markData; // task id, story id
    std::function<float()> playSpeed;
};

class DramaDialogState
{
public:
    static DramaDialogState& Instance();

    void SetRunnerSeams(DramaRunnerSeams seams) { m_Runner = std::move(seams); }
    // Localised text of a key; unset: the key itself.
    void SetLocalizer(std::function<std::string(const std::string&)> localize) { m_Localize = std::move(localize); }
    std::string Localize(const std::string& key) const { return m_Localize ? m_Localize(key) : key; }

    bool HasDialog() const { return hasDialog; }
    void SetDialogOpen(bool open) { hasDialog = open; }
    bool GetIsEnd() const { return isEnd; }
    void SetIsEnd(bool end) { isEnd = end; }
    bool IsAddSpeed() const { return isAddSpeed; }
    void SetIsAddSpeed(bool add) { isAddSpeed = add; }
    const std::function<void()>& GetDialogAc() const { return DialogAc; }
    void SetDialogAction(std::function<void()> action) { DialogAc = std::move(action); }

    void AddLastDialogData(DialogTextViewPtr data) { _dialogHistoryDataArray.push_back(std::move(data)); }
    DialogTextViewPtr FindLastDialogData() const
    {
        return _dialogHistoryDataArray.empty() ? nullptr : _dialogHistoryDataArray.back();
    }
    bool HasDialogHistory() const { return !_dialogHistoryDataArray.empty(); }
    void ClearDialogDataHistory() { _dialogHistoryDataArray.clear(); }

    // Runner controls.
    void SetRunningTimeSpeed(float speed) const;
    void DramaRunPause() const;
    void DramaContinue() const;
    void DramaSkip() const;
    float CaleNextDialogEventTime(float beginTime) const;
    void SpeedUp(float beginTime, float endTime) const;
    std::pair<int, int> GetMarkData() const;

    // Every flag and the history back to their start values (the closing step, tests).
    void Reset();

private:
    std::vector<DialogTextViewPtr> _dialogHistoryDataArray;
    bool hasDialog = false;
    bool isEnd = false;
    bool isAddSpeed = false;
    std::function<void()> DialogAc;
    DramaRunnerSeams m_Runner;
    std::function<std::string(const std::string&)> m_Localize;
};

} // namespace Orvik
