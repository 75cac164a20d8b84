// The compiled cutscene scripts and decoder fixtures as the game reads them.

#include "DramaJson.h"
#include "cutscene/format/ActorActionData.h"
#include "cutscene/format/DialogActionData.h"
#include "cutscene/format/DramaDataCodec.h"
#include "cutscene/format/FurnitureActionData.h"
#include "cutscene/format/OtherActionData.h"
#include "cutscene/runner/CinemaCmdBase.h"
#include "town/map/MapFileCodec.h"
#include "town/map/TownEntity.h"
#include "town/path/PathRoot.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace
{
using namespace Drama;

// Binary mode keeps the bytes as they are on disk, which the byte for byte comparisons below
// depend on. A file that won't open fails the test but still returns an empty string, so the
// caller carries on and its decode or row count reports next.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Fixture(const std::string& name)
{
    return ReadFile(std::string(ORVIK_TEST_CONTENT_DIR) + "/DramaFixtures/" + name + ".bytes");
}

// Story rows: ResID with its Die and Born pieces, from the shipped table.
struct StoryRow
{
    std::string resId;
    std::set<int> die, born;
};

// Splits a cell at its bars into a set, so order and repeats are lost: "3|7|3" gives {3, 7}. An
// empty cell gives an empty set, and a part that doesn't start with a number makes stoi throw.
std::set<int> Ids(const std::string& text)
{
    std::set<int> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, '|'))
        if (!part.empty()) out.insert(std::stoi(part));
    return out;
}

// A shipped table's rows, each cell after the leading empty one.
std::vector<std::vector<std::string>> TableRows(const std::string& name)
{
    std::vector<std::vector<std::string>> rows;
    std::stringstream in(ReadFile(std::string(ORVIK_TEST_SOURCE_CONTENT_DIR) + "/tables/" + name + ".txt"));
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        // Dropping the first character removes the tab before the first column, so cell 0 is the
        // first real column. Splitting yields no cell after a final tab, so a row with empty last
        // columns comes out shorter and callers check the size before indexing.
        std::stringstream cellsIn(line.substr(1));
        std::string cell;
        while (std::getline(cellsIn, cell, '\t'))
            cells.push_back(cell);
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::vector<StoryRow> StoryRows()
{
    std::vector<StoryRow> rows;
    std::stringstream in(ReadFile(std::string(ORVIK_TEST_SOURCE_CONTENT_DIR) + "/tables/Story.txt"));
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        // The leading tab is kept here, unlike in TableRows, so each column sits one place higher:
        // ResID is cell 2 here and cell 1 there.
        std::stringstream cellsIn(line);
        std::string cell;
        while (std::getline(cellsIn, cell, '\t'))
            cells.push_back(cell);
        // A row whose last columns are empty splits into fewer cells. With the sizes made equal, a
        // story without Die or Born pieces reads empty text, and Ids turns that into an empty set.
        cells.resize(5);
        rows.push_back({cells[2], Ids(cells[3]), Ids(cells[4])});
    }
    return rows;
}

// Gives the furniture piece an action works on, or -1 for a kind not listed here. Each record type
// has its own FurnitureId, so the drama type picks the cast. The cast is unchecked: it relies on
// the decoder having built the record that belongs to that type, and the extension must not be
// null. A new furniture action needs a case here, or the story test won't count its piece as
// touched.
int FurnitureOf(const ExportBehaviorDataData& a)
{
    const BehaviorDataBase& d = *a.extension;
    switch (a.dramaType)
    {
    case eDramaType::FurnitureSpineEvent:
        return static_cast<const FurnitureSpineEventData&>(d).FurnitureId;
    case eDramaType::FurnitureSpineChangeAction:
        return static_cast<const FurnitureSpineChangeActionData&>(d).FurnitureId;
    case eDramaType::FurnitureSpineAction:
        return static_cast<const FurnitureSpineActionData&>(d).FurnitureId;
    case eDramaType::FurnitureFade:
        return static_cast<const FurnitureFadeActionData&>(d).FurnitureId;
    case eDramaType::FurnitureCommonAnimation:
        return static_cast<const FurnitureCommonAnimationActionData&>(d).FurnitureId;
    case eDramaType::FurnitureCommonAnimation2:
        return static_cast<const FurnitureCommonAnimation2ActionData&>(d).FurnitureId;
    case eDramaType::FurniturePngChangeAction:
        return static_cast<const FurniturePngChangeActionData&>(d).FurnitureId;
    case eDramaType::FurnitureCommonBornAnimation:
        return static_cast<const FurnitureCommonBornData&>(d).FurnitureId;
    default:
        return -1;
    }
}

