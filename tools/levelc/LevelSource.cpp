#include "LevelSource.h"

#include "LevelNames.h"
#include "config/ConstantLevel.h"
#include "match/session/level/LevelValidator.h"

#include <fmt/format.h>
#include <map>
#include <set>
#include <stdexcept>

namespace LevelSource
{
using nlohmann::json;
using namespace Orvik;
using namespace Orvik::Constant;

namespace
{
struct SourceError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& what)
{
    throw SourceError(what);
}

int32_t Lookup(const LevelNames::Table& table, const json& value, const char* what)
{
    if (!value.is_string()) Fail(fmt::format("{0}: expected a name, got {1}", what, value.dump()));
    const std::string name = value.get<std::string>();
    for (const auto& [n, v] : table)
        if (n == name) return v;
    Fail(fmt::format("{0}: unknown name \"{1}\"", what, name));
}

int32_t Int(const json& value, const char* what)
{
    if (!value.is_number_integer()) Fail(fmt::format("{0}: expected an integer, got {1}", what, value.dump()));
    const auto v = value.get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) Fail(fmt::format("{0}: {1} does not fit 32 bits", what, v));
    return static_cast<int32_t>(v);
}

bool Bool(const json& value, const char* what)
{
    if (!value.is_boolean()) Fail(fmt::format("{0}: expected true or false", what));
    return value.get<bool>();
}

// A cell as an index or as [row, column].
int32_t Cell(const json& value, const char* what)
{
    if (value.is_array())
    {
        if (value.size() != 2) Fail(fmt::format("{0}: a cell is [row, column]", what));
        const int32_t row = Int(value[0], what);
        const int32_t col = Int(value[1], what);
        if (row < 0 || row >= Level::MaxRow || col < 0 || col >= Level::MaxCol)
            Fail(fmt::format("{0}: cell [{1}, {2}] is off the board", what, row, col));
        return row * Level::MaxCol + col;
    }
    const int32_t index = Int(value, what);
    if (index < 0 || index >= Level::MaxTile) Fail(fmt::format("{0}: cell {1} is off the board", what, index));
    return index;
}

template <class E> std::vector<E> NameList(const LevelNames::Table& table, const json& value, const char* what)
{
    if (!value.is_array()) Fail(fmt::format("{0}: expected a list", what));
    std::vector<E> list;
    for (const auto& v : value)
        list.push_back(static_cast<E>(Lookup(table, v, what)));
    return list;
}

std::vector<int32_t> IntList(const json& value, const char* what)
{
    if (!value.is_array()) Fail(fmt::format("{0}: expected a list", what));
    std::vector<int32_t> list;
    for (const auto& v : value)
        list.push_back(Int(v, what));
    return list;
}

void OnlyKeys(const json& object, std::initializer_list<const char*> keys, const std::string& what)
{
    if (!object.is_object()) Fail(fmt::format("{0}: expected an object", what));
    for (const auto& [key, value] : object.items())
    {
        bool known = false;
        for (const char* k : keys)
            known = known || key == k;
        if (!known) Fail(fmt::format("{0}: unknown field \"{1}\"", what, key));
    }
}

BoardColorType Colour(const json& value, const char* what)
{
    return static_cast<BoardColorType>(Lookup(LevelNames::BoardColorType(), value, what));
}

FishPoleDir Dir(const json& value, const char* what)
{
    return static_cast<FishPoleDir>(Lookup(LevelNames::FishPoleDir(), value, what));
}

