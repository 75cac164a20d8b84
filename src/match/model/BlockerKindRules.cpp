// One entry per blocker kind. Most kinds share one of the plain ways of counting at the top;
// a kind with its own way keeps it beside its entry.
#include "match/model/BlockerKindRules.h"

#include "match/model/BoardContext.h"
#include "platform/core/SeamAudit.h"

#include <algorithm>

namespace Orvik::Match
{

using Constant::BoardColorType;
using Constant::ItemType;
using Constant::LevelTargetType;

namespace
{
bool Has(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

const ItemData& ItemAt(BoardContext& context, int cell)
{
    return context.itemMap[cell];
}

// ---- the plain ways: a levelled blocker, a levelled piece, a one-hit counter

void BlockerUnit(BoardContext& context, ItemType piece, int cell, std::vector<int>& units, int)
{
    const ItemData& item = ItemAt(context, cell);
    const Blocker* b = item.GetComponent<Blocker>();
    if (item.ItemType() == piece && b && b->Level >= 1) units.push_back(cell);
}

int BlockerLevel(BoardContext& context, int cell)
{
    const Blocker* b = context.GetItem(cell)->GetComponent<Blocker>();
    return (b && b->Level >= 1) ? b->Level : 0;
}

void LevelledUnit(BoardContext& context, ItemType piece, int cell, std::vector<int>& units, int)
{
    const ItemData& item = ItemAt(context, cell);
    const Match::Level* l = item.GetComponent<Match::Level>();
    if (item.ItemType() == piece && l && l->ItemLevel >= 1) units.push_back(cell);
}

int LevelledLevel(BoardContext& context, int cell)
{
    const Match::Level* l = context.GetItem(cell)->GetComponent<Match::Level>();
    return (l && l->ItemLevel >= 1) ? l->ItemLevel : 0;
}

// a piece that goes in one hit: one unit per count left
template <class Component>
void CounterUnit(BoardContext& context, ItemType piece, int cell, std::vector<int>& units, int remaining)
{
    const ItemData& item = ItemAt(context, cell);
    if (item.ItemType() == piece && item.HasComponent<Component>() && static_cast<int>(units.size()) < remaining)
        units.push_back(cell);
}

int OneHit(BoardContext&, int)
{
    return 1;
}

// a kind the near-miss report leaves out: it never has a unit
void NoUnits(BoardContext&, ItemType, int, std::vector<int>&, int) {}

int NotNear(BoardContext&, int)
{
    return 0;
}

// ---- the kinds with their own way

// the big boards: only the top-left cell counts
int BigBlockerLevel(BoardContext& context, int cell)
{
    const ItemData& item = *context.GetItem(cell);
    const Blocker* b = item.GetComponent<Blocker>();
    if (b && b->Level > 0 && item.ItemType() != ItemType::OtherSurfBoard && item.ItemType() != ItemType::OtherOven)
        return b->Level;
    return 0;
}

int BabyElephantLevel(BoardContext& context, int cell)
{
    const Match::Level* l = context.GetItem(cell)->GetComponent<Match::Level>();
    return (l && l->ItemLevel >= 1) ? 1 : 0;
}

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

void PlateUnit(BoardContext& context, ItemType, int cell, std::vector<int>& units, int)
{
    const ItemData& item = ItemAt(context, cell);
    if (item.ItemType() == ItemType::Plate && item.HasComponent<EmptyLevelBlocker>()) units.push_back(cell);
}

// a plate is as near as the plain pieces under it in its falling column
int PlateLevel(BoardContext& context, int cell)
{
    Int2 start;
    int length = 0;
    if (!SEAM(context.Rules(), GetFallingColumnByPos).Ready() ||
        !context.Rules().GetFallingColumnByPos(context, cell, start, length))
        return 0; // a plate outside every falling column is not near
    const int plateRow = RowOf(cell);
    const int col = ColOf(cell);
    const int lastRow = start.x + length - 1;
    for (int row = plateRow + 1; row <= lastRow; ++row)
    {
        const ItemData* below = context.GetItem(row, col);
        if (below == nullptr || below->ItemType() != ItemType::Base || !below->HasComponent<Color>()) return 0;
    }
    return std::max(0, lastRow - plateRow);
}

int PoleLevel(const ItemData& item)
{
    if (const FishPole* pole = item.GetComponent<FishPole>();
        pole && pole->Level > 1 && item.ItemType() != ItemType::FishPoleOther)
        return pole->Level;
    return 0;
}

void FishPoleUnit(BoardContext& context, ItemType, int cell, std::vector<int>& units, int)
{
    if (PoleLevel(ItemAt(context, cell)) > 0) units.push_back(cell);
}

int FishPoleLevel(BoardContext& context, int cell)
{
    return PoleLevel(*context.GetItem(cell));
}

void DoubleConchUnit(BoardContext& context, ItemType, int cell, std::vector<int>& units, int)
{
    if (const DCreateBlocker* d = ItemAt(context, cell).GetComponent<DCreateBlocker>(); d && d->ItemLevel > 0)
        units.push_back(cell);
}

int DoubleConchLevel(BoardContext& context, int cell)
{
    const DCreateBlocker* d = context.GetItem(cell)->GetComponent<DCreateBlocker>();
    return (d && d->ItemLevel >= 1) ? d->ItemLevel : 0;
}

void DonutUnit(BoardContext& context, ItemType, int cell, std::vector<int>& units, int)
{
    if (const GroupBlocker* g = ItemAt(context, cell).GetComponent<GroupBlocker>(); g && g->Level > 0)
        units.push_back(cell);
}

int DonutLevel(BoardContext& context, int cell)
{
    const GroupBlocker* g = context.GetItem(cell)->GetComponent<GroupBlocker>();
    return (g && g->Level > 0) ? g->Level : 0;
}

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

// balloons joined by lines count once per group, by its first cell
void ButterflyBalloonUnit(BoardContext& context, ItemType, int cell, std::vector<int>& units, int)
{
    const ItemData& item = ItemAt(context, cell);
    if (item.ItemType() != ItemType::ButterflyBalloon || !item.HasComponent<Blocker>()) return;
    if (context.FuuuButterFlyGroupList.empty()) context.GetAllButterFlyList();
    for (const auto& group : context.FuuuButterFlyGroupList)
        if (!group.empty() && Has(group, cell))
        {
            if (!Has(units, group.front())) units.push_back(group.front());
            break;
        }
}

int ButterflyBalloonLevel(BoardContext& context, int cell)
{
    const Blocker* blocker = context.GetItem(cell)->GetComponent<Blocker>();
    if (blocker == nullptr || blocker->Level < 1) return 0;
    if (context.FuuuButterFlyGroupList.empty()) context.GetAllButterFlyList();
    for (const auto& group : context.FuuuButterFlyGroupList)
    {
        if (!Has(group, cell)) continue;
        for (int other : group)
        {
            const ItemData* item = context.GetItem(other);
            if (item == nullptr || item->ItemType() != ItemType::ButterflyBalloon) continue;
            if (const Blocker* b = item->GetComponent<Blocker>(); b && b->Level == 1) return 1;
        }
        return 0;
    }
    return 0;
}

void LightBoxUnit(BoardContext& context, ItemType, int cell, std::vector<int>& units, int)
{
    const ItemData& item = ItemAt(context, cell);
    if (item.ItemType() == ItemType::ButterflyLightBox && item.HasComponent<ThreeMult3Blocker>()) units.push_back(cell);
}

int LightBoxLevel(BoardContext& context, int cell)
{
    const ThreeMult3Blocker* box = context.GetItem(cell)->GetComponent<ThreeMult3Blocker>();
    return (box && box->ItemLevel > 0) ? box->ItemLevel : 0;
}

// ---- where planes fly: the goal's pieces, by the part that is hit

bool BlockerAimed(BoardContext&, const ItemData& item, ItemType piece, LevelTargetType)
{
    return item.HasComponent<Blocker>() && item.ItemType() == piece;
}

bool LevelledAimed(BoardContext&, const ItemData& item, ItemType piece, LevelTargetType)
{
    return item.HasComponent<Match::Level>() && item.ItemType() == piece;
}

bool PieceAimed(BoardContext&, const ItemData& item, ItemType piece, LevelTargetType)
{
    return item.ItemType() == piece;
}

// a one-hit counter draws planes while its goal has some left
template <class Component>
bool CounterAimed(BoardContext& context, const ItemData& item, ItemType, LevelTargetType goal)
{
    return item.HasComponent<Component>() && context.GetCurrentTargetNum(goal) >= 1;
}

bool JamAimed(BoardContext&, const ItemData& item, ItemType, LevelTargetType)
{
    return item.HasComponent<Match::Jam>();
}

bool DonutAimed(BoardContext&, const ItemData& item, ItemType piece, LevelTargetType)
{
    const GroupBlocker* g = item.GetComponent<GroupBlocker>();
    return g && g->Level >= 1 && item.ItemType() == piece;
}

bool LightBoxAimed(BoardContext&, const ItemData& item, ItemType piece, LevelTargetType)
{
    return item.HasComponent<ThreeMult3Blocker>() && item.ItemType() == piece;
}

// the elephant is aimed at only on its last level
bool BabyElephantAimed(BoardContext&, const ItemData& item, ItemType piece, LevelTargetType)
{
    const Match::Level* l = item.GetComponent<Match::Level>();
    return l && l->ItemLevel <= 1 && item.ItemType() == piece;
}

template <ItemType Other> bool OtherBlockerCell(const ItemData& item)
{
    return item.ItemType() == Other && item.HasComponent<Blocker>();
}

bool OtherLightBoxCell(const ItemData& item)
{
    return item.ItemType() == ItemType::OtherButterflyLightBox && item.HasComponent<ThreeMult3Blocker>();
}

// ---- the weights a plane gives a kind, by its level
using P = TargetItemPriority::PlaneTargetPriority;
using LP = LevelPart;

AimWeight At(int level, P rule)
{
    return {level, level, rule};
}

AimWeight Between(int from, int to, P rule)
{
    return {from, to, rule};
}

AimWeight From(int level, P rule)
{
    return {level, AimWeight::Top, rule};
}

AimWeight AnyLevel(P rule)
{
    return {AimWeight::Bottom, AimWeight::Top, rule};
}

// ---- the assets a level with the kind loads
using namespace AssetNames;

MatchDependRow Assets(Names sprites, Names animations, Names prefabs, Names particles,
                      OrderedMap<std::string, SpriteMap> atlases = {})
{
    return MatchDependRow{std::move(sprites), std::move(animations), std::move(prefabs), std::move(particles),
                          std::move(atlases)};
}

const Names EffigyAnim = {"Effigy/EffigyAnim"};

// a colour box breaks in the colour it had, at each of its five levels
Names ColorBoxParticles()
{
    Names particles;
    for (int n = 1; n <= 5; ++n)
        for (const char* colour : {"blue", "green", "purple", "red", "yellow"})
            particles.push_back(fmt::format("Effect_xiangzi_posui_0{0}/Effect_xiangzi_posui_0{0}_{1}", n, colour));
    return particles;
}

} // namespace

namespace BlockerKinds
{
using CK = CommandKind;

// ---- the kinds a level counts, in the rows' order
const BlockerKindRules Box{.destroy = CK::DestroyBlockerBoxCommand,
                           .hit = HitWay::LosesALevel,
                           .destroyMayBeReplaced = true,
                           .nearMissUnits = BlockerUnit,
                           .nearMissLevel = BlockerLevel,
                           .planeTarget = BlockerAimed,
                           .levelPart = LP::Blocker,
                           .aim = {At(1, P::A5), From(2, P::A8)},
                           .assets =
                               Assets({}, EffigyAnim, {"BlockerBox"}, AllF(Numbered("Effect_xiangzi_posui_", 1, 5, 2)),
                                      {{"Sprites/Atlas/atlas_Box", Under(Numbered("box", 1, 5), "Box/")}})};
const BlockerKindRules BoomBox{.destroy = CK::DestroyBoomBoxCommand,
                               .hit = HitWay::LosesALevelAtOnce,
                               .nearMissUnits = BlockerUnit,
                               .nearMissLevel = BlockerLevel,
                               .planeTarget = BlockerAimed,
                               .levelPart = LP::Blocker,
                               .aim = {From(1, P::A5)},
                               .assets = Assets({"BoomBox/boombox2"}, EffigyAnim, {"BlockerBoomBox"},
                                                Fs({"Effect_baozhaxiangzi_yan", "Effect_baomihua_posui"}))};
const BlockerKindRules SurfBoard{
    .destroy = CK::DestroySurfBoardCommand,
    .hit = HitWay::Own,
    .nearMissUnits = BlockerUnit,
    .nearMissLevel = BigBlockerLevel,
    .planeTarget = BlockerAimed,
    .otherCell = OtherBlockerCell<ItemType::OtherSurfBoard>,
    .levelPart = LP::Blocker,
    .aim = {At(1, P::A4), From(2, P::A6)},
    .assets = Assets({}, {}, {"SurfBoard"}, {},
                     {{"Sprites/Atlas/atlas_SurfBoard", Under({"SurfBoard_white", "SurfBoard_blue"}, "")}})};
const BlockerKindRules Effigy{.destroy = CK::DestroyEffigyCommand,
                              .hit = HitWay::Own,
                              .destroyMayBeReplaced = true,
                              .nearMissUnits = BlockerUnit,
                              .nearMissLevel = BlockerLevel,
                              .planeTarget = BlockerAimed,
                              .levelPart = LP::Blocker,
                              .aim = {At(1, P::A9), From(2, P::A12)},
                              .assets = Assets({"effigy_1", "effigy_2", "effigy_3"}, EffigyAnim, {},
                                               Fs({"Effect_diaoxiang_posui_01", "Effect_diaoxiang_posui_02"}))};
const BlockerKindRules Coconut{.destroy = CK::DestroyCanFallingBlockerCommand,
                               .hit = HitWay::LosesALevel,
                               .destroyMayBeReplaced = true,
                               .nearMissUnits = LevelledUnit,
                               .nearMissLevel = LevelledLevel,
                               .planeTarget = LevelledAimed,
                               .levelPart = LP::Level,
                               .aim = {AnyLevel(P::A17)},
                               .assets = Assets({"coconut_01", "coconut_02"}, {}, {"Coconut"},
                                                {"Coconut/Effect_yezi_posui_01", "Coconut/Effect_yezi_posui_02"})};
const BlockerKindRules Conch{.destroy = CK::DestroyCanFallingBlockerCommand,
                             .hit = HitWay::Own,
                             .destroyMayBeReplaced = true,
                             .nearMissUnits = LevelledUnit,
                             .nearMissLevel = LevelledLevel,
                             .planeTarget = LevelledAimed,
                             .levelPart = LP::Level,
                             .aim = {AnyLevel(P::A16)},
                             .assets = Assets({"Conch"}, {}, {"DoubleConch"}, {"Conch/Effect_hailuoke_posui"})};
const BlockerKindRules MailBox{.destroy = CK::DestroyMailBoxCommand,
                               .hit = HitWay::Own,
                               .nearMissUnits = CounterUnit<Match::MailBox>,
                               .nearMissLevel = OneHit,
                               .planeTarget = CounterAimed<Match::MailBox>,
                               .countedByFlight = true,
                               .assets = Assets({"mailBox", "mailBox_Stop"}, {}, {"IceBox"}, {})};
const BlockerKindRules Jam{.destroy = CK::DestroyJamCommand,
                           .hit = HitWay::Own,
                           .nearMissUnits = JamUnit,
                           .nearMissLevel = JamLevel,
                           .planeTarget = JamAimed,
                           .otherCell = OtherBlockerCell<ItemType::OtherJam>,
                           .countedByFlight = true,
                           .assets = Assets({}, {}, {"Jam"}, {})};
const BlockerKindRules Plate{.destroy = CK::DestroyPlateCommand,
                             .hit = HitWay::Own,
                             .nearMissUnits = PlateUnit,
                             .nearMissLevel = PlateLevel,
                             .planeTarget = PieceAimed,
                             .countedByFlight = true,
                             .assets = Assets({"plateChess"}, {}, {"Plate"}, {})};
const BlockerKindRules FishPole{
    .destroy = CK::DestroyFishPoleCommond,
    .hit = HitWay::Own,
    .nearMissUnits = FishPoleUnit,
    .nearMissLevel = FishPoleLevel,
    .nearMissOneHitLevel = 2,
    .planeTarget = PieceAimed,
    .countedByFlight = true,
    .assets =
        Assets({"fishPole"}, {}, {"FishPole_fish_collect", "FishPole_YG_XZ", "FishPole_YG_XZF", "gan_g", "gan_gd"},
               Fs({"Effect_yugan_posui"}))};
const BlockerKindRules ColorBox{.destroy = CK::DestroyBlockerBoxCommand,
                                .hit = HitWay::Own,
                                .destroyMayBeReplaced = true,
                                .nearMissUnits = BlockerUnit,
                                .nearMissLevel = BlockerLevel,
                                .planeTarget = PieceAimed,
                                .assets = Assets({}, {"Common/CommonAnim"}, {"BlockerBox"}, ColorBoxParticles())};
const BlockerKindRules JewelCase{.destroy = CK::DestroyJewelCaseCommand,
                                 .hit = HitWay::Own,
                                 .destroyMayBeReplaced = true,
                                 .nearMissUnits = LevelledUnit,
                                 .nearMissLevel = LevelledLevel,
                                 .planeTarget = PieceAimed,
                                 .countedByFlight = true,
                                 .levelPart = LP::Level,
                                 .aim = {AnyLevel(P::A22)},
                                 .assets =
                                     Assets({}, {"Common/CommonAnim"}, {"JewelCase"}, Fs({"Effect_shoushihe_posui"}))};
const BlockerKindRules Oven{.destroy = CK::DestroyOvenCommand,
                            .hit = HitWay::Own,
                            .nearMissUnits = BlockerUnit,
                            .nearMissLevel = BigBlockerLevel,
                            .planeTarget = BlockerAimed,
                            .otherCell = OtherBlockerCell<ItemType::OtherOven>,
                            .countedByFlight = true,
                            .levelPart = LP::Blocker,
                            .aim = {At(1, P::A4), From(2, P::A6)},
                            .assets = Assets(Numbered("oven_", 1, 5), {"Oven/kaoxiang_Click"}, {"Oven"},
                                             AllF(Numbered("Effect_kaoxiang_posui_", 1, 5, 2)))};
const BlockerKindRules WishBottle{
    .destroy = CK::DestroyWishBottleCommand,
    .hit = HitWay::Own,
    .destroyMayBeReplaced = true,
    .nearMissUnits = NoUnits,
    .nearMissLevel = NotNear,
    .planeTarget = PieceAimed,
    .levelPart = LP::Blocker,
    .aim = {AnyLevel(P::A21)},
    .assets =
        Assets({"wishBottle", "doubleConch", "Conch"}, {"DoubleConch/doubleConchAnim"}, {"wishBottle", "DoubleConch"},
               {F("Effect_xuyuanping_shazi"), F("Effect_haixing_posui"), "Conch/Effect_hailuoke_posui",
                F("Effect_hailuo_tuowei"), F("Effect_hailuo_light")})};
const BlockerKindRules DoubleConch{.destroy = CK::DestroyCanFallingBlockerCommand,
                                   .hit = HitWay::Own,
                                   .destroyMayBeReplaced = true,
                                   .nearMissUnits = DoubleConchUnit,
                                   .nearMissLevel = DoubleConchLevel,
                                   .planeTarget = PieceAimed,
                                   .assets = Assets({"doubleConch", "Conch"}, {"DoubleConch/doubleConchAnim"},
                                                    {"DoubleConch"},
                                                    {F("Effect_haixing_posui"), "Conch/Effect_hailuoke_posui"})};
const BlockerKindRules SandTown{
    .destroy = CK::DestroySandTownCommand,
    .hit = HitWay::Own,
    .nearMissUnits = NoUnits,
    .nearMissLevel = NotNear,
    .planeTarget = BlockerAimed,
    .otherCell = OtherBlockerCell<ItemType::OtherSandTown>,
    .levelPart = LP::Blocker,
    .aim = {At(1, P::A24), From(2, P::A23)},
    .assets = Assets(Numbered("sandTown_", 1, 5), {}, {"SandTown"},
                     Fs({"Effect_shabao_posui_01", "Effect_shabao_posui_02", "Effect_shabao_posui_03",
                         "Effect_shabao_posui_dianji", "Effect_shenseshazi_shazi", "Effect_qianseshazi_posui",
                         "Effect_shenseshazi_chuxian", "Effect_shenseshazi_posui"}),
                     {{"Sprites/Atlas/atlas_Sand", SandAtlas()}})};
const BlockerKindRules Pony{.destroy = CK::DestroyCanFallingBlockerCommand,
                            .hit = HitWay::Own,
                            .destroyMayBeReplaced = true,
                            .nearMissUnits = LevelledUnit,
                            .nearMissLevel = LevelledLevel,
                            .planeTarget = LevelledAimed,
                            .levelPart = LP::Level,
                            .aim = {At(1, P::A9), From(2, P::A12)},
                            .assets = Assets({"Pony_1", "Pony_2", "Pony_3"}, {}, {"Pony"},
                                             AllF(Numbered("Effect_caihongxiaoma_posui_", 1, 3, 2)))};
const BlockerKindRules Flower{
    .destroy = CK::DestroyFlowerCommand,
    .hit = HitWay::Own,
    .destroyMayBeReplaced = true,
    .nearMissUnits = NoUnits,
    .nearMissLevel = NotNear,
    .planeTarget = LevelledAimed,
    .levelPart = LP::Level,
    .aim = {From(1, P::A23)},
    .assets = Assets({}, EffigyAnim, {"Flower", "Grass"},
                     Fs({"Effect_huapen_dianji_02", "Effect_huapen_posui_02", "Effect_huapen_posui_01",
                         "Effect_qianlvsecao_click", "Effect_qianlvsecao_posui"}),
                     {{"Sprites/Atlas/atlas_Grass", Masked("grass1_", "Grass/")}})};
const BlockerKindRules Donut{.destroy = CK::DestroyDonutCommand,
                             .hit = HitWay::Own,
                             .nearMissUnits = DonutUnit,
                             .nearMissLevel = DonutLevel,
                             .planeTarget = DonutAimed,
                             .countedByFlight = true,
                             .assets = Assets({"donut"}, {"Donut/sway", "Donut/donutHit"}, {},
                                              Fs({"Effect_tiantianquan_panzi"}),
                                              {{"Sprites/Atlas/atlas_Donut", Masked("donut_", "Donut/")}})};
const BlockerKindRules Crab{
    .destroy = CK::DestroyCrabCommand,
    .hit = HitWay::Own,
    .destroyMayBeReplaced = true,
    .nearMissUnits = BlockerUnit,
    .nearMissLevel = BlockerLevel,
    .planeTarget = BlockerAimed,
    .countedByFlight = true,
    .levelPart = LP::Blocker,
    .aim = {At(1, P::A9), At(2, P::A5)},
    .assets = Assets({}, {}, {"BlockCrab"}, Fs({"Effect_pangxie_qipao", "Effect_pangxieshadongposui"}))};
const BlockerKindRules CandleHolder{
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
const BlockerKindRules Ore{
    .destroy = CK::DestroyCanFallingBlockerCommand,
    .hit = HitWay::Own,
    .destroyMayBeReplaced = true,
    .nearMissUnits = LevelledUnit,
    .nearMissLevel = LevelledLevel,
    .planeTarget = LevelledAimed,
    .countedByFlight = true,
    .levelPart = LP::Level,
    .aim = {At(1, P::A17), At(2, P::A1)},
    .assets = Assets({"ore_1"}, {}, {"Ore", "OreFly"}, Fs({"Effect_kuangshi_posui", "Effect_kuangshi_tuowei"}))};
const BlockerKindRules PlateMaker{.destroy = CK::DestroyPlateMakerCommand,
                                  .hit = HitWay::Own,
                                  .nearMissUnits = NoUnits,
                                  .nearMissLevel = NotNear,
                                  .planeTarget = BlockerAimed,
                                  .otherCell = OtherBlockerCell<ItemType::OtherPlateMaker>,
                                  .levelPart = LP::Blocker,
                                  .aim = {At(1, P::A24), From(2, P::A23)},
                                  .assets = Assets({"plateChess"}, {"PlateMaker/plateScale"}, {"PlateMaker", "Plate"},
                                                   Fs({"Effect_panzizhizaoji_posui_01", "Effect_panzizhizaoji_posui_02",
                                                       "Effect_panzizhizaoji_tuowei", "Effect_panzizhizaoji_yan_01",
                                                       "Effect_panzizhizaoji_yan_02"}))};
const BlockerKindRules Camera{.destroy = CK::DestroyCameraCommand,
                              .hit = HitWay::Own,
                              .destroyMayBeReplaced = true,
                              .nearMissUnits = CounterUnit<BlockerCamera>,
                              .nearMissLevel = OneHit,
                              .planeTarget = CounterAimed<BlockerCamera>,
                              .countedByFlight = true,
                              .assets = Assets({}, {}, {"Camera"}, Fs({"Effect_camera_light"}))};
const BlockerKindRules ButterflyBalloon{
    .destroy = CK::DestroyButterflyCommand,
    .hit = HitWay::Own,
    .nearMissUnits = ButterflyBalloonUnit,
    .nearMissLevel = ButterflyBalloonLevel,
    .nearAtAnyCount = true,
    .planeTarget = BlockerAimed,
    .levelPart = LP::Blocker,
    .aim = {At(1, P::A14), At(2, P::A28), From(3, P::A25)},
    .assets = Assets({"butterflyBottom"}, {}, {"ButterflyBalloon"}, Fs({"Effect_hudieqiqiu_posui_01"}))};
const BlockerKindRules ButterflyLightBox{
    .destroy = CK::DestroyLightBoxCommand,
    .hit = HitWay::Own,
    .nearMissUnits = LightBoxUnit,
    .nearMissLevel = LightBoxLevel,
    .planeTarget = LightBoxAimed,
    .otherCell = OtherLightBoxCell,
    .countedByFlight = true,
    .assets = Assets({}, {}, {"ButterflyLightBox"}, Fs({"Effect_ButterflyBox_Destroy"}))};
const BlockerKindRules BabyElephant{
    .destroy = CK::DestroyBabyElephantCommand,
    .hit = HitWay::Own,
    .nearMissUnits = LevelledUnit,
    .nearMissLevel = BabyElephantLevel,
    .planeTarget = BabyElephantAimed,
    .countedByFlight = true,
    .levelPart = LP::Level,
    .aim = {At(1, P::A9)},
    .assets = Assets({"BabyElephant1", "BabyElephant2"}, {}, {"BabyElephant", "ElephantFly"}, {})};

// ---- the kinds no level counts
const BlockerKindRules FishPoleOther{.destroy = CK::DestroyFishPoleCommond, .hit = HitWay::Own};
const BlockerKindRules BlackBag{
    .destroy = CK::DestroyBlockerBlackBagCommand,
    .hit = HitWay::Own,
    .levelPart = LP::Blocker,
    .aim = {Between(1, 2, P::A23), From(3, P::A9)},
    .assets = Assets({}, {}, {"BlackBagAfter", "BlackBagFront"},
                     Fs({"Effect_heipibao_light_01", "Effect_heipibao_light_02", "Effect_heipibao_tuowei"}))};
const BlockerKindRules Shovel{
    .destroy = CK::ExplodingShovelCommand,
    .hit = HitWay::Own,
    .assets = Assets({}, {}, {"Shovel"},
                     Join({Names{F("Effect_chuanglian_shouji")}, AllF(Numbered("Effect_tuituji_huoxing_", 1, 4, 2))}))};
const BlockerKindRules OtherShovel{.destroy = CK::ExplodingShovelCommand, .hit = HitWay::Own};
const BlockerKindRules OtherCandleHolder{.destroy = CK::DestroyCandleHolderCommand, .hit = HitWay::Own};
const BlockerKindRules OtherButterflyLightBox{.destroy = CK::DestroyLightBoxCommand, .hit = HitWay::Own};
const BlockerKindRules LuckyEgg{.destroy = CK::DestroyLuckyEggCommond,
                                .hit = HitWay::Own,
                                .levelPart = LP::Level,
                                .aim = {AnyLevel(P::A18)},
                                .assets = Assets({"LuckyEgg_1", "LuckyEgg_2", "LuckyEgg_3"},
                                                 {"LuckyEgg/LuckyEgg", "Effigy/EffigyAnim"}, {"LuckyEgg"},
                                                 AllF(Numbered("Effec_caidan_posui_", 1, 3, 2)))};
const BlockerKindRules Chain{.destroy = CK::DestroyChainCommand,
                             .hit = HitWay::Own,
                             .assets = Assets({"Chain1", "Chain2"}, {}, {"Chain"}, Fs({"Effect_suolian_posui"}))};

#define ORVIK_BLOCKER_RULES_GOAL_GOAL(Goal, number, icon) LevelTargetType::Goal
#define ORVIK_BLOCKER_RULES_GOAL_NO_GOAL LevelTargetType::None
#define ORVIK_BLOCKER_RULES_ROW(Tile, tile, Item, item, goal, build)                                                   \
    Row{Constant::BoardTileType::Tile, ItemType::Item, ORVIK_BLOCKER_RULES_GOAL_##goal, #Item, &Item},

const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = {ORVIK_BLOCKER_KINDS(ORVIK_BLOCKER_RULES_ROW)};
    return rows;
}

#undef ORVIK_BLOCKER_RULES_ROW
#undef ORVIK_BLOCKER_RULES_GOAL_NO_GOAL
#undef ORVIK_BLOCKER_RULES_GOAL_GOAL

const Row* OfPiece(ItemType piece)
{
    for (const Row& row : Rows())
        if (row.piece == piece) return &row;
    return nullptr;
}

const Row* OfGoal(LevelTargetType goal)
{
    if (goal == LevelTargetType::None) return nullptr;
    for (const Row& row : Rows())
        if (row.goal == goal) return &row;
    return nullptr;
}
} // namespace BlockerKinds

} // namespace Orvik::Match