TEST(ShippedDramaTest, EveryStoryScriptDecodesAndPlaysItsPieces)
{
    const auto rows = StoryRows();
    // Also keeps the loop from passing on an empty table; adding or removing a story means
    // changing this number.
    ASSERT_EQ(rows.size(), 30u);
    std::set<int32_t> everyType;
    for (const StoryRow& row : rows)
    {
        SCOPED_TRACE(row.resId);
        auto decoded = DramaDataCodec::Decode(
            ReadFile(std::string(ORVIK_TEST_CONTENT_DIR) + "/Assets/GameMain/DramaData/" + row.resId + ".bytes"));
        ASSERT_TRUE(decoded) << decoded.error;
        const ExportDramaData& d = *decoded.value;
        EXPECT_EQ(d.dramaDataName, row.resId);
        ASSERT_TRUE(d.dramaDataActions && d.rolesData);
        std::set<std::string> uids;
        // The insert reports false for a uid already in the set, so two roles sharing one fail
        // here. Uids have to be unique because actions name their actor by uid.
        for (const auto& role : *d.rolesData)
            EXPECT_TRUE(uids.insert(role->strRoleUid).second);
        std::set<int> touched;
        std::set<int32_t> types;
        bool marker = false;
        float lastEnd = 0.0f;
        for (const auto& action : *d.dramaDataActions)
        {
            ASSERT_TRUE(action && action->extension);
            types.insert(static_cast<int32_t>(action->dramaType));
            // Actions overlap, so the one that fires last need not end last: one from 2 lasting 5
            // ends at 7, after one from 4 lasting 1. The largest end is what the script's total
            // duration has to cover.
            lastEnd = std::max(lastEnd, action->extension->FireTime + action->extension->Duration);
            // A Jump at time 0 doesn't count; the story needs at least one later on.
            marker |= action->dramaType == eDramaType::Jump && action->extension->FireTime > 0.0f;
            if (int id = FurnitureOf(*action); id >= 0) touched.insert(id);
        }
        EXPECT_TRUE(marker);
        EXPECT_GE(d.dramaDataTotalDuration, lastEnd);
        for (int32_t banned : {9, 10, 21})
            EXPECT_FALSE(types.count(banned)) << banned;
        // A story zooms by a share of the room's width (31), so its room stays whole on any
        // screen; a set camera size (2) is left to the stories that want one.
        for (int32_t needed : {1, 31, 15, 16, 33, 17, 18, 19, 30, 23, 3, 24, 35})
            EXPECT_TRUE(types.count(needed)) << needed;
        everyType.insert(types.begin(), types.end());
        std::set<int> pieces = row.die;
        pieces.insert(row.born.begin(), row.born.end());
        // Equality works both ways: a piece in the table that no action touches fails, and so does
        // an action on a piece the table doesn't list for this story.
        EXPECT_EQ(touched, pieces);
    }
    // Checked over all stories together, since a single story is free to leave the set camera size
    // out.
    EXPECT_TRUE(everyType.count(static_cast<int32_t>(eDramaType::CameraScale)));
}

// The runner sorts what it plays, but an author reads a script top down and the lookups that
// take the first action of a kind walk it in file order: a script lists its actions as they fire.
TEST(ShippedDramaTest, EveryStoryScriptListsItsActionsInTheOrderTheyFire)
{
    for (const StoryRow& row : StoryRows())
    {
        SCOPED_TRACE(row.resId);
        auto decoded = DramaDataCodec::Decode(
            ReadFile(std::string(ORVIK_TEST_CONTENT_DIR) + "/Assets/GameMain/DramaData/" + row.resId + ".bytes"));
        ASSERT_TRUE(decoded && decoded.value->dramaDataActions) << decoded.error;
        float last = 0.0f;
        size_t index = 0;
        for (const auto& action : *decoded.value->dramaDataActions)
        {
            ASSERT_TRUE(action && action->extension);
            EXPECT_GE(action->extension->FireTime, last) << "action " << index << " fires before the one above it";
            // Keeping the largest time so far stops one early action from lowering the bar. With
            // times 1, 5, 2, 3 both the 2 and the 3 are reported. Equal times pass, as actions may
            // fire together.
            last = std::max(last, action->extension->FireTime);
            ++index;
        }
    }
}