TilePropertyDefinition Property(const json& p)
{
    if (!p.is_object() || !p.contains("tile")) Fail("a tile property is an object with \"tile\"");
    TilePropertyDefinition property;
    property.tileType = static_cast<BoardTileType>(Lookup(LevelNames::BoardTileType(), p["tile"], "tile"));
    const std::string where = "tile " + p["tile"].get<std::string>();
    auto get = [&](const char* key) -> const json* { return p.contains(key) ? &p[key] : nullptr; };

    switch (Level::GetTileExtensionType(property.tileType))
    {
    case TileExtensionType::None:
        OnlyKeys(p, {"tile"}, where);
        break;
    case TileExtensionType::TilePropertyExtBase:
    {
        OnlyKeys(p, {"tile", "Color"}, where);
        auto r = std::make_shared<TilePropertyExtBase>();
        if (auto* v = get("Color")) r->Color = Colour(*v, "Color");
        property.extension = r;
        break;
    }
    case TileExtensionType::TilePropertyExtBlocker:
    {
        OnlyKeys(p, {"tile", "Level"}, where);
        auto r = std::make_shared<TilePropertyExtBlocker>();
        if (auto* v = get("Level")) r->Level = Int(*v, "Level");
        property.extension = r;
        break;
    }
    case TileExtensionType::TilePropertyExtCage:
    {
        OnlyKeys(p, {"tile", "Level"}, where);
        auto r = std::make_shared<TilePropertyExtCage>();
        if (auto* v = get("Level")) r->Level = Int(*v, "Level");
        property.extension = r;
        break;
    }
    case TileExtensionType::TilePropertyExtProducer:
    {
        OnlyKeys(p, {"tile", "DataType"}, where);
        auto r = std::make_shared<TilePropertyExtProducer>();
        if (auto* v = get("DataType"))
        {
            static const LevelNames::Table types = {{"Base", 0}, {"Pod", 1}, {"Exploder", 2}};
            r->DataType = static_cast<TilePropertyExtProducer::ProducerType>(Lookup(types, *v, "DataType"));
        }
        property.extension = r;
        break;
    }
    case TileExtensionType::TilePropertyExtProducerCustom:
    {
        OnlyKeys(p, {"tile", "PresetIndex", "PresetIndexs"}, where);
        auto r = std::make_shared<TilePropertyExtProducerCustom>();
        if (auto* v = get("PresetIndex")) r->PresetIndex = Int(*v, "PresetIndex");
        if (auto* v = get("PresetIndexs"))
        {
            r->HasPresetIndexs = true;
            r->PresetIndexs = IntList(*v, "PresetIndexs");
        }
        property.extension = r;
        break;
    }
    case TileExtensionType::TilePropertyExtPortal:
    {
        OnlyKeys(p, {"tile", "PairIndex"}, where);
        auto r = std::make_shared<TilePropertyExtPortal>();
        if (auto* v = get("PairIndex")) r->PairIndex = Cell(*v, "PairIndex");
        property.extension = r;
        break;
    }
    case TileExtensionType::TilePropertyExtJam:
    {
        OnlyKeys(p, {"tile", "Color", "tileExist"}, where);
        auto r = std::make_shared<TilePropertyExtJam>();
        if (auto* v = get("Color")) r->Color = NameList<BoardColorType>(LevelNames::BoardColorType(), *v, "Color");
        if (auto* v = get("tileExist")) r->tileExist = IntList(*v, "tileExist");
        property.extension = r;
        break;
    }
    case TileExtensionType::TilePropertyExtFishPole:
    {
        OnlyKeys(p, {"tile", "Level", "Direction", "FishPoleIndex"}, where);
        auto r = std::make_shared<TilePropertyExtFishPole>();
        if (auto* v = get("Level")) r->Level = Int(*v, "Level");
        if (auto* v = get("Direction")) r->Direction = Dir(*v, "Direction");
        if (auto* v = get("FishPoleIndex")) r->FishPoleIndex = Int(*v, "FishPoleIndex");
        property.extension = r;
        break;
    }
    case TileExtensionType::TilePropertyExtFishPoleOther:
    {
        OnlyKeys(p, {"tile", "FishPoleIndex", "Direction", "Level", "IsEnd"}, where);
        auto r = std::make_shared<TilePropertyExtFishPoleOther>();
        if (auto* v = get("FishPoleIndex")) r->FishPoleIndex = Int(*v, "FishPoleIndex");
        if (auto* v = get("Direction")) r->Direction = Dir(*v, "Direction");
        if (auto* v = get("Level")) r->Level = Int(*v, "Level");
        if (auto* v = get("IsEnd")) r->IsEnd = Bool(*v, "IsEnd");
        property.extension = r;
        break;
    }
    case TileExtensionType::TilePropertyExtColorBox:
    {
        OnlyKeys(p, {"tile", "Level", "ColorType"}, where);
        auto r = std::make_shared<TilePropertyExtColorBox>();
        if (auto* v = get("Level")) r->Level = Int(*v, "Level");
        if (auto* v = get("ColorType")) r->ColorType = Colour(*v, "ColorType");
        property.extension = r;
        break;
    }
    case TileExtensionType::TilePropertyExtCurtain:
    {
        OnlyKeys(p, {"tile", "Level", "ColorType", "Priority", "Row", "Col", "ParentIndex"}, where);
        auto r = std::make_shared<TilePropertyExtCurtain>();
        if (auto* v = get("Level")) r->Level = Int(*v, "Level");
        if (auto* v = get("ColorType")) r->ColorType = Colour(*v, "ColorType");
        if (auto* v = get("Priority")) r->Priority = Int(*v, "Priority");
        if (auto* v = get("Row")) r->Row = Int(*v, "Row");
        if (auto* v = get("Col")) r->Col = Int(*v, "Col");
        if (auto* v = get("ParentIndex")) r->ParentIndex = Cell(*v, "ParentIndex");
        property.extension = r;
        break;
    }
    case TileExtensionType::TilePropertyExtShovel:
    {
        OnlyKeys(p, {"tile", "Level", "ColorType", "Priority", "ParentIndex", "Face"}, where);
        auto r = std::make_shared<TilePropertyExtShovel>();
        if (auto* v = get("Level")) r->Level = Int(*v, "Level");
        if (auto* v = get("ColorType")) r->ColorType = Colour(*v, "ColorType");
        if (auto* v = get("Priority")) r->Priority = Int(*v, "Priority");
        if (auto* v = get("ParentIndex")) r->ParentIndex = Cell(*v, "ParentIndex");
        if (auto* v = get("Face")) r->Face = Int(*v, "Face");
        property.extension = r;
        break;
    }
    case TileExtensionType::TilePropertyExButterflyLine:
    {
        OnlyKeys(p, {"tile", "IndexGroup", "Rotate", "Dir"}, where);
        auto r = std::make_shared<TilePropertyExButterflyLine>();
        if (auto* v = get("IndexGroup"))
        {
            if (!v->is_array() || v->size() != 2) Fail("IndexGroup: two cells");
            r->IndexGroup = {Cell((*v)[0], "IndexGroup"), Cell((*v)[1], "IndexGroup")};
        }
        if (auto* v = get("Rotate"))
        {
            if (!v->is_number()) Fail("Rotate: expected a number");
            r->Rotate = v->get<float>();
        }
        if (auto* v = get("Dir")) r->Dir = Dir(*v, "Dir");
        property.extension = r;
        break;
    }
    case TileExtensionType::TilePropertyButterFlyLightBox:
    {
        OnlyKeys(p, {"tile", "Level", "originColorType", "useColorTypeList", "parentIndex"}, where);
        auto r = std::make_shared<TilePropertyButterFlyLightBox>();
        if (auto* v = get("Level")) r->Level = Int(*v, "Level");
        if (auto* v = get("originColorType")) r->originColorType = Colour(*v, "originColorType");
        if (auto* v = get("useColorTypeList"))
            r->useColorTypeList = NameList<BoardColorType>(LevelNames::BoardColorType(), *v, "useColorTypeList");
        if (auto* v = get("parentIndex")) r->parentIndex = Cell(*v, "parentIndex");
        property.extension = r;
        break;
    }
    case TileExtensionType::TilePropertyLuckyEgg:
    {
        OnlyKeys(p, {"tile", "Level", "Inner", "InnerWeight"}, where);
        auto r = std::make_shared<TilePropertyLuckyEgg>();
        if (auto* v = get("Level")) r->Level = Int(*v, "Level");
        if (auto* v = get("Inner")) r->Inner = NameList<ExploderType>(LevelNames::ExploderType(), *v, "Inner");
        if (auto* v = get("InnerWeight"))
        {
            r->HasInnerWeight = true;
            r->InnerWeight = IntList(*v, "InnerWeight");
        }
        property.extension = r;
        break;
    }
    }
    return property;
}

