#pragma once
// What the commands of a plane swapped with a row, column or square special share: one
// plane that carries the special takes off with the cross hit, homes on its target and
// shows its arrival once. Each command adds what happens at the target.

#include "config/Constant.h"
#include "match/commands/CommandBase.h"
#include "match/commands/specials/PlaneHoming.h"

namespace Orvik::Match
{

class PlaneCarryCommand : public CommandBase
{
public:
    int itemIndex1 = -1;
    int itemIndex2 = -1;
    int targetIndex = -1;
    int playSound = 0;
    int go = 0;
    PlaneHoming homing;

protected:
    struct Carry
    {
        Constant::ExploderType planeType = Constant::ExploderType::None; // the homing's target choice
        Constant::ExploderType carried = Constant::ExploderType::None;   // the special drawn with the plane
        int maxTries = -1;                                               // target searches (-1: no limit)
        bool hideFirstCell = false; // the view hidden at take-off: the first cell's, else the second's
        bool hitAsCommand = false;  // the cross hit names this command, else its class name
        bool reflyOnLost = false;   // a lost target makes the plane fly again
    };
    PlaneCarryCommand(int index1, int index2, const Carry& carry);

    void RunningView(BoardContext& context, IBoardView* contextView) override;
    void TakeOff(BoardContext& context);
    // Running: homes on; true once the plane is over its target (targetIndex set).
    bool ReachedTarget(BoardContext& context);
    // The arrival is shown once; false when it has been.
    bool FirstEndView();
    virtual void EndView(BoardContext& context) = 0;

private:
    Carry m_Carry;
    bool m_EndShown = false;
};

} // namespace Orvik::Match
