// One entry per blocker kind: the view that draws its piece and the part of the piece it
// draws (a piece without that part gets no view), or, for a plain kind, the look the shared
// levelled view draws it with (Plain).
#include "match/view/blockers/BlockerKindViews.h"

#include "match/model/AssetNames.h"
#include "match/model/BoardContext.h"
#include "match/model/components/BlockerComponents.h"
#include "match/view/blockers/BlockerLevelledView.h"
#include "match/view/blockers/BlockerViews.h"

namespace Orvik::Match
{

using Constant::ItemType;
using Platform::SceneObject;

namespace
{
using ViewPtr = std::unique_ptr<ViewController>;

// the view, when the piece has the part it draws
template <class Part, class View> ViewPtr Drawn(const ItemData& item, SceneObject* root, BoardContext*, BoardContext&)
{
    return item.HasComponent<Part>() ? std::make_unique<View>(item, root) : nullptr;
}

// the same, for a view that reads the board it is given
template <class Part, class View>
ViewPtr DrawnOnBoard(const ItemData& item, SceneObject* root, BoardContext* context, BoardContext&)
{
    return item.HasComponent<Part>() ? std::make_unique<View>(item, root, context) : nullptr;
}

// a view for every such piece
template <class View> ViewPtr Always(const ItemData& item, SceneObject* root, BoardContext*, BoardContext&)
{
    return std::make_unique<View>(item, root);
}

ViewPtr LevelledView(const ItemData& item, SceneObject* root, BoardContext*, BoardContext&)
{
    const BlockerKindView* kind = BlockerKindViews::OfPiece(item.ItemType());
    if (kind == nullptr || !item.HasComponent<Blocker>()) return nullptr;
    return std::make_unique<BlockerLevelledView>(item, root, kind->levelled);
}

// a plain kind: a levelled blocker the shared view draws, one sprite per level
BlockerKindView Plain(LevelledLook look)
{
    return BlockerKindView{.make = LevelledView, .levelled = std::move(look)};
}

ViewPtr FishPoleOtherView(const ItemData& item, SceneObject* root, BoardContext* context, BoardContext&)
{
    return std::make_unique<BlockerFishPoleOtherView>(item, root, context);
}

// the jars are counted on the view's own board when the caller names none
ViewPtr JamView(const ItemData& item, SceneObject* root, BoardContext* context, BoardContext& board)
{
    return item.HasComponent<Match::Jam>() ? std::make_unique<BlockerJamView>(item, root, context ? context : &board)
                                           : nullptr;
}
} // namespace

namespace BlockerKindViews
{
using L = Match::Level;

const BlockerKindView Box{Drawn<Blocker, BlockerBoxView>};
const BlockerKindView BoomBox{Drawn<Blocker, BoomBoxView>};
const BlockerKindView SurfBoard{Drawn<Blocker, BlockerSurfBoardView>};
const BlockerKindView Effigy = Plain({.sprite = "effigy_",
                                      .order = 80,
                                      .animator = "Effigy/EffigyAnim",
                                      .tapState = "Ani_diaoxiang_dianji",
                                      .crackEffect = AssetNames::F("Effect_diaoxiang_posui_01"),
                                      .breakEffect = AssetNames::F("Effect_diaoxiang_posui_02"),
                                      .tapSound = SoundId::EffigyHit,
                                      .hitSound = SoundId::EffigyDestroy});
const BlockerKindView Coconut{Drawn<L, BlockerCoconutView>};
const BlockerKindView Conch{Drawn<L, BlockerConchView>};
const BlockerKindView MailBox{Drawn<Blocker, BlockerMailBoxView>};
const BlockerKindView Jam{JamView};
const BlockerKindView Plate{Always<BlockerPlateView>};
const BlockerKindView FishPole{Always<BlockerFishPoleView>};
const BlockerKindView ColorBox{Drawn<Match::ColorBox, BlockerColorBoxView>};
const BlockerKindView JewelCase{DrawnOnBoard<L, BlockerJewelCaseView>};
const BlockerKindView Oven{Drawn<Blocker, BlockerOvenView>};
const BlockerKindView WishBottle{Drawn<Blocker, BlockerWishBottle>};
const BlockerKindView DoubleConch{Drawn<DCreateBlocker, BlockerDoubleConch>};
const BlockerKindView SandTown{Drawn<Blocker, BlockerSandTownView>};
const BlockerKindView Pony{Drawn<L, BlockerPonyView>};
const BlockerKindView Flower{Drawn<L, BlockerFlowerView>};
const BlockerKindView Donut{Drawn<GroupBlocker, BlockerDonutView>};
const BlockerKindView Crab{DrawnOnBoard<Blocker, BlockerCrabView>};
const BlockerKindView CandleHolder{Drawn<Blocker, BlockerCandleHolderView>};
const BlockerKindView Ore{Drawn<L, BlockerOreView>};
const BlockerKindView PlateMaker{Drawn<Blocker, BlockerPlateMakerView>};
const BlockerKindView Camera{Drawn<Blocker, BlockerCameraView>};
const BlockerKindView ButterflyBalloon{Drawn<Blocker, BlockerButterflyView>};
const BlockerKindView ButterflyLightBox{DrawnOnBoard<ThreeMult3Blocker, BlockerButterflyLightBoxView>};
const BlockerKindView BabyElephant{DrawnOnBoard<L, BlockerBabyElephantView>};
const BlockerKindView FishPoleOther{FishPoleOtherView, ItemType::FishPole};
const BlockerKindView BlackBag{Drawn<Blocker, BlockerBlackBagView>};
const BlockerKindView Shovel{Drawn<CollectBlocker, BlockerShovelView>};
const BlockerKindView OtherShovel{nullptr, ItemType::Shovel};
const BlockerKindView OtherCandleHolder{nullptr, ItemType::CandleHolder};
const BlockerKindView OtherButterflyLightBox{nullptr, ItemType::ButterflyLightBox};
const BlockerKindView LuckyEgg{Drawn<L, BlockerLuckyEggView>};
const BlockerKindView Chain{nullptr, ItemType::None, true};

const BlockerKindView* OfPiece(ItemType piece)
{
#define ORVIK_BLOCKER_VIEW_CASE(Tile, tile, Item, item, goal, build)                                                   \
    case ItemType::Item:                                                                                               \
        return &Item;
    switch (piece)
    {
        ORVIK_BLOCKER_KINDS(ORVIK_BLOCKER_VIEW_CASE)
    default:
        return nullptr;
    }
#undef ORVIK_BLOCKER_VIEW_CASE
}
} // namespace BlockerKindViews

} // namespace Orvik::Match
