#pragma once
// View bookkeeping shared by the magnet commands: the line from the magnet to a picked
// cell, and the mark shown on that cell four frames later. View only; counted in the
// command's own view steps, so it needs no scheduler.

#include "config/Constant.h"

#include <vector>

namespace Orvik::Match
{

class BoardContext;
class IBoardView;

class MagnetLines
{
public:
    // rebuild: rebuild the cell's view from its (converted) piece before marking it.
    void DrawLine(int fromCell, int toCell, bool rebuild);
    void Step(BoardContext& context, IBoardView* contextView, bool randomColorMark);

private:
    struct Pending
    {
        int due;
        int cell;
        bool rebuild;
    };
    int m_Frame = 0;
    std::vector<Pending> m_Pending;
};

} // namespace Orvik::Match