std::vector<TilePropertyDefinition> Properties(const json& list, const std::string& what)
{
    if (!list.is_array()) Fail(what + ": a list of tile properties");
    std::vector<TilePropertyDefinition> properties;
    for (const auto& p : list)
        properties.push_back(Property(p));
    return properties;
}

void Board(const json& source, LevelDetailDefinition& d)
{
    const json& rows = source["board"];
    if (!rows.is_array() || rows.size() != size_t(Level::MaxRow))
        Fail(fmt::format("board: expected {0} rows", Level::MaxRow));
    if (!source.contains("legend") || !source["legend"].is_object()) Fail("board: a \"legend\" object is needed");
    const json& legend = source["legend"];

    // One tile group per symbol, in the order the symbols first appear.
    std::vector<std::string> order;
    std::map<std::string, std::vector<int32_t>> cells;
    for (int row = 0; row < Level::MaxRow; ++row)
    {
        if (!rows[row].is_string()) Fail(fmt::format("board row {0}: expected a text", row));
        const std::string line = rows[row].get<std::string>();
        if (line.size() != size_t(Level::MaxCol))
            Fail(fmt::format("board row {0}: expected {1} symbols, got {2}", row, Level::MaxCol, line.size()));
        for (int col = 0; col < Level::MaxCol; ++col)
        {
            const std::string symbol(1, line[col]);
            if (symbol == " " || symbol == "#") continue; // no cell here
            if (!legend.contains(symbol))
                Fail(fmt::format("board [{0}, {1}]: symbol '{2}' has no legend", row, col, symbol));
            if (!cells.count(symbol)) order.push_back(symbol);
            cells[symbol].push_back(row * Level::MaxCol + col);
        }
    }
    for (const auto& [symbol, list] : legend.items())
        if (!cells.count(symbol)) Fail(fmt::format("legend '{0}' is not used on the board", symbol));
    for (const auto& symbol : order)
        d.tiles.push_back(LevelTileDefinition{cells[symbol], Properties(legend[symbol], "legend '" + symbol + "'")});
}

