#pragma once
// Puts the free specials on the board before the moves count: the pre-level boosters
// (on random plain pieces, booster cells first) and the win-streak specials that a crab
// carries in and throws. Hands over to matching once every placement has ended. Every
// random choice goes through the board's seeded generator.

#include "match/model/BoardCommand.h"
#include "match/model/presentation/Vector3.h"
#include "match/session/period/BasePeriod.h"

#include <vector>

namespace Orvik::Match
{

enum class FirstPropsState : int32_t
{
    None = 0,
    Select = 1,
    Buff = 2,
    Destroy = 3,
};

class FirstPropsPeriod final : public BasePeriod
{
public:
    using BasePeriod::BasePeriod;
    std::string ClassName() const override { return "FirstPropsPeriod"; }
    FirstPropsState Status() const { return status; }

    static constexpr int BuffPlaneId = 1;
    static constexpr int BuffRowId = 2;
    static constexpr int BuffColId = 3;
    static constexpr int BuffSquareId = 4;
    static constexpr int BuffBirdId = 5;

protected:
    void OnEnter(PeriodFsm& fsm) override;
    void OnUpdate(PeriodFsm& fsm, float elapsed, float realElapsed) override;
    void OnLeave(PeriodFsm& fsm, bool isShutdown) override;

private:
    std::vector<int> CandidateCells(size_t wanted);
    std::vector<int> RandomMouthIndex(const std::vector<int>& candidates, size_t n);
    std::vector<int> ChooseBoosterCells(std::vector<Constant::ExploderType>& placedTypes);
    void PlaceBoosters();
    void StartCrab();
    void OnCrabFly();
    Vector3 CrabPosition() const;
    void MakeSpecial(int cell, Constant::ExploderType type, bool booster);

    FirstPropsState status = FirstPropsState::None;
    int firstPropsNum = 0;
    int selectFirstCount = 0;
    bool playSelectAnim = false;
    bool playBuffAnim = false;
    int buffPropsNum = 0;
    int createBuffCount = 0;
    bool CanBeFly = false;
    bool m_CrabGone = false;
    std::vector<int> Props;
    std::vector<int> boardDataList; // cell indexes
    std::vector<CommandPtr> flyCmdList;
    std::vector<int> cmdIndex;
    uint64_t m_Epoch = 0; // callbacks of an earlier entry are ignored
};

} // namespace Orvik::Match
