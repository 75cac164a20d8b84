/*
 * Walks a decoded level and collects a readable message for each value that falls outside its
 * limits. Check tests the level's own counts, then colours, goals, tile groups and producer
 * presets, and gathers the messages in one Checker. Range, Cell, Colour and NotNegative report
 * through Add and do not stop the walk, so later values are still tested after a bad one.
 * Checker::Extension handles the record attached to a tile property, and FirstProblem reduces the
 * result to a single text.
 */
#include "match/session/level/LevelValidator.h"

#include "config/ConstantLevel.h"

#include <fmt/format.h>
#include <set>

namespace Orvik::LevelValidator
{
using namespace Constant;

namespace
{
// Cell indexes start at 0, so the last one is one below the tile count and MaxTile itself is
// refused.
constexpr int32_t MaxCellIndex = Level::MaxTile - 1;

class Checker
{
public:
    std::vector<std::string> problems;

    // Messages after the thirty-second are dropped while the checks go on, so a result of 32 may
    // stand for more. The first message is kept in any case, which is what FirstProblem relies on.
    template <typename... Args> void Add(fmt::format_string<Args...> format, Args&&... args)
    {
        // One bad file can hold thousands of faults; the first few say enough.
        if (problems.size() < 32) problems.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    // Both ends are allowed: with limits 0 and 2, the values 0 and 2 pass and 3 adds a message.
    void Range(const char* what, int32_t v, int32_t lo, int32_t hi)
    {
        if (v < lo || v > hi) Add("{0} is {1}, outside {2}..{3}", what, v, lo, hi);
    }
    void Cell(const char* what, int32_t v) { Range(what, v, 0, MaxCellIndex); }
    // Zero passes here, unlike in the level's own colour list, where Check asks for 1 to 6.
    void Colour(const char* what, BoardColorType c) { Range(what, int32_t(c), 0, 6); }
    void NotNegative(const char* what, int32_t v)
    {
        if (v < 0) Add("{0} is {1}, below 0", what, v);
    }

    void Extension(const TilePropertyDefinition& property, int32_t group);
};

// A property without an extension record is accepted. Otherwise the tile type decides which record
// belongs to it, and the kind is compared before any ExtensionAs, because each case reads the
// record as the type that expected names. On a mismatch one message is added and the fields are
// left unread.
void Checker::Extension(const TilePropertyDefinition& property, int32_t group)
{
    const TilePropertyExtension* ext = property.extension.get();
    if (ext == nullptr) return;
    const TileExtensionType expected = Level::GetTileExtensionType(property.tileType);
    if (ext->Kind() != expected)
    {
        Add("tile group {0}: tile type {1} carries the wrong extension record", group, int32_t(property.tileType));
        return;
    }
    switch (expected)
    {
    case TileExtensionType::TilePropertyExtBase:
        Colour("Base colour", ExtensionAs<TilePropertyExtBase>(ext)->Color);
        break;
    case TileExtensionType::TilePropertyExtBlocker:
        NotNegative("blocker level", ExtensionAs<TilePropertyExtBlocker>(ext)->Level);
        break;
    case TileExtensionType::TilePropertyExtCage:
        NotNegative("cage level", ExtensionAs<TilePropertyExtCage>(ext)->Level);
        break;
    case TileExtensionType::TilePropertyExtProducer:
        Range("producer type", int32_t(ExtensionAs<TilePropertyExtProducer>(ext)->DataType), 0, 2);
        break;
    case TileExtensionType::TilePropertyExtPortal:
        Cell("portal pair index", ExtensionAs<TilePropertyExtPortal>(ext)->PairIndex);
        break;
    case TileExtensionType::TilePropertyExtJam:
    {
        const auto* jam = ExtensionAs<TilePropertyExtJam>(ext);
        for (auto c : jam->Color)
            Colour("jam colour", c);
        for (auto i : jam->tileExist)
            Cell("jam cell", i);
        break;
    }
    case TileExtensionType::TilePropertyExtFishPole:
    {
        const auto* pole = ExtensionAs<TilePropertyExtFishPole>(ext);
        NotNegative("fish pole level", pole->Level);
        Range("fish pole direction", int32_t(pole->Direction), 0, 4);
        break;
    }
    case TileExtensionType::TilePropertyExtFishPoleOther:
    {
        const auto* pole = ExtensionAs<TilePropertyExtFishPoleOther>(ext);
        NotNegative("fish pole level", pole->Level);
        Range("fish pole direction", int32_t(pole->Direction), 0, 4);
        break;
    }
    case TileExtensionType::TilePropertyExtColorBox:
    {
        const auto* box = ExtensionAs<TilePropertyExtColorBox>(ext);
        NotNegative("colour box level", box->Level);
        Colour("colour box colour", box->ColorType);
        break;
    }
    case TileExtensionType::TilePropertyExtCurtain:
    {
        const auto* curtain = ExtensionAs<TilePropertyExtCurtain>(ext);
        NotNegative("curtain level", curtain->Level);
        Colour("curtain colour", curtain->ColorType);
        Range("curtain row", curtain->Row, 0, Level::MaxRow);
        Range("curtain column", curtain->Col, 0, Level::MaxCol);
        Cell("curtain parent index", curtain->ParentIndex);
        break;
    }
    case TileExtensionType::TilePropertyExtShovel:
    {
        const auto* shovel = ExtensionAs<TilePropertyExtShovel>(ext);
        NotNegative("shovel level", shovel->Level);
        Colour("shovel colour", shovel->ColorType);
        Cell("shovel parent index", shovel->ParentIndex);
        break;
    }
    case TileExtensionType::TilePropertyExButterflyLine:
    {
        const auto* line = ExtensionAs<TilePropertyExButterflyLine>(ext);
        Cell("butterfly line start", line->IndexGroup.first);
        Cell("butterfly line end", line->IndexGroup.second);
        Range("butterfly line direction", int32_t(line->Dir), 0, 4);
        break;
    }
    case TileExtensionType::TilePropertyButterFlyLightBox:
    {
        const auto* box = ExtensionAs<TilePropertyButterFlyLightBox>(ext);
        NotNegative("light box level", box->Level);
        Colour("light box colour", box->originColorType);
        for (auto c : box->useColorTypeList)
            Colour("light box colour list", c);
        Cell("light box parent index", box->parentIndex);
        break;
    }
    case TileExtensionType::TilePropertyLuckyEgg:
    {
        const auto* egg = ExtensionAs<TilePropertyLuckyEgg>(ext);
        NotNegative("lucky egg level", egg->Level);
        for (auto e : egg->Inner)
            Range("lucky egg special", int32_t(e), 0, 18);
        // Weights are looked at only when the flag is set, and then there must be one for each
        // special: three specials with two weights add a message. The weights present are still
        // tested one by one.
        if (egg->HasInnerWeight)
        {
            if (egg->InnerWeight.size() != egg->Inner.size())
                Add("lucky egg: {0} weights for {1} specials", egg->InnerWeight.size(), egg->Inner.size());
            for (auto w : egg->InnerWeight)
                NotNegative("lucky egg weight", w);
        }
        break;
    }
    // Nothing inside these records is limited here; only their kind has been compared.
    case TileExtensionType::TilePropertyExtProducerCustom:
    case TileExtensionType::None:
        break;
    }
}
} // namespace

std::vector<std::string> Check(const LevelDetailDefinition& d)
{
    Checker c;
    // Only what would crash, loop or index out of range is refused; the board's own
    // fallbacks take the rest (numColor above 6 is capped, colours missing from the list are
    // drawn from the palette, a repeated colour counts once, BonusColorNum below 1 counts
    // as 5 and above the palette stops at it, no moves leads to the out-of-moves road).
    // A replay adds five moves once when moves run out: from below 0 it could never resume.
    c.NotNegative("numStep", d.numStep);
    // A negative count leaves no colour in play.
    c.NotNegative("numColor", d.numColor);
    // The boosters would never reach the board, though the player has spent them.
    c.NotNegative("numPrePropDelayStep", d.numPrePropDelayStep);
    // AppendLevelAssets picks one of three sets of tile art by this number, so a value of 3 would
    // have none.
    c.Range("difficulty", d.difficulty, 0, 2);

    // Colour values index the piece art and the goal map.
    for (auto colour : d.colors)
        c.Range("colour", int32_t(colour), 1, 6);
    // Either source of colours is enough: an empty list with numColor 4 passes, and so does a
    // filled list with numColor 0. An empty list with numColor -1 has already been reported by the
    // count check above.
    if (d.colors.empty() && d.numColor == 0) c.Add("the level has no colours: no list and numColor 0");

    std::set<int32_t> goals;
    for (const auto& target : d.targets)
    {
        c.Range("goal type", int32_t(target.TargetType), -1, 41);
        // insert gives false in second when the type is already in the set, so a type listed three
        // times adds two messages.
        if (!goals.insert(int32_t(target.TargetType)).second)
            c.Add("goal type {0} is listed twice", int32_t(target.TargetType));
    }

    for (size_t g = 0; g < d.tiles.size(); ++g)
    {
        const auto& group = d.tiles[g];
        for (auto index : group.indexList)
            c.Cell("cell index", index);
        for (const auto& property : group.properties)
        {
            // Type and record are tested apart: an out-of-range type is reported and its record is
            // still looked at.
            c.Range("tile type", int32_t(property.tileType), 0, 72);
            c.Extension(property, static_cast<int32_t>(g));
        }
    }

    // A preset's counts below 0 read as used up or due at once, and a weight below 0 as 0.
    for (const auto& preset : d.produce)
    {
        for (const auto& [key, group] : preset.ProducerItem)
        {
            for (const auto& item : group)
            {
                c.Range("preset item type", int32_t(item.ItemType), 0, 26);
                c.NotNegative("preset item level", item.Level);
                if (item.CustomExtension)
                    for (auto e : item.CustomExtension->eggExplodeList)
                        c.Range("egg special", int32_t(e), 0, 18);
            }
        }
        // An entry needs at least two integers to serve as bounds: one is reported, three pass.
        for (const auto& [key, bounds] : preset.ItemMinMaxDic)
        {
            c.Range("ItemMinMaxDic item type", int32_t(key), 0, 26);
            if (bounds.size() < 2)
                c.Add("ItemMinMaxDic entry {0} holds {1} integers, needs two", int32_t(key), bounds.size());
        }
    }
    // A member of a local object is not moved on return by itself, so std::move saves copying the
    // whole vector.
    return std::move(c.problems);
}

std::string FirstProblem(const LevelDetailDefinition& detail)
{
    // All the checks run even though one message is wanted. The messages hold fixed text, so an
    // empty result means that none was added.
    auto problems = Check(detail);
    return problems.empty() ? std::string() : problems.front();
}
} // namespace Orvik::LevelValidator
