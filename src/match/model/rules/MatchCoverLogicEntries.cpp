// The entry points of MatchCoverLogic: which layers and kinds a match beside the cell,
// an explosion on it, a magnet taking a piece beside it, the shovel and the hammer reach.
#include "match/model/BoardContext.h"
#include "match/model/rules/MatchCoverLogic.h"
#include "match/model/rules/RuleCommandBase.h"
#include "match/model/rules/SwapItemLogic.h"

namespace Orvik::Match::MatchCoverLogic
{
using Constant::BoardColorType;
using Constant::ItemType;

namespace
{
// Falling counts only when the caller asks for it. MatchBlockerAt passes false, so a match leaves
// a falling piece alone, while HandleExplodingPriorityBase passes true, so an explosion can still
// hit one.
bool IsHitStatus(ItemStatusType s, bool withFalling)
{
    return s == ItemStatusType::None || s == ItemStatusType::ExplodingLock || s == ItemStatusType::TempStable ||
           s == ItemStatusType::WaitFalling || (withFalling && s == ItemStatusType::Falling);
}

constexpr int MaxShovelHits = 100; // levels come from level data; a shovel never loops longer

// Clamps a level to a usable number of hits: -1 gives 0, 3 gives 3 and 250 gives 100.
int ShovelCount(int level)
{
    return level < 0 ? 0 : (level > MaxShovelHits ? MaxShovelHits : level);
}
} // namespace

// ---------------------------------------------------------------- a match beside the cell

void MatchBlockerAt(BoardContext& context, int aroundIndex, const GroupInfo& groupInfo)
{
    // Three matched pieces beside the cell give 3 here. Some kinds below receive that count,
    // others a fixed 1, and the colour-sensitive ones receive groupInfo itself. The choice is made
    // per kind, so keep it when moving or copying a call.
    const int matchCount = static_cast<int>(groupInfo.size());
    BoardData* board = context.GetBoard(aroundIndex);
    ItemData* itemPtr = context.GetItem(aroundIndex);
    if (board == nullptr || itemPtr == nullptr) return;
    // A louver takes the hit in place of the piece, so the match ends here for this cell.
    if (board->HasComponent<Louver>())
    {
        MatchAndExplodeLouverAt(*board, context, aroundIndex, 1, nullptr);
        return;
    }
    // These covers keep a match away from the piece and are not hit by it either. An explosion
    // differs: it does hit a metal louver or a chain.
    if (board->HasComponent<MetalLouver>() || board->HasComponent<CurtainBlocker>() || board->HasComponent<Chain>())
        return;
    if (!IsHitStatus(itemPtr->GetStatus(), false)) return;
    ItemData& item = *itemPtr;
    // Every handler below first asks for its own kind or for a blocker, pole or box part: a
    // plain piece, the usual neighbour of a match, is turned away by each, so by none here.
    const ItemType kind = item.ItemType();
    // The component test keeps a Base or None piece in play when it carries one of these parts. A
    // new handler that reacts to some other part on such a piece needs that part added here, or
    // matches will not reach it.
    if ((kind == ItemType::Base || kind == ItemType::None) &&
        !item.HasAnyComponent(ItemData::SlotBits<Blocker, FishPole, ThreeMult3Blocker>()))
        return;
    const int cell = aroundIndex;
    // The empty pointer tells the handlers that a match, not an explosion, causes the hit.
    const CommandPtr none;
    // The handlers run one after another with no early exit, relying on each to turn away foreign
    // kinds. The shared hit is called twice, here and for LevelPart::Level, because a kind's rules
    // name one of the two parts as the place of its level.
    HitSharedAt(item, context, none, -1, LevelPart::Blocker);
    MatchAndExplodeSurfBoardAt(item, context, cell, matchCount, none, -1);
    HitSharedAt(item, context, none, -1, LevelPart::Level);
    MatchAndExplodeLuckyEggAt(item, context, cell, 1, none, -1);
    MatchAndExplodeConchAt(item, context, cell, matchCount, none, -1);
    MatchAndExplodeMailBoxAt(item, context, cell, 1, none);
    MatchJamAt(item, context, groupInfo);
    MatchAndExplodeFishPoleAt(item, context, cell, 1, none, true);
    MatchColorAt(item, context, cell, groupInfo, 1);
    MatchAndExplodeJewelCaseAt(item, context, cell, 1, none, -1);
    MatchAndExplodeDoubleConchAt(item, context, cell, matchCount, none, -1);
    MatchAndExplodeWishBottleAt(item, context, cell, matchCount, none);
    MatchAndExplodeSandTownAt(item, context, cell, 1, none, true, -1);
    MatchAndExplodeBlackBagAt(item, context, cell, 1, none, false);
    MatchAndExplodeFlowerAt(item, context, cell, 1, none, -1);
    MatchAndExplodeDonutAt(item, context, cell, 1, none, -1);
    MatchAndExplodeCrabAt(item, context, cell, 1, none, -1);
    MatchCandleHolderAt(context, cell, groupInfo);
    MatchAndExplodeOreAt(item, context, cell, matchCount, none, -1);
    // A match passes true together with its groups. The explosion, magnet and shovel paths pass
    // false and a null group pointer, so the handler must cope with having no groups.
    MatchAndExplodePlateMakerAt(item, context, cell, 1, none, -1, true, &groupInfo);
    MatchAndExplodeCameraAt(item, context, cell, 1, none, -1);
    MatchAndExplodeButterflyBalloonAt(item, context, cell, 1, none, -1);
    MatchAndExplodeLightBoxAt(item, context, cell, BoardColorType::Random, 1, none, -1, true, &groupInfo);
    MatchAndExplodeBabyElephantAt(item, context, cell, 1, none, -1);
}

// ---------------------------------------------------------------- an explosion on the cell

bool HandleExplodingPriorityTopBlock(BoardContext& context, int itemIndex, const CommandPtr& explodingCmd, int duration)
{
    // True means the cover has used up the explosion, and ExplodeBlockerAt then reaches neither
    // the piece nor the floor. The order decides cells with several covers: a louver is hit even
    // if a curtain is present, but a curtain keeps a metal louver from being hit. The board
    // pointer is used unchecked, so the cell must have board data.
    BoardData* board = context.GetBoard(itemIndex);
    if (board->HasComponent<Louver>())
    {
        // With a null command and a count of 1, this call is the same as the one a match makes in
        // MatchBlockerAt.
        MatchAndExplodeLouverAt(*board, context, itemIndex, 1, nullptr);
        return true;
    }
    if (board->HasComponent<CurtainBlocker>()) return true; // the curtain shields the whole cell
    if (board->HasComponent<MetalLouver>())
    {
        ExplodeMetalLouverAt(*board, context, itemIndex, 1, nullptr);
        return true;
    }
    return false;
}

// Offers the explosion to the chain, or failing that to the piece, and returns true if it must not
// go on to the floor. Both the board data and the item are dereferenced without a test, so the
// cell must have both.
bool HandleExplodingPriorityBase(BoardContext& context, int itemIndex, const CommandPtr& explodingCmd,
                                 int jamExplodeCount, int duration)
{
    BoardData* board = context.GetBoard(itemIndex);
    ItemData& item = *context.GetItem(itemIndex);
    // The chain takes the hit in place of the piece. True is returned whatever
    // MatchAndExplodeChainAt answers, so the floor stays untouched too.
    if (board->HasComponent<Chain>())
    {
        MatchAndExplodeChainAt(*board, context, itemIndex, 1, false, explodingCmd);
        return true;
    }
    const CommandPtr none;
    const CommandPtr& cmd = explodingCmd;
    const int d = duration;
    const int cell = itemIndex;
    // Collected with |=, which does not short-circuit, so the later handlers still run after one
    // has answered. Rewriting this as a chain of || would skip them.
    bool answered = false;
    // The status gate covers just this first group; the handlers after it are called in any
    // status. A conch in a status outside the list is not hit and leaves `answered` false, so the
    // explosion passes on to the floor beneath it.
    if (IsHitStatus(item.GetStatus(), true))
    {
        answered |= HitSharedAt(item, context, none, d, LevelPart::Level);
        answered |= MatchAndExplodeLuckyEggAt(item, context, cell, 1, none, d);
        answered |= MatchAndExplodeConchAt(item, context, cell, 1, none, d);
        answered |= MatchAndExplodeJewelCaseAt(item, context, cell, 1, none, d);
        answered |= MatchAndExplodeDoubleConchAt(item, context, cell, 1, cmd, d);
        answered |= ExplodePonyAt(item, context, cell, 1, cmd, d);
        answered |= MatchAndExplodeFlowerAt(item, context, cell, 1, none, d);
        answered |= MatchAndExplodeOreAt(item, context, cell, 1, cmd, d);
        answered |= MatchAndExplodeBabyElephantAt(item, context, cell, 1, cmd, d);
    }
    answered |= HitSharedAt(item, context, none, d, LevelPart::Blocker);
    answered |= MatchAndExplodeSurfBoardAt(item, context, cell, 1, none, d);
    answered |= ExplodeEffigyAt(item, context, cell, 1, none, d);
    answered |= MatchAndExplodeMailBoxAt(item, context, cell, 1, none);
    // The jam receives jamExplodeCount where the other kinds here receive 1, so one explosion can
    // count several times against it.
    answered |= ExplodeJamAt(item, context, cmd, jamExplodeCount, d);
    answered |= MatchAndExplodeFishPoleAt(item, context, cell, 1, cmd, false);
    answered |= ExplodeColorBoxAt(item, context, cell, 1, d);
    answered |= ExplodeOvenAt(item, context, cell, 1, cmd, d);
    answered |= MatchAndExplodeWishBottleAt(item, context, cell, 1, cmd);
    answered |= MatchAndExplodeSandTownAt(item, context, cell, 1, cmd, false, d);
    answered |= MatchAndExplodeBlackBagAt(item, context, cell, 1, cmd, false);
    answered |= MatchAndExplodeDonutAt(item, context, cell, 1, cmd, d);
    answered |= MatchAndExplodeCrabAt(item, context, cell, 1, cmd, d);
    // The real command has to go in here: the candle holder uses it to accept one explosion only
    // once, which is why the shovel builds a fresh command for each of its hits.
    answered |= MatchAndExplodeCandleHolderAt(item, context, cell, BoardColorType::Random, 1, cmd, false, -1, false);
    answered |= MatchAndExplodePlateMakerAt(item, context, cell, 1, cmd, d, false, nullptr);
    answered |= MatchAndExplodeCameraAt(item, context, cell, 1, cmd, d);
    answered |= MatchAndExplodeButterflyBalloonAt(item, context, cell, 1, cmd, d);
    answered |= MatchAndExplodeLightBoxAt(item, context, cell, BoardColorType::Random, 1, cmd, d, false, nullptr);
    // A shovel keeps an explosion off the floor below it without being hit.
    return answered || item.ItemType() == ItemType::Shovel || item.ItemType() == ItemType::OtherShovel;
}

bool HandleExplodingPriorityBottomBlock(BoardContext& context, int itemIndex, const CommandPtr& explodingCmd,
                                        int jamExplodeCount)
{
    // The floor is hit as by a match with a count of 1, so explosions and matches share one set of
    // floor rules.
    return MatchBottomBlockAt(context, itemIndex, 1);
}

// Works from the top layer down and stops at the first one that answers true: cover, then chain or
// piece, then floor. With a chained piece on grass, the chain is hit and both piece and grass stay
// as they are; with a plain piece on grass, nothing answers and the grass is hit.
void ExplodeBlockerAt(BoardContext& context, int itemIndex, const CommandPtr& explodingCmd, int jamExplodeCount,
                      int duration)
{
    // A cell without an item is left entirely alone, its covers and floor included.
    if (context.GetItem(itemIndex) == nullptr) return;
    if (HandleExplodingPriorityTopBlock(context, itemIndex, explodingCmd, duration)) return;
    if (HandleExplodingPriorityBase(context, itemIndex, explodingCmd, jamExplodeCount, duration)) return;
    HandleExplodingPriorityBottomBlock(context, itemIndex, explodingCmd, jamExplodeCount);
}

// ---------------------------------------------------------------- beside a magnet's target

void ExploderAroundBlockerAt(BoardContext& context, int aroundIndex, BoardColorType color, const CommandPtr& explodeCmd)
{
    // The magnet's counterpart of MatchBlockerAt. It has the same cover rules, but it does not
    // test the piece's status, uses a count of 1 throughout, and hands on one colour instead of
    // match groups.
    BoardData* board = context.GetBoard(aroundIndex);
    ItemData* itemPtr = context.GetItem(aroundIndex);
    if (board == nullptr || itemPtr == nullptr) return;
    if (board->HasComponent<Louver>())
    {
        // Unlike a match or an explosion, the magnet passes its own command on to the louver.
        MatchAndExplodeLouverAt(*board, context, aroundIndex, 1, explodeCmd);
        return;
    }
    if (board->HasComponent<MetalLouver>() || board->HasComponent<CurtainBlocker>() || board->HasComponent<Chain>())
        return;
    ItemData& item = *itemPtr;
    const int cell = aroundIndex;
    // Some kinds below get the magnet's command and others the null one, which makes the hit look
    // like a match to them. Check the kind's handler before swapping one for the other.
    const CommandPtr none;
    const CommandPtr& cmd = explodeCmd;
    HitSharedAt(item, context, cmd, -1, LevelPart::Blocker);
    MatchAndExplodeSurfBoardAt(item, context, cell, 1, none, -1);
    HitSharedAt(item, context, cmd, -1, LevelPart::Level);
    MatchAndExplodeLuckyEggAt(item, context, cell, 1, cmd, -1);
    MatchAndExplodeConchAt(item, context, cell, 1, cmd, -1);
    MatchAndExplodeMailBoxAt(item, context, cell, 1, cmd);
    // The jam, colour box, candle holder and light box receive the magnet's colour, since for them
    // a hit can depend on it.
    MagnetJam(item, context, color);
    MatchAndExplodeFishPoleAt(item, context, cell, 1, none, true);
    MagnetColorBoxAt(item, context, cell, 1, color, cmd);
    MatchAndExplodeJewelCaseAt(item, context, cell, 1, cmd, -1);
    MatchAndExplodeDoubleConchAt(item, context, cell, 1, cmd, -1);
    MatchAndExplodeWishBottleAt(item, context, cell, 1, cmd);
    MatchAndExplodeSandTownAt(item, context, cell, 1, none, true, -1);
    MatchAndExplodeBlackBagAt(item, context, cell, 1, none, false);
    MatchAndExplodeFlowerAt(item, context, cell, 1, none, -1);
    MatchAndExplodeDonutAt(item, context, cell, 1, cmd, -1);
    MatchAndExplodeCrabAt(item, context, cell, 1, cmd, -1);
    // The colour goes in with a final argument of true. The explosion and shovel paths pass Random
    // with false instead.
    MatchAndExplodeCandleHolderAt(item, context, cell, color, 1, none, false, -1, true);
    MatchAndExplodeOreAt(item, context, cell, 1, none, -1);
    MatchAndExplodePlateMakerAt(item, context, cell, 1, cmd, -1, false, nullptr);
    MatchAndExplodeCameraAt(item, context, cell, 1, cmd, -1);
    MatchAndExplodeButterflyBalloonAt(item, context, cell, 1, cmd, -1);
    MatchAndExplodeLightBoxAt(item, context, cell, color, 1, cmd, -1, false, nullptr);
    MatchAndExplodeBabyElephantAt(item, context, cell, 1, cmd, -1);
}

// ---------------------------------------------------------------- the shovel

void ShovelDestroyBlockerAt(BoardContext& context, int itemIndex, const CommandPtr& explodingCmd, int jamExplodeCount)
{
    // Clears the cell in one call by repeating the ordinary hit handlers as often as the level
    // requires. Unlike ExplodeBlockerAt it does not stop at the first layer that answers, so
    // louver, chain, piece and floor are worked through in turn.
    BoardData* board = context.GetBoard(itemIndex);
    ItemData* itemPtr = context.GetItem(itemIndex);
    if (board == nullptr || itemPtr == nullptr) return;
    ItemData& item = *itemPtr;
    const int cell = itemIndex;
    const CommandPtr& cmd = explodingCmd;
    const CommandPtr none;
    // The level is passed by value and the count fixed before the first hit, because the hits
    // lower the level. Comparing against the live level would stop early: from level 3, the loop
    // would end after two hits with one level left.
    auto repeat = [](int level, auto&& hit)
    {
        const int n = ShovelCount(level);
        for (int i = 0; i < n; ++i)
            hit();
    };
    // A missing piece or one without a Blocker part gives 0, which makes `repeat` do nothing.
    auto blockerLevel = [](const ItemData* piece)
    {
        const Blocker* b = piece ? piece->GetComponent<Blocker>() : nullptr;
        return b ? b->Level : 0;
    };

    if (board->HasComponent<Louver>()) MatchAndExplodeLouverAt(*board, context, cell, 1, cmd);
    // The chain goes before the piece's own hits, and there is no return after it, so the piece is
    // handled in the same call.
    ClearBlockerChain(context, cell, true);

    const ItemType type = item.ItemType();
    const BlockerKinds::Row* kind = BlockerKinds::OfPiece(type);
    // A piece without a table row counts as Own, which makes `shared` false. The tests on `shared`
    // below therefore come first and protect the reads through `kind`, which may be null.
    const HitWay way = kind ? kind->rules->hit : HitWay::Own;
    const bool shared = way == HitWay::LosesALevel || way == HitWay::LosesALevelAtOnce;
    if (shared && kind->rules->levelPart == LevelPart::Blocker && item.HasComponent<Blocker>())
        repeat(blockerLevel(&item), [&] { HitSharedAt(item, context, cmd, -1, LevelPart::Blocker); });
    if (type == ItemType::SurfBoard || type == ItemType::OtherSurfBoard)
    {
        // The level of a multi-cell blocker sits on its origin cell, so the count is read there,
        // while the hits still name the shovelled cell. With an origin at level 2, shovelling an
        // outer cell gives two hits. A negative origin means none was found, and the blocker is
        // skipped. Sand town, candle holder, oven and plate maker follow the same pattern.
        const int origin = type == ItemType::SurfBoard ? cell : context.FindSurfBoardListKey(cell);
        if (origin >= 0)
            repeat(blockerLevel(context.GetItem(origin)),
                   [&] { MatchAndExplodeSurfBoardAt(item, context, cell, 1, none, -1); });
    }
    if (type == ItemType::SandTown || type == ItemType::OtherSandTown)
    {
        const int origin = type == ItemType::SandTown ? cell : context.GetSandTownParentIndex(item);
        if (origin >= 0)
            repeat(blockerLevel(context.GetItem(origin)),
                   [&] { MatchAndExplodeSandTownAt(item, context, cell, 1, cmd, false, -1); });
    }
    if (type == ItemType::CandleHolder || type == ItemType::OtherCandleHolder)
    {
        const int origin = type == ItemType::CandleHolder ? cell : context.FindCandleHolderListKey(cell);
        if (origin >= 0)
            repeat(blockerLevel(context.GetItem(origin)),
                   [&]
                   {
                       // A fresh command per call passes the once-per-explosion protection.
                       const CommandPtr fresh = std::make_shared<PlainRuleCommand>(cell);
                       MatchAndExplodeCandleHolderAt(item, context, cell, BoardColorType::Random, 1, fresh, false, -1,
                                                     false);
                   });
    }
    if (type == ItemType::Effigy && item.HasComponent<Blocker>())
        repeat(blockerLevel(&item), [&] { ExplodeEffigyAt(item, context, cell, 1, none, -1); });
    if (const Level* level = item.GetComponent<Level>())
    {
        // Copied out before the hits start, so the count does not depend on the part while the
        // handlers change it.
        const int n = level->ItemLevel;
        if (type == ItemType::Conch) repeat(n, [&] { MatchAndExplodeConchAt(item, context, cell, 1, cmd, -1); });
        if (shared && kind->rules->levelPart == LevelPart::Level)
            repeat(n, [&] { HitSharedAt(item, context, cmd, -1, LevelPart::Level); });
        if (type == ItemType::LuckyEgg) repeat(n, [&] { MatchAndExplodeLuckyEggAt(item, context, cell, 1, cmd, -1); });
    }
    if (type == ItemType::DoubleConch)
        if (const DCreateBlocker* d = item.GetComponent<DCreateBlocker>())
            repeat(d->ItemLevel, [&] { MatchAndExplodeDoubleConchAt(item, context, cell, 1, cmd, -1); });
    if (type == ItemType::MailBox) MatchAndExplodeMailBoxAt(item, context, cell, 1, cmd);
    if (type == ItemType::Jam || type == ItemType::OtherJam)
    {
        // The jam's level is held by its head cell, whichever of its cells was shovelled. Each
        // repeat counts as 1, so the number of calls alone matches the level.
        const int origin = context.GetJameHeadIndex(cell);
        const ItemData* head = origin >= 0 ? context.GetItem(origin) : nullptr;
        if (const Jam* jam = head ? head->GetComponent<Jam>() : nullptr)
            repeat(jam->GetLevel(), [&] { ExplodeJamAt(item, context, cmd, 1, -1); });
    }
    // The floor is hit whether or not a piece above answered. Sand with levels left takes
    // precedence and grass is then not counted: sand 2 over grass 1 gives two hits. A Sand part at
    // level 0 falls through to the grass.
    if (const Sand* sand = board->GetComponent<Sand>(); sand != nullptr && sand->Level > 0)
        repeat(sand->Level, [&] { MatchBottomBlockAt(context, cell, 1); });
    else if (const Grass* grass = board->GetComponent<Grass>())
        repeat(grass->Level, [&] { MatchBottomBlockAt(context, cell, 1); });
    if (type == ItemType::BlackBag)
    {
        // The hits still needed are 4 minus the level, the reverse of the other kinds: level 1
        // gives three hits, level 3 gives one, and level 4 or more gives none.
        const int level = blockerLevel(&item);
        repeat(level > 3 ? 0 : 4 - level, [&] { MatchAndExplodeBlackBagAt(item, context, cell, 1, cmd, false); });
    }
    if (type == ItemType::ColorBox)
    {
        const ColorBox* box = item.GetComponent<ColorBox>();
        repeat(box ? box->Level : 0, [&] { ExplodeColorBoxAt(item, context, cell, 1, -1); });
    }
    if (type == ItemType::Oven || type == ItemType::OtherOven)
    {
        const int origin = type == ItemType::Oven ? cell : context.GetOvenParentIndex(item);
        if (origin >= 0)
            repeat(blockerLevel(context.GetItem(origin)), [&] { ExplodeOvenAt(item, context, cell, 1, cmd, -1); });
    }
    if (type == ItemType::JewelCase)
    {
        // Here the whole level goes in as the match count of a single call: level 3 means one call
        // with 3, not three calls with 1.
        const Level* level = item.GetComponent<Level>();
        MatchAndExplodeJewelCaseAt(item, context, cell, level ? level->ItemLevel : 0, cmd, -1);
    }
    if (type == ItemType::Pony)
        if (const Level* level = item.GetComponent<Level>())
            repeat(level->ItemLevel, [&] { ExplodePonyAt(item, context, cell, 1, cmd, -1); });
    // Selected by its part and not by the item type, as in the early test of MatchBlockerAt, so a
    // piece of another type carrying a FishPole part is reached as well.
    if (item.HasComponent<FishPole>()) MatchAndExplodeFishPoleAt(item, context, cell, 1, cmd, false);
    if (type == ItemType::WishBottle && item.HasComponent<Blocker>())
        repeat(blockerLevel(&item), [&] { MatchAndExplodeWishBottleAt(item, context, cell, 1, cmd); });
    if (type == ItemType::Flower)
        if (const Level* level = item.GetComponent<Level>())
            repeat(level->ItemLevel, [&] { MatchAndExplodeFlowerAt(item, context, cell, 1, cmd, -1); });
    if (type == ItemType::Donut && item.HasComponent<GroupBlocker>())
        MatchAndExplodeDonutAt(item, context, cell, 1, cmd, -1);
    if (type == ItemType::Crab && item.HasComponent<Blocker>())
        repeat(blockerLevel(&item), [&] { MatchAndExplodeCrabAt(item, context, cell, 1, cmd, -1); });
    if (type == ItemType::BabyElephant)
        if (Level* level = item.GetComponent<Level>())
        {
            // Level 2 is lowered to 1 directly in the model, so the single handler call below acts
            // on a piece at level 1. Other levels are left as they are.
            if (level->ItemLevel == 2) level->ItemLevel = 1;
            MatchAndExplodeBabyElephantAt(item, context, cell, 1, cmd, -1);
        }
    if (type == ItemType::Ore)
        if (const Level* level = item.GetComponent<Level>())
            repeat(level->ItemLevel, [&] { MatchAndExplodeOreAt(item, context, cell, 1, cmd, -1); });
    if (type == ItemType::ButterflyBalloon && item.HasComponent<Blocker>())
        repeat(blockerLevel(&item), [&] { MatchAndExplodeButterflyBalloonAt(item, context, cell, 1, cmd, -1); });
    if (type == ItemType::PlateMaker || type == ItemType::OtherPlateMaker)
    {
        const int origin = type == ItemType::PlateMaker ? cell : context.GetPlateMakerParentIndex(item);
        if (origin >= 0)
            repeat(blockerLevel(context.GetItem(origin)),
                   [&] { MatchAndExplodePlateMakerAt(item, context, cell, 1, cmd, -1, false, nullptr); });
    }
    if (type == ItemType::ButterflyLightBox || type == ItemType::OtherButterflyLightBox)
    {
        // Two steps lead to the level: the shovelled cell's part gives the parent index, and the
        // parent's part holds the level. If either part or the parent item is missing, no hits are
        // made.
        const ThreeMult3Blocker* box = item.GetComponent<ThreeMult3Blocker>();
        const ItemData* origin = box ? context.GetItem(box->ParentIndex) : nullptr;
        const ThreeMult3Blocker* head = origin ? origin->GetComponent<ThreeMult3Blocker>() : nullptr;
        if (head != nullptr)
            repeat(head->ItemLevel,
                   [&] {
                       MatchAndExplodeLightBoxAt(item, context, cell, BoardColorType::Random, 1, cmd, -1, false,
                                                 nullptr);
                   });
    }
    // The metal louver is hit last, once, after the piece and floor under it have been handled.
    if (board->HasComponent<MetalLouver>()) ExplodeMetalLouverAt(*board, context, cell, 1, cmd);
}

// ---------------------------------------------------------------- the prop target test

bool CanDestroyByHammer(BoardContext& context, int row, int col)
{
    // Must come before the lookups, since the cell index is computed from row and col and the
    // pointers it yields are used without a null test.
    if (!BoardContext::IsCoordInRange(row, col)) return false;
    const int cell = IndexOf(row, col);
    const ItemData* item = context.GetItem(cell);
    const BoardData* board = context.GetBoard(cell);
    // Agrees with HandleExplodingPriorityTopBlock, where a curtain swallows the explosion and
    // nothing in the cell is hit.
    if (board->HasComponent<CurtainBlocker>()) return false;
    if (const MailBox* box = item->GetComponent<MailBox>(); box != nullptr && !box->Enable) return false;
    if (const BlockerCamera* camera = item->GetComponent<BlockerCamera>(); camera != nullptr && !camera->Enable)
        return false;
    if (item->ItemType() == ItemType::Plate && !board->CanBeExploderByProps()) return false;
    // An empty cell is a target only if it has a floor layer or louver to hit: empty on grass
    // passes, bare empty is refused.
    if (item->IsEmpty() && !board->HasComponent<Sand>() && !board->HasComponent<Grass>() &&
        !board->HasComponent<Louver>() && !board->HasComponent<MetalLouver>())
        return false;
    // Hitting a shovel would have no effect, as HandleExplodingPriorityBase stops the explosion
    // there without a hit.
    if (item->ItemType() == ItemType::Shovel || item->ItemType() == ItemType::OtherShovel) return false;
    // A donut whose group level has reached 0 is refused. One without a GroupBlocker part passes
    // this test.
    if (item->ItemType() == ItemType::Donut)
        if (const GroupBlocker* group = item->GetComponent<GroupBlocker>(); group != nullptr && group->Level <= 0)
            return false;
    // For a magnet the click rules of SwapItemLogic give the answer. This comes after the refusals
    // above, so a magnet under a curtain is turned down first; other exploders fall through and
    // are accepted.
    if (const Exploder* exploder = item->GetComponent<Exploder>();
        exploder != nullptr && exploder->Value == Constant::ExploderType::Magnet)
        return SwapItemLogic::CheckClickItemValid(context, row, col);
    // Whatever was not refused is a valid target, plain pieces included. A new kind that props
    // must leave alone needs its own refusal above.
    return true;
}

} // namespace Orvik::Match::MatchCoverLogic
