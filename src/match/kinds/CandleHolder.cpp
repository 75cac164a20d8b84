// CandleHolder: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerCandleHolderView.h"

namespace Orvik::Match
{

using namespace KindParts;

namespace
{
// a candle holder is as near as the colours it still needs
int CandleHolderLevel(BoardContext& context, int cell)
{
    if (context.GetItem(cell)->GetComponent<Blocker>() == nullptr) return 0;
    const auto* needs = context.CandleHolderColorDic.Find(cell);
    if (needs == nullptr) return 0;
    int sum = 0;
    needs->ForEach([&](const BoardColorType&, const int& left) { sum += left; });
    return sum;
}
} // namespace

const BlockerKindRules BlockerKinds::CandleHolder{
    .destroy = CK::DestroyCandleHolderCommand,
    .hit = HitWay::Own,
    .nearMissUnits = BlockerUnit,
    .nearMissLevel = CandleHolderLevel,
    .planeTarget = BlockerAimed,
    .otherCell = OtherBlockerCell<ItemType::OtherCandleHolder>,
    .levelPart = LP::Blocker,
    .aim = {At(1, P::A4), From(2, P::A6)},
    .assets = Assets({}, {}, {"CandleHolder"},
                     Fs({"Effect_lazhu_light_big", "Effect_lazhu_light_small", "Effect_lazhu_posui"}))};

const BlockerKindView BlockerKindViews::CandleHolder{Drawn<Blocker, BlockerCandleHolderView>};

} // namespace Orvik::Match
