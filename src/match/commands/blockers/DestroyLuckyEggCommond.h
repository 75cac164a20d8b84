#pragma once
// A hit on a lucky egg; a finished one hatches into a special chosen by a weighted
// seeded draw and stays on the board as that special. Destroy list.

#include "config/Constant.h"
#include "match/commands/CommandBase.h"
#include "match/model/OrderedDictionary.h"

#include <vector>

namespace Orvik::Match
{

class ItemData;

class DestroyLuckyEggCommond final : public CommandBase
{
    ORVIK_COMMAND(DestroyLuckyEggCommond)
public:
    DestroyLuckyEggCommond(int index, int matchCount, int originLevel, int duration,
                           std::vector<Constant::ExploderType> list, const std::vector<int>& weightList);

    static std::vector<int> GetRealWeightList(const std::vector<Constant::ExploderType>& list,
                                              const std::vector<int>& weightList);
    void CreateABomb(BoardContext& board, ItemData& piece);

    int matchCount = 0;
    int originLevel = 0;
    std::vector<Constant::ExploderType> List;
    std::vector<int> weightRange;

protected:
    void RunningLogic(BoardContext& context) override;
    void RunningView(BoardContext& context, IBoardView* contextView) override;
};

} // namespace Orvik::Match
