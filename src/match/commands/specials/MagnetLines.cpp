/*
 * Draws lines to picked cells and keeps a queue of the marks still to be shown, which Step works
 * off by its own frame count.
 */
#include "match/commands/specials/MagnetLines.h"

#include "match/commands/CommandUtil.h"

namespace Orvik::Match
{

void MagnetLines::DrawLine(int fromCell, int toCell, bool rebuild)
{
    CommandView::Get().PlayMagnetLine(CommandUtil::CellPos(fromCell), CommandUtil::CellPos(toCell));
    m_Pending.push_back(Pending{m_Frame + 4, toCell, rebuild});
}

void MagnetLines::Step(BoardContext& context, IBoardView* contextView, bool randomColorMark)
{
    ++m_Frame;
    for (size_t i = 0; i < m_Pending.size();)
    {
        // A line drawn at frame 10 is due at 14, which the fourth following Step reaches.
        if (m_Pending[i].due > m_Frame)
        {
            ++i;
            continue;
        }
        // The entry is copied before the erase invalidates it. The index stays put because the
        // next entry slides into its place.
        const Pending p = m_Pending[i];
        m_Pending.erase(m_Pending.begin() + static_cast<std::ptrdiff_t>(i));
        IItemView* view = CommandUtil::ItemViewOf(contextView, p.cell);
        const ItemData* item = context.GetItem(p.cell);
        // The entry is already removed, so a cell without view or piece loses its mark and is not
        // retried.
        if (!view || !item) continue;
        if (p.rebuild)
        {
            view->CleanItemView();
            view->InitItem(*item);
        }
        const Color* color = item->GetComponent<Color>();
        view->PlayMagnetSelectEffect(randomColorMark || !color ? Constant::BoardColorType::Random : color->Value);
    }
}

} // namespace Orvik::Match
