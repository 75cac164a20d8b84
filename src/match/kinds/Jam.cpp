// Jam: how the board plays it (its rules entry) and how it is drawn (its look).
#include "match/kinds/KindParts.h"
#include "match/view/blockers/BlockerJamView.h"

namespace Orvik::Match
{

using namespace KindParts;

namespace
{
int JamJars(const ItemData& item)
{
    if (const Jam* jam = item.GetComponent<Jam>(); jam && jam->GetLevel() > 0 && item.ItemType() != ItemType::OtherJam)
        return jam->GetLevel();
    return 0;
}

void JamUnit(BoardContext& context, ItemType, int cell, std::vector<int>& units, int)
{
    if (JamJars(ItemAt(context, cell)) > 0) units.push_back(cell);
}

int JamLevel(BoardContext& context, int cell)
{
    return JamJars(*context.GetItem(cell));
}

bool JamAimed(BoardContext&, const ItemData& item, ItemType, LevelTargetType)
{
    return item.HasComponent<Match::Jam>();
}

// the jars are counted on the view's own board when the caller names none
ViewPtr JamView(const ItemData& item, SceneObject* root, BoardContext* context, BoardContext& board)
{
    return item.HasComponent<Match::Jam>() ? std::make_unique<BlockerJamView>(item, root, context ? context : &board)
                                           : nullptr;
}
} // namespace

const BlockerKindRules BlockerKinds::Jam{.destroy = CK::DestroyJamCommand,
                                         .hit = HitWay::Own,
                                         .nearMissUnits = JamUnit,
                                         .nearMissLevel = JamLevel,
                                         .planeTarget = JamAimed,
                                         .otherCell = OtherBlockerCell<ItemType::OtherJam>,
                                         .countedByFlight = true,
                                         .assets = Assets({}, {}, {"Jam"}, {})};

const BlockerKindView BlockerKindViews::Jam{JamView};

} // namespace Orvik::Match
