/*
 * Routes all callers to one shared view pointer, which starts at the null view.
 */
#include "match/commands/CommandView.h"

namespace Orvik::Match
{

namespace
{
NullBoardCommandView s_NullView;
IBoardCommandView* s_View = &s_NullView;
int s_NextHandle = 0;
} // namespace

IBoardCommandView& CommandView::Get()
{
    return *s_View;
}

void CommandView::Install(IBoardCommandView* view)
{
    // Not owned: install null before destroying the view.
    s_View = view ? view : &s_NullView;
}

int CommandView::NextHandle()
{
    // The first handle is 1; Install never restarts the count.
    return ++s_NextHandle;
}

} // namespace Orvik::Match