ProducerPresetDefintion Preset(const json& p)
{
    OnlyKeys(p,
             {"PresetIndex", "IsEffective", "fallNums", "InitFallNums", "moveCount", "minNum", "maxNum", "ProducerItem",
              "Priority", "ItemMinMaxDic"},
             "preset");
    ProducerPresetDefintion r;
    auto id = std::make_shared<TilePropertyExtProducerCustom>();
    if (!p.contains("PresetIndex")) Fail("preset: \"PresetIndex\" is needed");
    id->PresetIndex = Int(p["PresetIndex"], "PresetIndex");
    r.extension = id;
    if (p.contains("IsEffective")) r.IsEffective = Bool(p["IsEffective"], "IsEffective");
    if (p.contains("fallNums")) r.fallNums = Int(p["fallNums"], "fallNums");
    if (p.contains("InitFallNums")) r.InitFallNums = Int(p["InitFallNums"], "InitFallNums");
    if (p.contains("moveCount")) r.moveCount = Int(p["moveCount"], "moveCount");
    if (p.contains("minNum")) r.minNum = Int(p["minNum"], "minNum");
    if (p.contains("maxNum")) r.maxNum = Int(p["maxNum"], "maxNum");
    if (p.contains("Priority")) r.Priority = Int(p["Priority"], "Priority");
    if (p.contains("ProducerItem"))
    {
        // A list of groups keeps the draw order visible in the source.
        if (!p["ProducerItem"].is_array()) Fail("ProducerItem: a list of {\"group\", \"items\"}");
        for (const auto& g : p["ProducerItem"])
        {
            OnlyKeys(g, {"group", "items"}, "ProducerItem group");
            std::vector<ProducerPresetItemDefintion> items;
            if (!g.contains("items") || !g["items"].is_array()) Fail("ProducerItem group: \"items\" list needed");
            for (const auto& i : g["items"])
            {
                OnlyKeys(i, {"ItemType", "Weight", "Level", "eggExplodeList"}, "producer item");
                ProducerPresetItemDefintion item;
                if (!i.contains("ItemType")) Fail("producer item: \"ItemType\" is needed");
                item.ItemType =
                    static_cast<ProducerItemType>(Lookup(LevelNames::ProducerItemType(), i["ItemType"], "ItemType"));
                if (i.contains("Weight")) item.Weight = Int(i["Weight"], "Weight");
                if (i.contains("Level")) item.Level = Int(i["Level"], "Level");
                if (i.contains("eggExplodeList"))
                {
                    auto custom = std::make_shared<ProduceCustomExtension>();
                    custom->eggExplodeList =
                        NameList<ExploderType>(LevelNames::ExploderType(), i["eggExplodeList"], "eggExplodeList");
                    item.CustomExtension = custom;
                }
                items.push_back(item);
            }
            r.ProducerItem.emplace_back(Int(g.value("group", json(0)), "group"), std::move(items));
        }
    }
    if (p.contains("ItemMinMaxDic"))
    {
        if (!p["ItemMinMaxDic"].is_array()) Fail("ItemMinMaxDic: a list of {\"ItemType\", \"min\", \"max\"}");
        for (const auto& m : p["ItemMinMaxDic"])
        {
            OnlyKeys(m, {"ItemType", "min", "max"}, "ItemMinMaxDic entry");
            const auto type =
                static_cast<ProducerItemType>(Lookup(LevelNames::ProducerItemType(), m["ItemType"], "ItemType"));
            r.ItemMinMaxDic.emplace_back(
                type, std::vector<int32_t>{Int(m.value("min", json(0)), "min"), Int(m.value("max", json(0)), "max")});
        }
    }
    return r;
}
} // namespace

