/*
 * Turns the tile entries of a cell into live board data: BuildItem feeds them to ReadItemData,
 * which sets up the piece, and BuildBoard feeds them to ReadBoardData, which sets up the floor.
 * Both switch on the tile type and read its settings from the entry's extension. Along the way
 * they register cells, groups and counters in the shared BoardContext, and these registrations add
 * up, so building a cell twice on one context would count it twice. The item or board must already
 * know its index and coordinates, because group cells and registrations are derived from them.
 */
#include "match/model/rules/TileDataFactory.h"

#include "match/model/BoardContext.h"

#include <algorithm>

namespace Orvik::Match::TileDataFactory
{
using Constant::BoardColorType;
using Constant::BoardTileType;
using Constant::ItemType;

namespace
{

// The pointer still belongs to the property, so it must not be kept beyond it. Callers take null
// as a sign to build nothing for the tile.
template <class T> const T* Ext(const TilePropertyDefinition& property)
{
    return ExtensionAs<T>(property.extension.get());
}

// The tile type is kept on the Blocker for kinds that must later be told apart by their tile, such
// as the corners of a 2x2 blocker; otherwise it stays Empty.
void SetBlocker(ItemData& item, ItemType type, int level, BoardTileType tileType = BoardTileType::Empty)
{
    item.SetItemType(type);
    item.AddComponent<Blocker>(level)->tileType = tileType;
}

// Falling kinds keep their level in a Level component instead of a Blocker. The plane weights
// depend on this: KindWeight reads whichever of the two the table names, and CheckA18 skips pieces
// that have a Level.
void SetFallingLevel(ItemData& item, ItemType type, int level)
{
    item.SetItemType(type);
    item.AddComponent<Level>(level);
    item.AddComponent<BlockerFall>();
}

// A blocker whose build the blocker table names (BlockerKinds.h).
void BuildFromTable(ItemData& item, const TilePropertyDefinition& property, BoardTileType tile)
{
    using Constant::BlockerBuild;
    // Own means the table has no build for this tile, and the item is left as it is. Of the other
    // builds, Falling uses Level, and LevelAtTile differs from the plain blocker by storing the
    // tile type as well.
    const BlockerBuild build = Constant::BlockerBuildOfTile(tile);
    if (build == BlockerBuild::Own) return;
    const auto* ext = Ext<TilePropertyExtBlocker>(property);
    if (ext == nullptr) return;
    const ItemType piece = Constant::BlockerPieceOfTile(tile);
    if (build == BlockerBuild::Falling)
        SetFallingLevel(item, piece, ext->Level);
    else
        SetBlocker(item, piece, ext->Level, build == BlockerBuild::LevelAtTile ? tile : BoardTileType::Empty);
}

// The three other cells of a 2x2 blocker whose origin is the item's cell, in the order
// RT, LB, RB. An origin in the last row or column would wrap round the board: refused.
bool BigBlockCells(const ItemData& item, BoardTileType tileType, std::vector<int>& cells)
{
    const int r = item.Coord().x;
    const int c = item.Coord().y;
    // The last valid origin is row 9, column 7, on a board of 11 rows and 9 columns.
    if (r < 0 || r >= 10 || c < 0 || c >= 8)
    {
        Platform::Log::Error("tile {0} at cell {1}: a 2x2 blocker needs its origin off the last row and column; "
                             "tile skipped",
                             static_cast<int>(tileType), item.Index());
        return false;
    }
    // For an origin at row 3, column 7 (index 34) this gives 35, 43 and 44. The vector is filled
    // only when the origin is accepted, so a refused call leaves it untouched.
    cells = {BoardContext::ConvertCoordToIndex(r, c + 1), BoardContext::ConvertCoordToIndex(r + 1, c),
             BoardContext::ConvertCoordToIndex(r + 1, c + 1)};
    return true;
}

// Shared build for the 2x2 kinds that have a level. The kinds differ in where their group is
// stored, so the caller passes that step in as registerGroup.
template <class Register>
void BuildBigOrigin(ItemData& item, const TilePropertyDefinition& property, ItemType type, BoardTileType tileType,
                    Register&& registerGroup)
{
    const auto* ext = Ext<TilePropertyExtBlocker>(property);
    if (ext == nullptr) return;
    std::vector<int> cells;
    // Both checks come before the first change to the item, so a refused tile leaves neither a
    // half-built blocker nor a group without a piece.
    if (!BigBlockCells(item, tileType, cells)) return;
    SetBlocker(item, type, ext->Level, tileType);
    // The cells are moved out, so the callback owns them and the local vector must not be used
    // afterwards.
    registerGroup(item.Index(), std::move(cells));
}

// Records which cells the pole's line covers. It adds no components to them: those come from the
// FishPoleOther tiles of the cells themselves.
void BuildFishPoleLine(BoardContext& context, ItemData& item, const TilePropertyExtFishPole& ext)
{
    const int head = item.Index();
    context.AddFishPoleList(head, head); // first call: creates the head's empty list
    const int r = item.Coord().x;
    const int c = item.Coord().y;
    int dr = 0;
    int dc = 0;
    switch (ext.Direction)
    {
    case Constant::FishPoleDir::Top:
        dr = -1;
        break;
    case Constant::FishPoleDir::Bottom:
        dr = 1;
        break;
    case Constant::FishPoleDir::Left:
        dc = -1;
        break;
    case Constant::FishPoleDir::Right:
        dc = 1;
        break;
    default:
        // An unknown direction leaves the head with its list created but no line cells in it.
        return;
    }
    // The level counts the head as well, so i starts at 1. A pole at row 4, column 2 with
    // direction Right and level 3 adds columns 3 and 4; level 1 adds nothing.
    for (int i = 1; i < ext.Level; ++i)
    {
        const int row = r + dr * i;
        const int col = c + dc * i;
        if (!BoardContext::IsCoordInRange(row, col))
        {
            Platform::Log::Error("fishing pole at cell {0}: its line leaves the board; line cut at the edge", head);
            // Cells added before the edge stay in the list: a pole at row 9 pointing to the bottom
            // with level 4 keeps row 10 and stops at row 11.
            return;
        }
        context.AddFishPoleList(head, BoardContext::ConvertCoordToIndex(row, col));
    }
}

} // namespace

void AddItemFishPoleOtherToList(BoardContext& context, ItemData& item, const TilePropertyExtFishPole& extension)
{
    BuildFishPoleLine(context, item, extension);
}

// Entries are applied in list order to the same item. If two of them set the item type the later
// one wins, and nothing here removes the components the earlier one added, so a cell should carry
// one piece tile plus extras such as butterfly lines.
void BuildItem(BoardContext& context, ItemData& item, int index,
               const std::vector<TilePropertyDefinition>& tileProperties)
{
    for (const auto& property : tileProperties)
        ReadItemData(context, item, property);
}

// Where a case needs an extension and the entry has none of the right type, the item and the
// context stay unchanged. Exploders, mail boxes, cameras, plates and the corner cells need none.
void ReadItemData(BoardContext& context, ItemData& item, const TilePropertyDefinition& property)
{
    const BoardTileType tile = property.tileType;
    const int cell = item.Index();
    switch (tile)
    {
    case BoardTileType::Base:
        if (const auto* ext = Ext<TilePropertyExtBase>(property))
        {
            item.SetItemType(ItemType::Base);
            item.AddComponent<Color>(ext->Color);
            // Brown pieces are counted as they are built, so the total is complete only after the
            // whole board has been read.
            if (ext->Color == BoardColorType::Brown) ++context.BlackBagTargetNum;
        }
        break;
    case BoardTileType::ExploderPlane:
    case BoardTileType::ExploderRow:
    case BoardTileType::ExploderColumn:
    case BoardTileType::ExploderSquare:
    case BoardTileType::ExploderMagnet:
        item.SetItemType(ItemType::Exploder);
        // The exploder type is the tile's distance from Base: a tile numbered two above Base
        // becomes exploder type 2. The two enums must keep the same order and spacing, or tiles
        // turn into the wrong special.
        item.AddComponent<Exploder>()->Value =
            static_cast<Constant::ExploderType>(static_cast<int>(tile) - static_cast<int>(BoardTileType::Base));
        break;
    case BoardTileType::SurfBoard:
        BuildBigOrigin(item, property, ItemType::SurfBoard, tile,
                       [&](int origin, std::vector<int> cells) { context.AddSurfBoradList(origin, std::move(cells)); });
        break;
    case BoardTileType::Oven:
        BuildBigOrigin(item, property, ItemType::Oven, tile,
                       [&](int origin, std::vector<int> cells) { context.AddOvenList(origin, std::move(cells)); });
        break;
    case BoardTileType::SandTown:
        BuildBigOrigin(item, property, ItemType::SandTown, tile,
                       [&](int origin, std::vector<int> cells) { context.AddSandTownList(origin, std::move(cells)); });
        break;
    case BoardTileType::PlateMaker:
        BuildBigOrigin(item, property, ItemType::PlateMaker, tile,
                       [&](int origin, std::vector<int> cells)
                       { context.AddPlateMakerList(origin, std::move(cells)); });
        break;
    case BoardTileType::CandleHolder:
        BuildBigOrigin(item, property, ItemType::CandleHolder, tile,
                       [&](int origin, std::vector<int> cells)
                       {
                           context.AddCandleHolderList(origin, std::move(cells));
                           // Runs only for an accepted origin, so no colour counters exist for a
                           // skipped holder. Each of the four colours starts at 2, eight in total,
                           // and the counters are keyed by the origin cell.
                           auto& colors = context.CandleHolderColorDic.GetOrAdd(origin);
                           colors.Set(BoardColorType::Red, 2);
                           colors.Set(BoardColorType::Yellow, 2);
                           colors.Set(BoardColorType::Green, 2);
                           colors.Set(BoardColorType::Blue, 2);
                       });
        break;
        // the corner cells of a 2x2 blocker (BlockerKinds.h)
#define ORVIK_BLOCKER_PART_CASE(Item, item, RT, rt, LB, lb, RB, rb)                                                    \
    case BoardTileType::RT:                                                                                            \
    case BoardTileType::LB:                                                                                            \
    case BoardTileType::RB:
        // Expands to bare case labels for the corner tiles, which fall through to the body below.
        // A corner kind added to the list is therefore built without a case of its own here.
        ORVIK_BIG_BLOCKER_PARTS(ORVIK_BLOCKER_PART_CASE)
#undef ORVIK_BLOCKER_PART_CASE
    case BoardTileType::OtherCandleHolder:
        // Corners get level 1 whatever the origin's level is. The tile type goes with them and
        // tells which corner of which blocker the cell is.
        SetBlocker(item, Constant::BlockerPieceOfTile(tile), 1, tile);
        break;
    case BoardTileType::MailBox:
        // The level is fixed at 1. CheckA11 in TargetItemPriority recognises the piece by its type
        // together with the component added next, so both are needed; the camera works the same
        // way.
        SetBlocker(item, ItemType::MailBox, 1);
        item.AddComponent<MailBox>(true);
        break;
    case BoardTileType::Camera:
        SetBlocker(item, ItemType::Camera, 1);
        item.AddComponent<BlockerCamera>(true);
        break;
    case BoardTileType::Jam:
        if (const auto* ext = Ext<TilePropertyExtJam>(property))
        {
            std::vector<int> cells;
            // Checked before the type is set, so a jam with a refused origin leaves no piece and
            // no group behind.
            if (!BigBlockCells(item, tile, cells)) break;
            item.SetItemType(ItemType::Jam);
            item.AddComponent<Jam>(ext->Color, ext->tileExist);
            context.AddJamList(cell, std::move(cells));
        }
        break;
    case BoardTileType::Plate:
        // CheckPlate finds plates by this item type alone and uses them as the ends of a gap.
        item.SetItemType(ItemType::Plate);
        item.AddComponent<EmptyLevelBlocker>();
        item.AddComponent<BlockerFall>();
        break;
    case BoardTileType::FishPole:
        if (const auto* ext = Ext<TilePropertyExtFishPole>(property))
        {
            item.SetItemType(ItemType::FishPole);
            item.AddComponent<FishPole>(ext->Level, ext->FishPoleIndex, ext->Direction);
            // Only the head registers the line. The FishPoleOther case below sets its component
            // and leaves the list alone.
            AddItemFishPoleOtherToList(context, item, *ext);
        }
        break;
    case BoardTileType::FishPoleOther:
        if (const auto* ext = Ext<TilePropertyExtFishPoleOther>(property))
        {
            item.SetItemType(ItemType::FishPoleOther);
            item.AddComponent<FishPole>(ext->Level, ext->FishPoleIndex, ext->Direction);
        }
        break;
    case BoardTileType::ColorBox:
        if (const auto* ext = Ext<TilePropertyExtColorBox>(property))
        {
            item.SetItemType(ItemType::ColorBox);
            // The level is stored twice, in ColorBox and in Blocker. The plane rules read it from
            // ColorBox but also require the Blocker, so neither may be dropped.
            item.AddComponent<ColorBox>(ext->Level, ext->ColorType);
            item.AddComponent<Blocker>(ext->Level);
        }
        break;
    case BoardTileType::Crab:
        if (const auto* ext = Ext<TilePropertyExtBlocker>(property))
        {
            SetBlocker(item, ItemType::Crab, ext->Level, tile);
            context.AddRandomAnimBlock(cell);
        }
        break;
    case BoardTileType::DoubleConch:
        if (const auto* ext = Ext<TilePropertyExtBlocker>(property))
        {
            item.SetItemType(ItemType::DoubleConch);
            item.AddComponent<DCreateBlocker>(ext->Level, false);
            item.AddComponent<BlockerFall>();
        }
        break;
    case BoardTileType::Shovel:
    case BoardTileType::OtherShovel:
        if (const auto* ext = Ext<TilePropertyExtShovel>(property))
        {
            item.SetItemType(Constant::BlockerPieceOfTile(tile));
            // Both shovel tiles carry the parent's index, but only the OtherShovel cells are
            // entered in the parent's list.
            auto* collector = item.AddComponent<CollectBlocker>(ext->Level, ext->ColorType, ext->Priority,
                                                                ext->ParentIndex, ext->Face);
            // Set to Shovel for the other cells too, so this field does not tell the main cell
            // from the rest; the item type does that.
            collector->TileType = BoardTileType::Shovel;
            if (tile == BoardTileType::OtherShovel) context.AddShovelList(ext->ParentIndex, cell);
        }
        break;
    case BoardTileType::Donut:
        if (const auto* ext = Ext<TilePropertyExtBlocker>(property))
        {
            item.SetItemType(ItemType::Donut);
            // For donuts the extension's Level is the group number: a value of 3 puts the cell in
            // group 3. The same number goes to AddDonutGroup, and the two must agree, because the
            // plane weights look up the group's count by it.
            item.AddComponent<GroupBlocker>(1, ext->Level);
            context.AddDonutGroup(ext->Level, cell);
        }
        break;
    case BoardTileType::ButterflyBalloonLine:
        if (const auto* ext = Ext<TilePropertyExButterflyLine>(property))
        {
            // One cell may carry several line tiles, so an existing component is reused and gains
            // another group. The item type is not touched, which lets the line share the cell with
            // a piece.
            ButterflyLine* line = item.GetComponent<ButterflyLine>();
            if (line == nullptr) line = item.AddComponent<ButterflyLine>();
            line->SetDir(ext->Dir);
            line->AddGroup(ext->IndexGroup);
            // Appended without a check for duplicates, so a group number appears once for every
            // line tile that names it.
            context.ButterflyGroupList.push_back(ext->IndexGroup);
        }
        break;
    case BoardTileType::ButterflyLightBox:
    case BoardTileType::OtherButterflyLightBox:
        if (const auto* ext = Ext<TilePropertyButterFlyLightBox>(property))
        {
            const bool origin = tile == BoardTileType::ButterflyLightBox;
            item.SetItemType(Constant::BlockerPieceOfTile(tile));
            auto* box = item.AddComponent<ThreeMult3Blocker>();
            // All three colours start out equal.
            box->StartColor = box->CurrentColor = box->LastColor = ext->originColorType;
            box->ItemLevel = ext->Level;
            box->UseColorList = ext->useColorTypeList;
            box->ParentIndex = ext->parentIndex;
            // Only the origin cell is listed, so the list holds one entry per box; the other cells
            // point back to it through ParentIndex.
            if (origin) context.ButterflyLightBox.push_back(cell);
        }
        break;
    case BoardTileType::LuckyEgg:
        if (const auto* ext = Ext<TilePropertyLuckyEgg>(property))
        {
            // The egg is an ordinary falling piece with a level; what it holds inside goes in a
            // separate component.
            SetFallingLevel(item, ItemType::LuckyEgg, ext->Level);
            item.AddComponent<LuckyEgg>(ext->Inner, ext->InnerWeight, ext->HasInnerWeight);
        }
        break;
    default:
        BuildFromTable(item, property, tile); // floor kinds and tiles without a piece build nothing
        break;
    }
}

// ---------------------------------------------------------------- floors

namespace
{
// Builds one def for each preset the producer names, plus a step counter for it in the context.
// The defs follow the order of the level's presets, not that of the index list, so each keeps its
// list position in ProducerIdx. With list 7, 4 and presets stored as 4, 7, the first def is preset
// 4 with position 1, the second preset 7 with position 0.
void BuildBoardProducerCustom(BoardContext& context, BoardData& board, const TilePropertyExtProducerCustom& ext)
{
    const int cell = board.Index();
    auto producer = std::make_shared<ProducerCustom>();
    auto take = [&](const ProducerPresetDefintion& preset, int producerIdx)
    {
        ProduceCustomDef def;
        def.fallNums = preset.fallNums;
        def.maxNum = preset.maxNum;
        def.minNum = preset.minNum;
        def.moveCount = preset.moveCount;
        // Both move counts start from the same preset value.
        def.maxMoveCount = preset.moveCount;
        def.IsEffective = preset.IsEffective;
        def.ProducerItem = preset.ProducerItem;
        def.InitFallNums = preset.InitFallNums;
        // A preset with fallNums 0 turns this flag on; any other value leaves it off.
        def.isFallingNum = preset.fallNums == 0;
        def.hasInitFall = preset.InitFallNums > 0;
        def.ItemMinMaxDic = preset.ItemMinMaxDic;
        def.ProducerIdx = producerIdx;
        def.Priority = preset.Priority;
        // StepCountList is indexed by cell and must already have an entry for this one before the
        // producer is built.
        context.StepCountList[static_cast<size_t>(cell)].push_back(0);
        producer->ProduceCustomDefs.push_back(std::move(def));
    };
    // Without a preset list no defs are made, but the steps below still run: the positions are
    // reported, get their counters, and the component is attached with no defs.
    if (context.ProducerListDef != nullptr)
        for (const auto& preset : *context.ProducerListDef)
        {
            // A preset without its extension has no id: no producer can name it.
            if (!preset.extension) continue;
            const int presetIndex = preset.extension->PresetIndex;
            if (ext.HasPresetIndexs)
            {
                // There is no break, because a list may name one preset more than once: 4, 4 gives
                // two defs, at positions 0 and 1, with a counter each.
                for (size_t p = 0; p < ext.PresetIndexs.size(); ++p)
                    if (ext.PresetIndexs[p] == presetIndex) take(preset, static_cast<int>(p));
            }
            else if (presetIndex == ext.PresetIndex)
                take(preset, 0);
        }
    if (ext.HasPresetIndexs)
    {
        // A def addresses its counter by its position in the index list. An entry that
        // names no preset of the level would leave the later defs without a counter (they
        // would never be due): every position gets one, and the entry is reported.
        auto& counters = context.StepCountList[static_cast<size_t>(cell)];
        for (size_t p = 0; p < ext.PresetIndexs.size(); ++p)
        {
            const bool named =
                std::any_of(producer->ProduceCustomDefs.begin(), producer->ProduceCustomDefs.end(),
                            [&](const ProduceCustomDef& def) { return def.ProducerIdx == static_cast<int>(p); });
            if (!named)
                Platform::Log::Error("custom producer at cell {0}: preset index {1} names no preset of the level", cell,
                                     ext.PresetIndexs[p]);
        }
        // With list 9, 7 and no preset 9, one def with position 1 exists but only one counter was
        // pushed; growing to two makes index 1 valid. The list is never shortened here.
        if (counters.size() < ext.PresetIndexs.size()) counters.resize(ext.PresetIndexs.size(), 0);
    }
    // Ownership passes to the component. The take lambda refers to the same pointer, so it must
    // not be called after this line.
    board.AddComponent<ProducerCustom>(std::move(producer));
}
} // namespace

// Works like BuildItem for the floor. Tile types without a floor part fall to the default case and
// are ignored, so piece tiles may stand in the same list.
void BuildBoard(BoardContext& context, BoardData& board, int index,
                const std::vector<TilePropertyDefinition>& tileProperties)
{
    for (const auto& property : tileProperties)
        ReadBoardData(context, board, property);
}

void ReadBoardData(BoardContext& context, BoardData& board, const TilePropertyDefinition& property)
{
    const int cell = board.Index();
    switch (property.tileType)
    {
    case BoardTileType::Producer:
        if (const auto* ext = Ext<TilePropertyExtProducer>(property))
            board.AddComponent<Producer>()->Type = static_cast<Producer::ProducerType>(ext->DataType);
        break;
    case BoardTileType::PortalEnter:
        // The extension is only tested for being there; none of its contents are copied to the
        // component.
        if (Ext<TilePropertyExtPortal>(property)) board.AddComponent<PortalEnter>();
        break;
    case BoardTileType::PortalExit:
        if (Ext<TilePropertyExtPortal>(property)) board.AddComponent<PortalExit>();
        break;
    case BoardTileType::Sand:
        if (const auto* ext = Ext<TilePropertyExtBlocker>(property)) board.AddComponent<Sand>(ext->Level);
        break;
    case BoardTileType::PropMouth:
        // Here the test is reversed: the mouth is built when the entry has no extension, and an
        // entry with one is ignored. ConchMouth and PlateMouth follow the same rule.
        if (!property.extension) board.AddComponent<PropMouth>()->Coord = Int2(board.Coord().x, board.Coord().y);
        break;
    case BoardTileType::ProducerCustom:
        if (const auto* ext = Ext<TilePropertyExtProducerCustom>(property))
            BuildBoardProducerCustom(context, board, *ext);
        break;
    case BoardTileType::Louver:
        // Level 1 is what makes the cell count as louvered for CheckA1, which wants a level above
        // 0. MetalLouver below does likewise.
        board.AddComponent<Louver>(1);
        break;
    case BoardTileType::Jam:
        // A jam also has a case in ReadItemData. This one puts the component on the floor cell and
        // registers no group.
        if (const auto* ext = Ext<TilePropertyExtJam>(property)) board.AddComponent<Jam>(ext->Color, ext->tileExist);
        break;
    case BoardTileType::Water:
        board.AddComponent<Water>();
        break;
    case BoardTileType::ConchMouth:
        if (!property.extension)
        {
            auto* mouth = board.AddComponent<BlockerMouth>();
            mouth->Coord = Int2(board.Coord().x, board.Coord().y);
            // Names the tile this mouth belongs to. PlateMouth fills the same two fields, but on a
            // BanBlockerMouth and for plates.
            mouth->BlockerType = BoardTileType::DoubleConch;
        }
        break;
    case BoardTileType::Curtain:
    case BoardTileType::OtherCurtain:
        if (const auto* ext = Ext<TilePropertyExtCurtain>(property))
        {
            board.AddComponent<CurtainBlocker>(ext->Level, ext->ColorType, ext->Priority, ext->ParentIndex, ext->Row,
                                               ext->Col);
            // As with shovels, only the other cells join the list kept under the parent's index;
            // the main Curtain cell does not add itself.
            if (property.tileType == BoardTileType::OtherCurtain) context.AddCurtainList(ext->ParentIndex, cell);
        }
        break;
    case BoardTileType::PlateMouth:
        if (!property.extension)
        {
            auto* mouth = board.AddComponent<BanBlockerMouth>();
            mouth->Coord = Int2(board.Coord().x, board.Coord().y);
            mouth->BlockerType = BoardTileType::Plate;
        }
        break;
    case BoardTileType::MetalLouver:
        board.AddComponent<MetalLouver>(1);
        break;
    case BoardTileType::Chain:
        if (const auto* ext = Ext<TilePropertyExtBlocker>(property)) board.AddComponent<Chain>()->SetLevel(ext->Level);
        break;
    default:
        break;
    }
}

} // namespace Orvik::Match::TileDataFactory
