// Every animation the stories and the town play on a character is one of its own skeleton's
// animations, never one its skeleton's fallback stands in for (a figure that stands idle when
// it should wave).

#include "DramaJson.h"
#include "cutscene/format/DramaDataCodec.h"
#include "frame/asset/AssetUtility.h"
#include "town/npc/ActionControl.h"
#include "town/npc/Actions.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// named: the folder's tests are built as one source
namespace ActorNames
{
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::string Source = ORVIK_TEST_SOURCE_CONTENT_DIR;

// A shipped table's rows by their Id, each cell after the leading empty one named by the header.
std::map<std::string, std::map<std::string, std::string>> Table(const std::string& name)
{
    std::map<std::string, std::map<std::string, std::string>> rows;
    std::stringstream in(ReadFile(Source + "/tables/" + name + ".txt"));
    std::vector<std::string> header;
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::stringstream cellsIn(line.substr(1));
        std::string cell;
        while (std::getline(cellsIn, cell, '\t'))
            cells.push_back(cell);
        if (line[0] == '#')
        {
            header.assign(cells.begin() + std::min<size_t>(1, cells.size()), cells.end()); // "#" then the names
            continue;
        }
        std::map<std::string, std::string> row;
        for (size_t i = 0; i < cells.size() && i < header.size(); ++i)
            row[header[i]] = cells[i];
        rows[row["Id"]] = std::move(row);
    }
    EXPECT_FALSE(rows.empty()) << name;
    return rows;
}

std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, '|'))
        if (!part.empty()) out.push_back(part);
    return out;
}

// The animations each template's skeleton source names itself (its "map" left out).
std::map<std::string, std::set<std::string>> OwnAnimations()
{
    std::map<std::string, std::set<std::string>> of;
    for (const auto& file : std::filesystem::directory_iterator(Source + "/motion/skeletons"))
    {
        if (file.path().extension() != ".json") continue;
        const nlohmann::json skeleton = nlohmann::json::parse(ReadFile(file.path().string()));
        std::set<std::string> names;
        // held here: items() refers to the value it walks
        const nlohmann::json animations = skeleton.value("animations", nlohmann::json::object());
        for (const auto& [name, motion] : animations.items())
            names.insert(name);
        for (const auto& figure : skeleton.value("templates", nlohmann::json::array()))
            of[figure.get<std::string>()] = names;
    }
    return of;
}

// The animations of the skeleton a role's figure plays; none when no source names its template.
const std::set<std::string>* AnimationsOfRole(const std::string& roleId)
{
    static const auto roles = Table("Role");
    static const auto own = OwnAnimations();
    const auto role = roles.find(roleId);
    if (role == roles.end()) return nullptr;
    const auto skeleton = own.find(Orvik::AssetUtility::GetNpcPrefab(role->second.at("ResName")));
    return skeleton != own.end() ? &skeleton->second : nullptr;
}

void ExpectOwn(const std::string& roleId, const std::string& animation)
{
    const std::set<std::string>* names = AnimationsOfRole(roleId);
    ASSERT_NE(names, nullptr) << "role " << roleId << " has no skeleton of its own";
    EXPECT_TRUE(names->count(animation)) << "role " << roleId << " plays " << animation
                                         << ", which its skeleton has not";
}
} // namespace ActorNames

using namespace ActorNames;

TEST(ActorAnimationNamesTest, EveryStoryPlaysOnEachActorOnlyItsSkeletonsOwnAnimations)
{
    std::vector<std::string> files;
    for (const auto& [id, story] : Table("Story"))
        files.push_back(std::string(ORVIK_TEST_CONTENT_DIR) + "/Assets/GameMain/DramaData/" + story.at("ResID") +
                        ".bytes");
    int played = 0;
    for (const std::string& file : files)
    {
        SCOPED_TRACE(file);
        auto d = Drama::DramaDataCodec::Decode(ReadFile(file));
        ASSERT_TRUE(d) << d.error;
        const nlohmann::json story = Drama::DramaJson::ToJson(*d.value);
        for (const nlohmann::json& action : story["dramaDataActions"])
        {
            if (!action.contains("ActorConfigId")) continue;
            const std::string role = std::to_string(action["ActorConfigId"].get<int>());
            std::vector<std::string> names;
            for (const char* key : {"AnimationName", "NextAnimationName"})
                if (action.contains(key) && action[key].is_string()) names.push_back(action[key]);
            if (action.contains("AnimationList") && action["AnimationList"].is_array())
                for (const auto& name : action["AnimationList"])
                    names.push_back(name);
            if (action.contains("AnimationData") && action["AnimationData"].is_array())
                for (const auto& step : action["AnimationData"])
                    names.push_back(step.value("name", ""));
            for (const std::string& name : names)
            {
                if (name.empty()) continue;
                ExpectOwn(role, name);
                ++played;
            }
        }
    }
    EXPECT_GT(played, 100);
}

TEST(ActorAnimationNamesTest, TheTownPlaysOnEachTownspersonOnlyItsSkeletonsOwnAnimations)
{
    const auto actions = Table("Roleaction");
    int played = 0;
    for (const auto& [id, role] : Table("Role"))
    {
        SCOPED_TRACE("role " + id);
        // every townsperson walks between its points and stands when it has arrived
        for (const char* name : {Orvik::ActionControl::strWalkAnimationName, Orvik::ActionControl::strIdleAnimationName,
                                 Orvik::ActionAnimationCmd::Animation_Idle})
            ExpectOwn(id, name);
        for (const std::string& action : Split(role.at("ActionArray")))
        {
            ASSERT_TRUE(actions.count(action)) << "action " << action;
            for (const std::string& name : Split(actions.at(action).at("ActionParam1")))
            {
                ExpectOwn(id, name);
                ++played;
            }
        }
    }
    EXPECT_GT(played, 10);
    // a prop is held in the animation it is worn for
    for (const auto& [id, row] : Table("Rolereloading"))
        ExpectOwn(row.at("RoleId"), row.at("AnimationName"));
    // the animators' parameter for each state the town sets
    const nlohmann::json states =
        nlohmann::json::parse(ReadFile(Source + "/Assets/GameMain/Map/Config/AnimationInfo.json"))["AnimationInfoMap"];
    for (const auto& [id, role] : Table("Role"))
        for (const auto& [name, value] : states.items())
            ExpectOwn(id, name);
}