TEST(ShippedDramaTest, StoryExtrasAreWhereTheyBelong)
{
    struct Case
    {
        const char* resId;
        std::vector<int32_t> types;
    };
    const Case cases[] = {{.resId = "Story_101", .types = {22, 28, 29}},
                          {.resId = "Story_104", .types = {38}},
                          {.resId = "Story_105", .types = {32}},
                          {.resId = "Story_203", .types = {32}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.resId);
        auto d = DramaDataCodec::Decode(
            ReadFile(std::string(ORVIK_TEST_CONTENT_DIR) + "/Assets/GameMain/DramaData/" + c.resId + ".bytes"));
        ASSERT_TRUE(d);
        std::set<int32_t> types;
        for (const auto& action : *d.value->dramaDataActions)
            types.insert(static_cast<int32_t>(action->dramaType));
        // Tests that the listed types are present, not that other stories lack them.
        for (int32_t t : c.types)
            EXPECT_TRUE(types.count(t)) << t;
    }
    // This lookup takes the raw file bytes instead of a decoded script, so it is tried on its own
    // against the story that is known to hold such a change.
    auto png = DramaDataCodec::FindFurniturePngChange(
        ReadFile(std::string(ORVIK_TEST_CONTENT_DIR) + "/Assets/GameMain/DramaData/Story_104.bytes"));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->FurnitureId, 21);
    EXPECT_EQ(png->FurniturePngType, 1);
}

// A room a task opens lights up in that task's story, so the player sees it open.
TEST(ShippedDramaTest, EveryRoomATaskOpensLightsUpInThatTasksStory)
{
    // Two steps lead from a task to its script: the task row names a story id, and the story row
    // turns that id into the resource name of the file.
    std::map<std::string, std::string> storyOfTask, resOfStory;
    for (const auto& cells : TableRows("Task"))
        if (cells.size() > 10) storyOfTask[cells[0]] = cells[10];
    for (const auto& cells : TableRows("Story"))
        if (cells.size() > 1) resOfStory[cells[0]] = cells[1];
    int opened = 0;
    for (const auto& cells : TableRows("Roomunlock"))
    {
        ASSERT_GE(cells.size(), 3u);
        std::string open = cells[1];
        // The flag is compared in lower case, so "TRUE" and "True" count as well. The lambda takes
        // unsigned char because tolower is undefined for negative char values.
        std::transform(open.begin(), open.end(), open.begin(), [](unsigned char c) { return std::tolower(c); });
        // A room that starts open has no task to open it, so it needs no story.
        if (open == "true") continue;
        SCOPED_TRACE("room " + cells[0] + ", task " + cells[2]);
        // Both links are checked first, because operator[] on a missing key would quietly insert
        // an empty string and the failure would then point at a nameless file.
        ASSERT_TRUE(storyOfTask.count(cells[2]) && resOfStory.count(storyOfTask[cells[2]]));
        const std::string resId = resOfStory[storyOfTask[cells[2]]];
        auto d = DramaDataCodec::Decode(
            ReadFile(std::string(ORVIK_TEST_CONTENT_DIR) + "/Assets/GameMain/DramaData/" + resId + ".bytes"));
        ASSERT_TRUE(d) << resId;
        bool lit = false;
        for (const auto& action : *d.value->dramaDataActions)
            if (action->dramaType == eDramaType::RoomUnlock)
            {
                const auto& unlock = static_cast<const RoomUnlockEventData&>(*action->extension);
                // One matching action is enough. It must name this very room and have an animation
                // time above zero, so an unlock with no visible lighting doesn't count.
                lit |= unlock.UnlockType == std::stoi(cells[0]) && unlock.AnimationTime > 0.0f;
            }
        EXPECT_TRUE(lit) << resId;
        ++opened;
    }
    EXPECT_EQ(opened, 4); // the garden, the kitchen, the attic and the library
}

