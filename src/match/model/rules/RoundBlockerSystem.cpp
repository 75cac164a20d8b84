/*
 * Tracks one player move and, at its end, updates the cells that were not recorded during it. The
 * state runs None, Start, End and back to None: ResetStartState opens it, indices are added or
 * removed while it is Start, and Check closes it. The Check that reaches End runs CheckItem on the
 * enabled cells outside the list and then empties the list; a later Check takes End back to None.
 * State, list and end count are shared by the whole process, so InitState must clear them before
 * another board starts.
 */
#include "match/model/rules/RoundBlockerSystem.h"

#include "match/model/BoardContext.h"
#include "match/model/rules/FallingTypes.h"

#include <algorithm>

namespace Orvik::Match::RoundBlockerSystem
{
namespace
{
BlockState s_State = BlockState::None;
std::vector<int> s_ItemIndexList;
int s_EndCount = 0; // 1 once the end-of-move update of the current move has run
} // namespace

BlockState State()
{
    return s_State;
}

const std::vector<int>& ItemIndexList()
{
    return s_ItemIndexList;
}

void InitState()
{
    s_State = BlockState::None;
    s_ItemIndexList.clear();
    s_EndCount = 0;
}

void ResetStartState(BoardContext& context)
{
    s_EndCount = 0;
    ChangeState(context, BlockState::Start);
}

void AddChangeStateBlock(int index)
{
    // Only an open move collects cells. The list is emptied at End, so an index accepted later
    // would stay in it and exempt that cell from the next move's update.
    if (s_State != BlockState::Start) return;
    if (std::find(s_ItemIndexList.begin(), s_ItemIndexList.end(), index) == s_ItemIndexList.end())
        s_ItemIndexList.push_back(index);
}

void RemoveChangeStateBlock(int index)
{
    if (s_State != BlockState::Start) return;
    auto it = std::find(s_ItemIndexList.begin(), s_ItemIndexList.end(), index);
    if (it != s_ItemIndexList.end()) s_ItemIndexList.erase(it);
}

// Calls that fit no transition are ignored. Passing End has two effects: it closes a started move,
// and on a later call it returns a closed one to None, from where Start is possible again.
void ChangeState(BoardContext& context, BlockState state)
{
    if (state == BlockState::End && context.CountExplodingCommand() != 0) return;
    if (s_State == BlockState::None && state == BlockState::Start)
        s_State = BlockState::Start;
    else if (s_State == BlockState::Start && state == BlockState::End)
        s_State = BlockState::End;
    else if (s_State == BlockState::End && state == BlockState::End)
        s_State = BlockState::None;
}

bool GetConditionResult(BoardContext& context, bool stExploding, bool stMatch)
{
    return context.CountExplodingCommand() == 0 || (stMatch && !stExploding);
}

void Check(BoardContext& context, bool stExploding, bool stMatch)
{
    if (!GetConditionResult(context, stExploding, stMatch)) return;
    ChangeState(context, BlockState::End);
    // If an explosion is queued after the update, ChangeState leaves End in place; the count then
    // keeps the update from running a second time.
    if (s_State == BlockState::End && s_EndCount == 0)
    {
        s_EndCount = 1;
        for (int index = 0; index < BoardCellCount; ++index)
        {
            if (!context.IsTileEnable(index)) continue;
            if (std::find(s_ItemIndexList.begin(), s_ItemIndexList.end(), index) != s_ItemIndexList.end()) continue;
            CheckItem(context, index);
        }
        s_ItemIndexList.clear();
    }
}

bool CheckBabyElephantCanChange(BoardContext& context, int itemIndex)
{
    const ItemData* item = context.GetItem(itemIndex);
    const BoardData* board = context.GetBoard(itemIndex);
    if (item == nullptr || !item->HasComponent<Level>() || item->ItemType() != Constant::ItemType::BabyElephant)
        return false;
    if (board->HasComponent<CurtainBlocker>() || board->HasComponent<Chain>()) return false;
    if (const Falling* falling = item->GetComponent<Falling>();
        falling != nullptr && falling->fallingSourceType == FallingSourceType::Product)
        return false;
    return context.NumStep > 0;
}

void CheckItem(BoardContext& context, int itemIndex)
{
    ItemData* item = context.GetItem(itemIndex);
    IItemView* view = context.View ? context.View->GetView(itemIndex) : nullptr;
    // A crab above level 1 is not refilled; it falls through and is turned away by the item type
    // test for elephants.
    if (item->ItemType() == Constant::ItemType::Crab && item->IsBlock())
    {
        Blocker* blocker = item->GetComponent<Blocker>();
        if (blocker != nullptr && blocker->Level <= 1)
        {
            blocker->PlusFullLevel();
            if (view) view->RefreshState(0, 0);
            return;
        }
    }
    if (!CheckBabyElephantCanChange(context, itemIndex)) return;
    Level* level = item->GetComponent<Level>();
    const int oldLevel = level->ItemLevel;
    if (oldLevel <= 0) return;
    if (context.NumStep == 1)
    {
        // On the last move only an elephant at level 2 changes, and it ends at 1.
        if (oldLevel != 2) return;
        level->ChangeLevelByElephant(true);
    }
    else
        level->ChangeLevelByElephant(false);
    if (view) view->RefreshState(oldLevel, level->ItemLevel);
}

} // namespace Orvik::Match::RoundBlockerSystem