std::optional<CompiledLevel> Compile(const json& s, const std::string& file, std::vector<std::string>& problems)
{
    try
    {
        OnlyKeys(s,
                 {"comment", "LevelId", "HistoryId", "numStep", "numColor", "numPrePropDelayStep", "seed", "difficulty",
                  "colors", "targets", "board", "legend", "tiles", "produce", "OpenBonusColor", "BonusColorNum"},
                 "level");
        CompiledLevel level;
        if (!s.contains("LevelId")) Fail("\"LevelId\" is needed");
        level.LevelId = Int(s["LevelId"], "LevelId");
        if (s.contains("HistoryId"))
        {
            if (!s["HistoryId"].is_string()) Fail("HistoryId: expected a text");
            level.HistoryId = s["HistoryId"].get<std::string>();
        }
        LevelDetailDefinition& d = level.detail;
        if (!s.contains("numStep")) Fail("\"numStep\" is needed");
        d.numStep = Int(s["numStep"], "numStep");
        if (s.contains("numColor")) d.numColor = Int(s["numColor"], "numColor");
        if (s.contains("numPrePropDelayStep"))
            d.numPrePropDelayStep = Int(s["numPrePropDelayStep"], "numPrePropDelayStep");
        if (s.contains("seed")) d.seed = Int(s["seed"], "seed");
        if (s.contains("difficulty")) d.difficulty = Int(s["difficulty"], "difficulty");
        if (s.contains("colors"))
            d.colors = NameList<BoardColorType>(LevelNames::BoardColorType(), s["colors"], "colors");
        if (s.contains("targets"))
        {
            for (const auto& t : s["targets"])
            {
                OnlyKeys(t, {"type", "num"}, "goal");
                d.targets.push_back(LevelTargetDefinition{
                    static_cast<LevelTargetType>(Lookup(LevelNames::LevelTargetType(), t["type"], "goal type")),
                    Int(t.value("num", json(0)), "goal num")});
            }
        }
        if (s.contains("board")) Board(s, d);
        if (s.contains("tiles"))
        {
            for (const auto& g : s["tiles"])
            {
                OnlyKeys(g, {"comment", "cells", "properties"}, "tile group");
                LevelTileDefinition group;
                if (!g.contains("cells") || !g["cells"].is_array()) Fail("tile group: \"cells\" list needed");
                for (const auto& c : g["cells"])
                    group.indexList.push_back(Cell(c, "cells"));
                group.properties = Properties(g.value("properties", json::array()), "tile group");
                d.tiles.push_back(std::move(group));
            }
        }
        if (s.contains("produce"))
            for (const auto& p : s["produce"])
                d.produce.push_back(Preset(p));
        if (s.contains("OpenBonusColor")) d.OpenBonusColor = Bool(s["OpenBonusColor"], "OpenBonusColor");
        if (s.contains("BonusColorNum")) d.BonusColorNum = Int(s["BonusColorNum"], "BonusColorNum");
        return level;
    }
    catch (const std::exception& e)
    {
        problems.push_back(fmt::format("{0}: {1}", file, e.what()));
        return std::nullopt;
    }
}

void CheckAuthoring(const CompiledLevel& level, const std::string& file, std::vector<std::string>& problems)
{
    for (const auto& p : LevelValidator::Check(level.detail))
        problems.push_back(fmt::format("{0}: {1}", file, p));
    for (const auto& t : level.detail.targets)
    {
        const int32_t type = int32_t(t.TargetType);
        // The special-piece goals have no goal icon.
        if (type < 0 || (type >= 6 && type <= 10))
            problems.push_back(fmt::format("{0}: goal type {1} is not used in levels", file, type));
        if (t.num < 1) problems.push_back(fmt::format("{0}: goal {1} asks for nothing", file, type));
    }
    std::set<int32_t> presets;
    for (const auto& p : level.detail.produce)
        if (p.extension) presets.insert(p.extension->PresetIndex);
    std::set<int32_t> listed;
    for (const auto& group : level.detail.tiles)
    {
        if (group.indexList.empty()) problems.push_back(fmt::format("{0}: a tile group lists no cell", file));
        for (auto i : group.indexList)
            if (!listed.insert(i).second)
                problems.push_back(fmt::format("{0}: cell {1} is in two tile groups", file, i));
        for (const auto& property : group.properties)
        {
            const auto* custom = ExtensionAs<TilePropertyExtProducerCustom>(property.extension.get());
            if (!custom) continue;
            std::vector<int32_t> named =
                custom->HasPresetIndexs ? custom->PresetIndexs : std::vector<int32_t>{custom->PresetIndex};
            for (auto id : named)
                if (!presets.count(id))
                    problems.push_back(
                        fmt::format("{0}: custom producer names preset {1}, which the level lacks", file, id));
        }
    }
    if (level.detail.tiles.empty()) problems.push_back(fmt::format("{0}: the level has no cells", file));
}
} // namespace LevelSource