TEST(ShippedDramaTest, CoverageScriptHoldsEveryUsableType)
{
    auto d =
        DramaDataCodec::Decode(ReadFile(std::string(ORVIK_TEST_CONTENT_DIR) + "/DramaDataDev/DramaCoverage.bytes"));
    ASSERT_TRUE(d) << d.error;
    std::set<int32_t> types;
    // An action that decoded without its data doesn't count, so a type has to be present with a
    // readable record.
    for (const auto& action : *d.value->dramaDataActions)
        if (action->extension) types.insert(static_cast<int32_t>(action->dramaType));
    // Runs through all the numbers from 1 to 39, so it fails for a missing type and equally if 9
    // or 10 turns up with data. Type 21 is expected here although the shipped stories may not use
    // it.
    for (int32_t t = 1; t <= 39; ++t)
        EXPECT_EQ(types.count(t) == 1, !(t == 9 || t == 10)) << t;
}

TEST(ShippedDramaTest, FixturesReadAsTheLayoutSays)
{
    // A nil where a vector belongs fails the whole decode, unlike the unknown types and nil data
    // further down, which cost just the one action its record.
    auto nilVector = DramaDataCodec::Decode(Fixture("NilVector"));
    EXPECT_FALSE(nilVector);
    EXPECT_EQ(nilVector.error, "typecode is null, struct not supported");

    // The decoder accepts a fade that carries the element after its furniture id, though DramaJson
    // refuses to author one.
    auto fade = DramaDataCodec::Decode(Fixture("FadeFiveElements"));
    ASSERT_TRUE(fade) << fade.error;
    EXPECT_EQ(static_cast<const FurnitureFadeActionData&>(*(*fade.value->dramaDataActions)[0]->extension).FurnitureType,
              1);

    for (const char* name : {"UnknownTypes", "ShowNilData"})
    {
        SCOPED_TRACE(name);
        auto d = DramaDataCodec::Decode(Fixture(name));
        ASSERT_TRUE(d) << d.error;
        const auto& actions = *d.value->dramaDataActions;
        // Writing the bound as i + 1 leaves out the last action, which is the readable one checked
        // after the loop.
        for (size_t i = 0; i + 1 < actions.size(); ++i)
            EXPECT_FALSE(actions[i]->extension);
        ASSERT_TRUE(actions.back()->extension); // the action after them still reads
        EXPECT_EQ(actions.back()->dramaType, eDramaType::ActorShow);
    }

    auto hex = DramaDataCodec::DecodeAction(Fixture("HexExample"));
    ASSERT_TRUE(hex && *hex.value);
    // Decoding and encoding again must give back the same bytes, which pins the encoder's layout
    // as well as the decoder's.
    EXPECT_EQ(DramaDataCodec::EncodeAction(hex.value->get()), Fixture("HexExample"));

    auto two = DramaDataCodec::Decode(Fixture("TwoDialogues"));
    ASSERT_TRUE(two) << two.error;
    std::vector<float> dialogues;
    for (const auto& action : *two.value->dramaDataActions)
        if (action->dramaType == eDramaType::NpcDialog) dialogues.push_back(action->extension->FireTime);
    ASSERT_EQ(dialogues.size(), 2u);
    EXPECT_FLOAT_EQ(dialogues[1] - dialogues[0], 0.5f);
}

