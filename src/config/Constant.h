#pragma once
// The match-3 vocabulary shared by level files, data tables, board state and server
// records: enumerations stored as plain integers (their numbers are file and wire
// formats), the fixed maps between them, a few goods and item ids, board limits,
// layers and the common asset lists. Header-only; the maps are built once on first
// use and never change afterwards. Setting keys and tracking names: ConstantKeys.h.

#include "config/BlockerKinds.h"
#include "config/LevelRewardCoins.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Orvik
{

// Insertion-ordered map: some lookups walk the entries in the order they were added.
template <typename K, typename V> using OrderedMap = std::vector<std::pair<K, V>>;

template <typename K, typename V> const V* FindInOrderedMap(const OrderedMap<K, V>& map, const K& key)
{
    for (const auto& entry : map)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

namespace Constant
{

enum class BoardTileType : int32_t
{
    Empty = 0,
    Producer = 1,
    PortalEnter = 2,
    PortalExit = 3,
    Base = 4,
    ExploderPlane = 5,
    ExploderRow = 6,
    ExploderColumn = 7,
    ExploderSquare = 8,
    ExploderMagnet = 9,
    Sand = 10,
    Cage = 14,
    Feather = 15,
    PropMouth = 16,
    ProducerCustom = 17,
    Louver = 24,
    Water = 33,
    ConchMouth = 42,
    Curtain = 49,
    OtherCurtain = 50,
    PlateMouth = 63,
    ButterflyBalloonLine = 66,
    MetalLouver = 67,
    // the blocker kinds (BlockerKinds.h)
    ORVIK_BLOCKER_KINDS(ORVIK_BLOCKER_TILE_ENTRY) ORVIK_BIG_BLOCKER_PARTS(ORVIK_BLOCKER_PART_TILE_ENTRY)
};

enum class ItemType : int32_t
{
    None = 0,
    Base = 1,
    Exploder = 2,
    // the blocker kinds (BlockerKinds.h)
    ORVIK_BLOCKER_KINDS(ORVIK_BLOCKER_ITEM_ENTRY) ORVIK_BIG_BLOCKER_PARTS(ORVIK_BLOCKER_PART_ITEM_ENTRY)
};

enum class LevelTargetType : int32_t
{
    None = -1,
    BaseRed = 0,
    BaseYellow = 1,
    BaseBlue = 2,
    BaseGreen = 3,
    BasePurple = 4,
    BaseBrown = 5,
    ExploderPlane = 6,
    ExploderRow = 7,
    ExploderColumn = 8,
    ExploderSquare = 9,
    ExploderMagnet = 10,
    Sand = 15,
    Louver = 16,
    Grass = 31,
    MetalLouver = 39,
    // the blocker kinds (BlockerKinds.h)
    ORVIK_BLOCKER_KINDS(ORVIK_BLOCKER_GOAL_ENTRY)
};

enum class ExploderType : int32_t
{
    None = 0,
    Plane = 1,
    Row = 2,
    Column = 3,
    Square = 4,
    Magnet = 5,
    PlaneByMagnet = 6,
    RowPlane = 7,
    ColPlane = 8,
    SquarePlane = 9,
    PlanePlane = 10,
    RowCol = 11,
    RowColSquare = 12,
    RowMagnet = 13,
    ColMagnet = 14,
    SquareSquare = 15,
    MagnetSquare = 16,
    MagnetPlane = 17,
    MagnetMagnet = 18,
};

enum class ProducerItemType : int32_t
{
    BaseRandom = 0,
    BaseRed = 1,
    BaseYellow = 2,
    BaseBlue = 3,
    BaseGreen = 4,
    BasePurple = 5,
    BaseBrown = 6,
    ExploderPlane = 7,
    ExploderRow = 8,
    ExploderColumn = 9,
    ExploderSquare = 10,
    ExploderMagnet = 11,
    Coconut = 12,
    Conch = 13,
    Plate = 14,
    JewelCase = 15,
    DoubleConch = 16,
    Pony = 17,
    Flower = 18,
    Ore = 19,
    Ore1 = 20,
    Coconut1 = 21,
    Pony1 = 22,
    Pony2 = 23,
    BabyElephant1 = 24,
    BabyElephant2 = 25,
    LuckyEgg = 26,
};

enum class BoardColorType : int32_t
{
    Random = 0,
    Red = 1,
    Yellow = 2,
    Blue = 3,
    Green = 4,
    Purple = 5,
    Brown = 6,
};

// The values are the props' item ids.
enum class PropType : int32_t
{
    None = 0,
    Hammer = 3004,
    Row = 3005,
    Col = 3006,
    Refresh = 3007,
};

enum class FishPoleDir : int32_t
{
    None = 0,
    Top = 1,
    Bottom = 2,
    Left = 3,
    Right = 4,
};

enum class PassLeveLRewardType : int32_t
{
    NormalLevel = 0,
    diffLevel = 1,
    SuperDiffLevel = 2,
    PlaneExploder = 3,
    RowColExploder = 4,
    SquareExploder = 5,
    MagnetExploder = 6,
};

// Goods ids are shop row ids; item ids are item table ids.
inline constexpr int32_t GoodsRowAndCol = 11002;
inline constexpr int32_t GoodsSquare = 11003;
inline constexpr int32_t GoodsBird = 11004;
inline constexpr int32_t GoodsHammer = 11010;
inline constexpr int32_t GoodsRow = 11011;
inline constexpr int32_t GoodsCol = 11012;
inline constexpr int32_t GoodsRefresh = 11013;
inline constexpr int32_t GoodsTwoBird = 11015;
inline constexpr int32_t ItemRow = 3001;
inline constexpr int32_t ItemSquare = 3002;
inline constexpr int32_t ItemBird = 3003;
inline constexpr int32_t RebirthGift = 3008;
inline constexpr int32_t TwoBird = 3009;
inline constexpr int32_t BuffRow = 2002;
inline constexpr int32_t BuffSquare = 2003;
inline constexpr int32_t BuffBird = 2004;

// ---- fixed maps (built on first use, in insertion order) ----

inline const OrderedMap<ProducerItemType, BoardTileType>& ProducerToTileTypeMap()
{
    using P = ProducerItemType;
    using T = BoardTileType;
    static const OrderedMap<P, T> map = {
        {P::Coconut, T::Coconut},
        {P::Conch, T::Conch},
        {P::Plate, T::Plate},
        {P::JewelCase, T::JewelCase},
        {P::Pony, T::Pony},
        {P::Flower, T::Flower},
        {P::Ore, T::Ore},
        {P::Ore1, T::Ore},
        {P::Coconut1, T::Coconut},
        {P::Pony1, T::Pony},
        {P::Pony2, T::Pony},
        {P::BabyElephant1, T::BabyElephant},
        {P::BabyElephant2, T::BabyElephant},
        {P::LuckyEgg, T::LuckyEgg},
    };
    return map;
}

inline const OrderedMap<BoardColorType, LevelTargetType>& BaseColorToTargetTypeMap()
{
    using C = BoardColorType;
    using L = LevelTargetType;
    static const OrderedMap<C, L> map = {
        {C::Red, L::BaseRed},       {C::Brown, L::BaseBrown},   {C::Green, L::BaseGreen},
        {C::Purple, L::BasePurple}, {C::Yellow, L::BaseYellow}, {C::Blue, L::BaseBlue},
    };
    return map;
}

// Only these three: row, column and square pieces have no goal of their own.
inline const OrderedMap<ExploderType, LevelTargetType>& ExploderToTargetTypeMap()
{
    static const OrderedMap<ExploderType, LevelTargetType> map = {
        {ExploderType::Plane, LevelTargetType::ExploderPlane},
        {ExploderType::PlaneByMagnet, LevelTargetType::ExploderPlane},
        {ExploderType::Magnet, LevelTargetType::ExploderMagnet},
    };
    return map;
}

inline const OrderedMap<LevelTargetType, BoardColorType>& TargetTypeToBaseColorMap()
{
    using C = BoardColorType;
    using L = LevelTargetType;
    static const OrderedMap<L, C> map = {
        {L::BaseRed, C::Red},       {L::BaseBrown, C::Brown},   {L::BaseGreen, C::Green},
        {L::BasePurple, C::Purple}, {L::BaseYellow, C::Yellow}, {L::BaseBlue, C::Blue},
    };
    return map;
}

// The amounts are rows of the Basic table, compiled in (LevelRewardCoins.h is generated).
inline const OrderedMap<PassLeveLRewardType, int32_t>& RewardCoinNum()
{
    using R = PassLeveLRewardType;
    namespace C = LevelRewardCoins;
    static const OrderedMap<R, int32_t> map = {
        {R::NormalLevel, C::WinNormal},      {R::diffLevel, C::WinHard},          {R::SuperDiffLevel, C::WinSuperHard},
        {R::PlaneExploder, C::BonusPlane},   {R::RowColExploder, C::BonusRowCol}, {R::SquareExploder, C::BonusSquare},
        {R::MagnetExploder, C::BonusMagnet},
    };
    return map;
}

inline const OrderedMap<LevelTargetType, std::string>& TargetIconDic()
{
    auto t = [](int v) { return static_cast<LevelTargetType>(v); };
    static const OrderedMap<LevelTargetType, std::string> map = {{t(0), "TargetItem/icon_red"},
                                                                 {t(1), "TargetItem/icon_yellow"},
                                                                 {t(2), "TargetItem/icon_blue"},
                                                                 {t(3), "TargetItem/icon_green"},
                                                                 {t(4), "TargetItem/icon_lightblue"},
                                                                 {t(5), "TargetItem/icon_purple"},
                                                                 {t(15), "TargetItem/sand"},
                                                                 {t(16), "TargetItem/louver"},
                                                                 {t(31), "TargetItem/grass"},
                                                                 {t(39), "TargetItem/metalLouver"},
                                                                 ORVIK_BLOCKER_KINDS(ORVIK_BLOCKER_GOAL_ICON)};
    return map;
}

// Walked in insertion order by GetTargetTypeByItemType: the first plain-piece goal is BaseBlue.
inline const OrderedMap<LevelTargetType, ItemType>& TargetTypeDic()
{
    auto t = [](int v) { return static_cast<LevelTargetType>(v); };
    using I = ItemType;
    static const OrderedMap<LevelTargetType, ItemType> map = {
        {t(2), I::Base},     {t(3), I::Base},     {t(1), I::Base},      {t(0), I::Base},
        {t(4), I::Base},     {t(5), I::Base},     {t(6), I::Exploder},  {t(7), I::Exploder},
        {t(8), I::Exploder}, {t(9), I::Exploder}, {t(10), I::Exploder}, ORVIK_BLOCKER_KINDS(ORVIK_BLOCKER_GOAL_PIECE)};
    return map;
}

inline const OrderedMap<ProducerItemType, ItemType>& ProducerToItemTypeMap()
{
    auto p = [](int v) { return static_cast<ProducerItemType>(v); };
    using I = ItemType;
    static const OrderedMap<ProducerItemType, ItemType> map = {
        {p(1), I::Base},          {p(2), I::Base},      {p(3), I::Base},       {p(4), I::Base},
        {p(5), I::Base},          {p(6), I::Base},      {p(7), I::Exploder},   {p(8), I::Exploder},
        {p(9), I::Exploder},      {p(10), I::Exploder}, {p(11), I::Exploder},  {p(12), I::Coconut},
        {p(13), I::Conch},        {p(14), I::Plate},    {p(15), I::JewelCase}, {p(16), I::DoubleConch},
        {p(17), I::Pony},         {p(18), I::Flower},   {p(19), I::Ore},       {p(20), I::Ore},
        {p(21), I::Coconut},      {p(22), I::Pony},     {p(23), I::Pony},      {p(24), I::BabyElephant},
        {p(25), I::BabyElephant}, {p(26), I::LuckyEgg},
    };
    return map;
}

inline const OrderedMap<BoardTileType, std::string>& BlockerImgDic()
{
    static const OrderedMap<BoardTileType, std::string> map = {
        {BoardTileType::DoubleConch, "doubleConch"},
        {BoardTileType::Plate, "plateChess"},
    };
    return map;
}

inline const OrderedMap<LevelTargetType, std::string>& FlyTargetImgDic()
{
    static const OrderedMap<LevelTargetType, std::string> map = {
        {LevelTargetType::BaseBrown, "Base_6"},
    };
    return map;
}

// Prop item id to goods id; GetItemIdByGoodsId walks it in this order.
inline const OrderedMap<int32_t, int32_t>& GoodsDic()
{
    static const OrderedMap<int32_t, int32_t> map = {
        {3001, 11002}, {3002, 11003}, {3003, 11004}, {3004, 11010},
        {3005, 11011}, {3006, 11012}, {3007, 11013}, {3009, 11015},
    };
    return map;
}

// The booster and buff items that put a special on the board at the start or as a gift, and
// the special each one makes.
inline const OrderedMap<int32_t, ExploderType>& PropExploderMap()
{
    static const OrderedMap<int32_t, ExploderType> map = {
        {ItemRow, ExploderType::Row},     {ItemSquare, ExploderType::Square}, {ItemBird, ExploderType::Magnet},
        {TwoBird, ExploderType::Plane},   {BuffRow, ExploderType::Row},       {BuffSquare, ExploderType::Square},
        {BuffBird, ExploderType::Magnet},
    };
    return map;
}

// ---- lookups (pure; read the fixed maps only) ----

inline int GetRewardCoinNum(PassLeveLRewardType type)
{
    if (const int32_t* coins = FindInOrderedMap(RewardCoinNum(), type)) return *coins;
    Platform::Log::Error("No such reward type; it has to be added by hand");
    return 0;
}

// A won level pays its difficulty's coins and what its bonus brings, but the bonus adds at most
// BonusCap: moves left are worth something without a short level outpaying a hard one. The
// board, the client and both servers book a win by this one rule.
inline int32_t WonLevelCoinsMax(int difficulty)
{
    if (difficulty < 0 || difficulty > 2) return LevelRewardCoins::BonusCap;
    return GetRewardCoinNum(static_cast<PassLeveLRewardType>(difficulty)) + LevelRewardCoins::BonusCap;
}

// The coins a won level pays for the total its board counted (win coins and bonus together).
inline int32_t CapWonLevelCoins(int difficulty, int32_t counted)
{
    return counted < 0 ? 0 : std::min(counted, WonLevelCoinsMax(difficulty));
}

// How the board's tile factory makes a blocker's piece from its tile (BlockerKinds.h).
enum class BlockerBuild
{
    Own,         // its own case in the factory, or no blocker at all
    Level,       // a blocker of the tile's level
    LevelAtTile, // the same, keeping the tile it came from
    Falling,     // a levelled piece that falls
};

constexpr BlockerBuild BlockerBuildOfTile(BoardTileType tile)
{
    switch (tile)
    {
        ORVIK_BLOCKER_KINDS(ORVIK_BLOCKER_BUILD_CASE)
    default:
        return BlockerBuild::Own;
    }
}

// The piece a blocker's tile (or a corner tile of a 2x2 blocker) builds; None for any other tile.
constexpr ItemType BlockerPieceOfTile(BoardTileType tile)
{
    switch (tile)
    {
        ORVIK_BLOCKER_KINDS(ORVIK_BLOCKER_PIECE_CASE)
        ORVIK_BIG_BLOCKER_PARTS(ORVIK_BLOCKER_PART_PIECE_CASE)
    default:
        return ItemType::None;
    }
}

inline ItemType GetItemTypeByProduceType(ProducerItemType type)
{
    const ItemType* item = FindInOrderedMap(ProducerToItemTypeMap(), type);
    return item ? *item : ItemType::None;
}

inline bool IsItemPureBlocker(ItemType type)
{
    return type == ItemType::LuckyEgg;
}

// The six coloured pieces share their numbers with the colours.
inline BoardColorType GetItemColorByProduceType(ProducerItemType type)
{
    const int v = static_cast<int>(type);
    return (v >= 1 && v <= 6) ? static_cast<BoardColorType>(v) : BoardColorType::Random;
}

inline ExploderType GetItemExploderByProduceType(ProducerItemType type)
{
    const int v = static_cast<int>(type);
    return (v >= 7 && v <= 11) ? static_cast<ExploderType>(v - 6) : ExploderType::None;
}

// The special an item makes, or none with an error logged (a bad id comes from a table or a save).
inline std::optional<ExploderType> ExploderOfProp(int32_t propId)
{
    if (const ExploderType* type = FindInOrderedMap(PropExploderMap(), propId)) return *type;
    Platform::Log::Error("Wrong item id {0}", propId);
    return std::nullopt;
}

// The booster item (never a buff) that makes a special; a column is the row's item.
inline std::optional<int32_t> PropOfExploder(ExploderType type)
{
    const ExploderType wanted = type == ExploderType::Column ? ExploderType::Row : type;
    for (const auto& [id, made] : PropExploderMap())
        if (made == wanted && id != BuffRow && id != BuffSquare && id != BuffBird) return id;
    Platform::Log::Error("Wrong item type");
    return std::nullopt;
}

// The specials a list of (item id, count) puts on the board, in the list's order. A bad count
// from a table or a save cannot blow the list up.
template <class Props> std::vector<ExploderType> ExplodersOfProps(const Props& props)
{
    std::vector<ExploderType> list;
    for (const auto& [id, count] : props)
    {
        const std::optional<ExploderType> type = ExploderOfProp(id);
        if (!type) continue;
        for (int i = 0; i < count && i < 100; ++i)
            list.push_back(*type);
    }
    return list;
}

inline std::string GetTargetImg(LevelTargetType type)
{
    if (const std::string* icon = FindInOrderedMap(TargetIconDic(), type)) return *icon;
    Platform::Log::Error("No such type; it has to be added by hand");
    return {};
}

inline ItemType GetTargetType(LevelTargetType type)
{
    const ItemType* item = FindInOrderedMap(TargetTypeDic(), type);
    return item ? *item : ItemType::None;
}

inline LevelTargetType GetTargetTypeByItemType(ItemType item, BoardColorType color, ExploderType exploder)
{
    const int c = static_cast<int>(color);
    const int e = static_cast<int>(exploder);
    if (item == ItemType::Base && c != 0)
        return (c >= 1 && c <= 6) ? static_cast<LevelTargetType>(c - 1) : LevelTargetType::None;
    if (item == ItemType::Exploder && e != 0)
        return (e >= 1 && e <= 5) ? static_cast<LevelTargetType>(e + 5) : LevelTargetType::None;
    for (const auto& [target, counted] : TargetTypeDic())
        if (counted == item) return target;
    return LevelTargetType::None;
}

inline std::string GetCreatBlockerImg(BoardTileType type)
{
    if (const std::string* img = FindInOrderedMap(BlockerImgDic(), type)) return *img;
    Platform::Log::Error("No such type; it has to be added by hand");
    return {};
}

inline std::string GetCreatBlockerImg(LevelTargetType type)
{
    if (const std::string* img = FindInOrderedMap(FlyTargetImgDic(), type)) return *img;
    Platform::Log::Error("No such type; it has to be added by hand");
    return {};
}

inline ProducerItemType GetProduceitemTypeByItemType(ItemType item, int level, BoardColorType color,
                                                     ExploderType exploder)
{
    using P = ProducerItemType;
    switch (item)
    {
    case ItemType::Base:
    {
        const int c = static_cast<int>(color);
        return (c >= 1 && c <= 6) ? static_cast<P>(c) : P::BaseRandom;
    }
    case ItemType::Exploder:
        switch (exploder)
        {
        case ExploderType::Plane:
            return P::ExploderPlane;
        case ExploderType::Row:
            return P::ExploderRow;
        case ExploderType::Column:
            return P::ExploderColumn;
        case ExploderType::Square:
            return P::ExploderSquare;
        case ExploderType::Magnet:
            return P::ExploderMagnet;
        default:
            return P::BaseRandom;
        }
    case ItemType::Coconut:
        return level == 1 ? P::Coconut1 : P::Coconut;
    case ItemType::Conch:
        return P::Conch;
    case ItemType::Plate:
        return P::Plate;
    case ItemType::JewelCase:
        return P::JewelCase;
    case ItemType::DoubleConch:
        return P::DoubleConch;
    case ItemType::Flower:
        return P::Flower;
    case ItemType::Pony:
        return level == 1 ? P::Pony1 : (level == 2 ? P::Pony2 : P::Pony);
    case ItemType::Ore:
        return level == 1 ? P::Ore1 : P::Ore;
    case ItemType::BabyElephant:
        return level == 1 ? P::BabyElephant1 : P::BabyElephant2;
    case ItemType::LuckyEgg:
        return P::LuckyEgg;
    default:
        return P::BaseRandom;
    }
}

inline int GetGoodIdByItemID(int itemId)
{
    const int32_t* goods = FindInOrderedMap(GoodsDic(), itemId);
    return goods ? *goods : -1;
}

inline int GetItemIdByGoodsId(int goodsId)
{
    for (const auto& [itemId, goods] : GoodsDic())
        if (goods == goodsId) return itemId;
    return goodsId;
}

} // namespace Constant

namespace ItemDefine
{
// Item ids of the player's resources.
enum class ResType : int32_t
{
    GoldId = 1001,
    TaskCoinId = 1002,
    DiamondId = 1003,
    EnergyId = 1004,
    LimitEnergyId = 2001,
};
} // namespace ItemDefine

namespace EnergyConstant
{
inline constexpr int32_t MAX_ENERGY = 5;
inline constexpr int32_t BUFF_ID = 2001;
inline constexpr int32_t BUFF_Time = 30;
inline constexpr int32_t ADD_TIME = 1800; // seconds to regain one energy
inline constexpr int32_t START_GAME = 1;
inline constexpr int32_t BUY_FULLID = 11001;
inline constexpr int32_t FULL_ID = 1005;
// Coin price of the full refill; 0 until the energy model fills it from goods row 11001.
inline int32_t BUY_FULL = 0;
} // namespace EnergyConstant

} // namespace Orvik

#include "config/ConstantAssets.h"
#include "config/ConstantKeys.h"
#include "config/ConstantLevel.h"