// Every name a script hands to the rest of the game exists there: animations in the town's
// animation table, roles in the Role table, texts in the dictionary sources.
TEST(ShippedDramaTest, ScriptsNameOnlyWhatTheGameHas)
{
    const std::string source = ORVIK_TEST_SOURCE_CONTENT_DIR;
    const nlohmann::json animationInfo =
        nlohmann::json::parse(ReadFile(source + "/Assets/GameMain/Map/Config/AnimationInfo.json"))["AnimationInfoMap"];
    std::set<int> roles;
    std::set<std::string> keys;
    {
        std::stringstream in(ReadFile(source + "/tables/Role.txt"));
        std::string line;
        // The id is the text after the first tab, and stoi stops at the next one: a row starting
        // with a tab, 12, a tab and a name gives 12.
        while (std::getline(in, line))
            if (!line.empty() && line[0] != '#') roles.insert(std::stoi(line.substr(line.find('\t') + 1)));
        std::stringstream dict(ReadFile(source + "/i18n/keys.tsv"));
        // Here the key is the first column with no tab before it, so the text up to the first tab
        // is taken.
        while (std::getline(dict, line))
            if (!line.empty() && line[0] != '#') keys.insert(line.substr(0, line.find('\t')));
    }
    std::vector<std::string> files;
    for (const StoryRow& row : StoryRows())
        files.push_back(std::string(ORVIK_TEST_CONTENT_DIR) + "/Assets/GameMain/DramaData/" + row.resId + ".bytes");
    // The coverage script is held to the same rule, which brings in types that the stories don't
    // use.
    files.push_back(std::string(ORVIK_TEST_CONTENT_DIR) + "/DramaDataDev/DramaCoverage.bytes");
    for (const std::string& file : files)
    {
        SCOPED_TRACE(file);
        auto d = DramaDataCodec::Decode(ReadFile(file));
        ASSERT_TRUE(d);
        // The lambda calls itself for nested values, so it needs a named std::function that it can
        // capture by reference; auto could not refer to itself here.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j)
        {
            if (j.is_array())
                for (const auto& e : j)
                    walk(e);
            if (!j.is_object()) return;
            for (const auto& [key, value] : j.items())
            {
                // A plain "name" key counts as an animation at any depth, because the steps of an
                // AnimationData list use it. A new field called "name" that holds something else
                // would fail here. Empty names mean no animation and are passed over.
                if ((key == "AnimationName" || key == "NextAnimationName" || key == "name") && value.is_string() &&
                    !value.get<std::string>().empty())
                    EXPECT_TRUE(animationInfo.contains(value.get<std::string>())) << value;
                if (key == "AnimationList" && value.is_array())
                    for (const auto& name : value)
                        EXPECT_TRUE(animationInfo.contains(name.get<std::string>())) << name;
                if ((key == "ActorConfigId" || key == "nRoleConfigId") && value.is_number())
                    EXPECT_TRUE(roles.count(value.get<int>())) << value;
                if ((key == "DialogDes" || key == "RoleName" || key == "DialogLangId" || key == "strTipText") &&
                    value.is_string() && !value.get<std::string>().empty())
                    EXPECT_TRUE(keys.count(value.get<std::string>())) << value;
                // Goes down into the value whatever its key was, so names inside nested lists and
                // records are reached; plain values return at once.
                walk(value);
            }
        };
        walk(DramaJson::ToJson(*d.value));
    }
}

TEST(DramaJsonTest, AuthoringRefusesWhatShippedFilesMustNotHold)
{
    struct Case
    {
        const char* name;
        const char* json;
        const char* error; // a piece of the refusal
    };
    const Case cases[] = {
        {.name = "nil vector",
         .json = R"({"dramaDataActions":[{"type":15,"ActorPosV3":null}]})",
         .error = "cannot be null"},
        {.name = "fade past its furniture id",
         .json = R"({"dramaDataActions":[{"type":34,"FurnitureId":3,"FurnitureType":1}]})",
         .error = "at most 3 elements"},
        {.name = "unknown field",
         .json = R"({"dramaDataActions":[{"type":16,"ActorUid":"x"}]})",
         .error = "unknown key 'ActorUid'"},
        {.name = "data for a type without a record",
         .json = R"({"dramaDataActions":[{"type":9,"FireTime":1}]})",
         .error = "carries no data"},
        {.name = "integer past 32 bits",
         .json = R"({"dramaDataActions":[{"type":16,"ActorConfigId":5000000000}]})",
         .error = "32 bits"},
        {.name = "unknown top key", .json = R"({"dramaName":"x"})", .error = "unknown key"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(DramaJson::FromJson(nlohmann::json::parse(c.json), error));
        // Looks for a piece of the message, so the wording around it can change without breaking
        // the case.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(DramaJsonTest, DumpAndCompileAgree)
{
    const std::string bytes = ReadFile(std::string(ORVIK_TEST_CONTENT_DIR) + "/DramaDataDev/DramaCoverage.bytes");
    auto d = DramaDataCodec::Decode(bytes);
    ASSERT_TRUE(d);
    nlohmann::json dumped = DramaJson::ToJson(*d.value);
    for (auto& action : dumped["dramaDataActions"])
        if (action["type"] == 34) action.erase("FurnitureType"); // authored fades stop at the id
    std::string error;
    auto again = DramaJson::FromJson(dumped, error);
    ASSERT_TRUE(again) << error;
    // Comparing bytes instead of fields also catches a change in element order, number encoding or
    // a field the dump leaves out.
    EXPECT_EQ(DramaDataCodec::Encode(*again, true), bytes);
}

// A story's walk ends on a free cell of the town that the walker can reach from where it stands.
TEST(ShippedDramaTest, EveryWalkEndsOnAReachableFreeCell)
{
    using namespace Orvik::Town;
    auto grid = MapFileCodec::DecodeMapGridInfo(
        ReadFile(std::string(ORVIK_TEST_CONTENT_DIR) + "/Assets/GameMain/Map/Config/MapGrid.bytes"));
    ASSERT_TRUE(grid) << grid.error;
    auto info = MapFileCodec::DecodeMapInfo(
        ReadFile(std::string(ORVIK_TEST_CONTENT_DIR) + "/Assets/GameMain/Map/Config/MapInfo.bytes"));
    ASSERT_TRUE(info) << info.error;
    const MapTileData& tiles = info.value->TileData;
    PathRoot& root = PathRoot::Instance();
    // The bounds take the lowest cell and a size, not two corners, so the map's width and height
    // go in as the second pair.
    ASSERT_TRUE(
        root.Initial(Platform::BoundsInt{{tiles.TileMapMinX, tiles.TileMapMinY},
                                         {static_cast<int32_t>(tiles.Width()), static_cast<int32_t>(tiles.Height())}},
                     TownTileLayout::Origin, TownTileLayout::CellSize, Platform::GridLayout::Isometric, *grid.value));
    for (const StoryRow& row : StoryRows())
    {
        SCOPED_TRACE(row.resId);
        auto decoded = DramaDataCodec::Decode(
            ReadFile(std::string(ORVIK_TEST_CONTENT_DIR) + "/Assets/GameMain/DramaData/" + row.resId + ".bytes"));
        ASSERT_TRUE(decoded) << decoded.error;
        // Tracks where each actor stands as the script goes on: first its default position, then
        // where a create action puts it, then the end of its last walk. This needs the actions in
        // firing order, which the order test above checks.
        std::map<std::string, Platform::Vector3> at;
        for (const auto& role : *decoded.value->rolesData)
            at[role->strRoleUid] = role->roleDefaultPos;
        for (const auto& action : *decoded.value->dramaDataActions)
        {
            if (action->dramaType == eDramaType::ActorCreate)
            {
                const auto& create = static_cast<const ActorCreateEventData&>(*action->extension);
                at[create.ActorUId] = create.ActorPosV3;
            }
            if (action->dramaType != eDramaType::ActorMove) continue;
            const auto& move = static_cast<const ActorMoveActionData&>(*action->extension);
            // A walk by an actor that is neither in the roles nor created earlier has no known
            // start and ends the test here.
            ASSERT_TRUE(at.count(move.ActorUId)) << move.ActorUId;
            const PathNode* start = root.GetNode(at[move.ActorUId]);
            ASSERT_NE(start, nullptr) << move.ActorUId;
            EXPECT_FALSE(start->bObstacle) << move.ActorUId << " starts on cell " << start->nX << "," << start->nY;
            // A walk's target has just x and y, so z is filled with 0 to look up the cell and the
            // path.
            const Platform::Vector3 to{move.ActorPosV2.x, move.ActorPosV2.y, 0.0f};
            const PathNode* end = root.GetNode(to);
            ASSERT_NE(end, nullptr) << move.ActorUId;
            EXPECT_FALSE(end->bObstacle) << move.ActorUId << " ends on cell " << end->nX << "," << end->nY;
            // A free end cell isn't enough, since it may be closed in by obstacles; the path
            // search has to find a way there from the actor's current place.
            EXPECT_TRUE(root.FindWay(at[move.ActorUId], to).has_value()) << move.ActorUId;
            // The next walk starts here: an actor sent from A to B and then to C is checked from B
            // to C, not from A.
            at[move.ActorUId] = to;
        }
    }
    // The path root is a shared instance, so its grid is cleared for tests that run later in the
    // same process.
    root.Clear();
}

} // namespace
