/*
 * Checks guide data against the panel layouts, the task table and the text dictionary. ReadLayouts
 * and ReadTableIds gather the known names and ids first; the Check functions then compare the
 * guides with them and append what they find to a shared errors list without stopping. The raw
 * text of a guide file travels beside its decoded data, because GuideLine needs it to turn a guide
 * id into a line number. CheckGuideData and CheckTextKeys look at one file at a time, while
 * CheckStartable takes the files together to find guides that compete for the same moment.
 */
#include "GuideCheck.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace GuideCheck
{
namespace
{
// Adds a node and its children to the known names and paths. A root "Main" with the child "Box"
// and its child "Ok" gives the paths "Main", "Main/Box" and "Main/Box/Ok", and the three bare
// names.
void Walk(const nlohmann::json& node, const std::string& parent, Layouts& out)
{
    // A node without a text name has no path, so it and the nodes below it are left out.
    if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) return;
    const std::string name = node["name"].get<std::string>();
    const std::string path = parent.empty() ? name : parent + "/" + name;
    out.nodeNames.insert(name);
    out.nodePaths.insert(path);
    if (node.contains("children") && node["children"].is_array())
        for (const auto& child : node["children"])
            Walk(child, path, out);
}

// A text without a slash is matched as a bare node name anywhere in the layouts; one with a slash
// is matched as a path or the end of one. The character before the match must be a slash:
// "Panel/Button" fits "Main/Panel/Button" but not "Main/MyPanel/Button".
bool IsNode(const Layouts& layouts, const std::string& text)
{
    if (text.find('/') == std::string::npos) return layouts.nodeNames.count(text) > 0;
    // A path may start below a layout's root (a runtime parent above it is allowed).
    for (const std::string& path : layouts.nodePaths)
        if (path == text ||
            (path.size() > text.size() && path.compare(path.size() - text.size(), text.size(), text) == 0 &&
             path[path.size() - text.size() - 1] == '/'))
            return true;
    return false;
}

// The panel name only has to occur within the text, so an argument with a path or prefix around
// the name counts too.
bool NamesPanel(const Layouts& layouts, const std::string& text)
{
    for (const std::string& panel : layouts.panels)
        if (text.find(panel) != std::string::npos) return true;
    return false;
}

// Cells count from 0: columns 0 to 8 and rows 0 to 10.
bool OnBoard(int col, int row)
{
    return col >= 0 && col < 9 && row >= 0 && row < 11;
}
} // namespace

// Reads the layout files below the folder, subfolders included. A broken file costs one message
// and the rest is still read.
Layouts ReadLayouts(const std::string& folder, std::vector<std::string>& errors)
{
    Layouts out;
    std::error_code ec;
    // The error code forms are used so that a missing or unreadable folder ends the loop instead
    // of throwing. What was read until then is kept, and the error is reported after the loop.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    {
        if (it->path().extension() != ".prefab") continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
        if (j.is_discarded() || !j.is_object())
        {
            errors.push_back(it->path().string() + ": not a layout");
            continue;
        }
        // Only layouts of the kind "panel" give a panel name; the nodes of other kinds are still
        // collected below, as guides may point at them.
        if (j.value("kind", std::string()) == "panel" && j.contains("name") && j["name"].is_string())
            out.panels.insert(j["name"].get<std::string>());
        if (j.contains("root")) Walk(j["root"], "", out);
    }
    if (ec) errors.push_back(folder + ": " + ec.message());
    return out;
}

// Checks the guides of one file: their triggers, then step by step the objects, finish rule, board
// cells and event.
void CheckGuideData(const std::string& file, const std::string& text, const Orvik::GuideData& data,
                    const Layouts& layouts, std::vector<std::string>& errors)
{
    // The set lives for one call, so an id counts as used twice only within the same file.
    std::set<int> ids;
    for (const Orvik::GuideListItemData& guide : data.GuideDataItems)
    {
        const std::string where = file + ":" + std::to_string(GuideLine(text, guide.GuideItemIdx)) + ": guide " +
                                  std::to_string(guide.GuideItemIdx);
        if (!ids.insert(guide.GuideItemIdx).second) errors.push_back(where + ": the id is used twice");
        for (const Orvik::GuideTriggerData& t : guide.guideTriggerData)
        {
            // Type 1 records are events that start a guide; the others are conditions. The two
            // number their ConditionType separately, so 3 means something else in each branch.
            if (t.TriggerType == 1)
            {
                if (t.ConditionType < 1 || t.ConditionType > 9)
                    errors.push_back(where + ": trigger event id " + std::to_string(t.ConditionType) +
                                     " is not 1 to 9");
                // Events 1 and 4 carry a panel name as their first argument. The empty test must
                // stay in front of Args[0].
                if ((t.ConditionType == 1 || t.ConditionType == 4) &&
                    (t.Args.empty() || !NamesPanel(layouts, t.Args[0])))
                    errors.push_back(where + ": a panel trigger names no known panel");
            }
            else
            {
                if (t.ConditionType < 1 || t.ConditionType > 5)
                    errors.push_back(where + ": condition kind " + std::to_string(t.ConditionType) + " is not 1 to 5");
                if (t.ConditionType == 3 && (t.Args.empty() || !NamesPanel(layouts, t.Args[0])))
                    errors.push_back(where + ": a panel condition names no known panel");
            }
        }
        for (const Orvik::GuideDataItem& step : guide.GuideListDataItems)
        {
            const std::string at = where + " step " + std::to_string(step.GuideIndex);
            // Takes an optional so that the optional fields and the plain strings of the lists go
            // through the same check; a field without text passes. Inside, text is the parameter
            // and hides the file's text.
            auto node = [&](const std::optional<std::string>& text, const char* what)
            {
                if (Orvik::HasText(text) && !IsNode(layouts, *text))
                    errors.push_back(at + ": " + what + " \"" + *text + "\" is in no layout");
            };
            for (const std::string& o : step.GuideMask.TopObject)
                node(o, "TopObject");
            node(step.GuideSpine.GuideRoot, "GuideRoot");
            for (const Orvik::SpineGuideData& s : step.GuideSpineList)
            {
                node(s.GuideRoot, "GuideRoot");
                if (!Orvik::HasText(s.SpineAnimName)) errors.push_back(at + ": a pointer of the list has no animation");
            }
            node(step.GuideText.GuideRoot, "GuideRoot");
            for (const std::string& o : step.GuideTexture.TextureObjList)
                node(o, "TextureObjList");
            // Names and anchors are two parallel lists matched by position, so lists of different
            // length leave a picture or an anchor without its partner.
            if (step.GuideTexture.TextureObjList.size() != step.GuideTexture.TextureName.size())
                errors.push_back(at + ": every picture needs one anchor");
            const Orvik::GuideFinishData& f = step.GuideFinishData;
            // FinishArgs changes its meaning with the two types: object names here, panel names
            // for GuideType 1, and a number for finish types 2 and 3. Each use therefore has its
            // own check.
            if (f.GuideType == 0 && f.FinishType == 1)
            {
                if (f.FinishArgs.empty()) errors.push_back(at + ": a ClickUi finish names no object");
                for (const std::string& o : f.FinishArgs)
                    node(o, "FinishArgs");
            }
            // a tip waiting for a tap anywhere names the panels whose opening ends it
            if (f.GuideType == 1)
                for (const std::string& o : f.FinishArgs)
                    if (!NamesPanel(layouts, o))
                        errors.push_back(at + ": FinishArgs \"" + o + "\" names no known panel");
            if (f.GuideType == 0 && (f.FinishType == 2 || f.FinishType == 3) && f.FinishArgs.empty())
                errors.push_back(at + ": the finish rule needs its number");
            for (const Orvik::GuideInt2& c : step.GuideBoard.CanClickPos)
                if (!OnBoard(c.x, c.y)) errors.push_back(at + ": CanClickPos cell off the board");
            for (const Orvik::GuideInt2& c : step.GuideBoard.ShowPos)
                if (!OnBoard(c.x, c.y)) errors.push_back(at + ": ShowPos cell off the board");
            // A guided swap: two neighbouring cells, both open in the mask, the pointer on one.
            const auto& swap = step.GuideBoard.CanClickPos;
            // The sum of the column and row distances must be 1. (3,4) and (3,5) give 0 + 1 and
            // pass; (3,4) and (4,5) give 2 and are refused, as is the same cell twice with 0.
            // Lists of another length are no swap and skip this test.
            if (swap.size() == 2 && std::abs(swap[0].x - swap[1].x) + std::abs(swap[0].y - swap[1].y) != 1)
                errors.push_back(at + ": the CanClickPos cells are not neighbours, so no swap can be made");
            // An empty CanClickPos sets no limit, so the pointer may then show a cell freely.
            for (const Orvik::GuideInt2& c : step.GuideBoard.ShowPos)
                if (!swap.empty() && std::none_of(swap.begin(), swap.end(),
                                                  [&](const Orvik::GuideInt2& s) { return s.x == c.x && s.y == c.y; }))
                    errors.push_back(at + ": ShowPos points at a cell the player cannot tap");
            // The cell list of the mask is checked only when no named grid is set. Its coordinates
            // are floating point and are cut to whole numbers before the comparison. An empty list
            // is not held against the cells either.
            if (step.GuideMask.NameMaskGrid.empty() && !step.GuideMask.PosMaskGrid.empty())
                for (const Orvik::GuideInt2& c : swap)
                    if (std::none_of(step.GuideMask.PosMaskGrid.begin(), step.GuideMask.PosMaskGrid.end(),
                                     [&](const Orvik::GuideVector2& m)
                                     { return static_cast<int>(m.x) == c.x && static_cast<int>(m.y) == c.y; }))
                        errors.push_back(at + ": CanClickPos cell is under the mask, so it cannot be tapped");
            // The same condition on the named grid as above: beside a named grid the cell list is
            // not checked.
            if (step.GuideMask.NameMaskGrid.empty())
                for (const Orvik::GuideVector2& p : step.GuideMask.PosMaskGrid)
                    if (!OnBoard(static_cast<int>(p.x), static_cast<int>(p.y)))
                        errors.push_back(at + ": PosMaskGrid cell off the board");
            if (Orvik::HasText(step.GuideEventData.FireIndex))
            {
                // The id is compared as text, so "03" is refused although it is the same number as
                // "3".
                const std::string& id = *step.GuideEventData.FireIndex;
                if (id != "3" && id != "8" && id != "9")
                    errors.push_back(at + ": event " + id + " publishes nothing (only 3, 8 and 9 do)");
                if (id == "8" && step.GuideEventData.Args.size() != 4)
                    errors.push_back(at + ": event 8 needs four arguments");
                if (id == "3" && step.GuideEventData.Args.empty()) errors.push_back(at + ": event 3 needs a prop id");
            }
        }
    }
}

// Finds the line of a guide in the raw text by its id, and gives 1 when the id is not there.
// Messages still need a line to start with, so this is no error.
int GuideLine(const std::string& text, int guideId)
{
    const std::string wanted = std::to_string(guideId);
    size_t at = 0;
    while ((at = text.find("\"GuideItemIdx\"", at)) != std::string::npos)
    {
        size_t value = text.find(':', at);
        // The quoted name has 14 characters. Moving past it here, after the colon was searched,
        // keeps the next round from finding the same place again.
        at += 14;
        if (value == std::string::npos) break;
        value = text.find_first_not_of(" \t", value + 1);
        // The character after the match must not be a digit, or guide 12 would be found at 120.
        // The end of the text counts as a proper end too.
        if (value != std::string::npos && text.compare(value, wanted.size(), wanted) == 0 &&
            (value + wanted.size() >= text.size() ||
             !std::isdigit(static_cast<unsigned char>(text[value + wanted.size()]))))
            return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(value), '\n'));
    }
    return 1;
}

// Reads the ids from the second cell of a table source. An empty result also comes from a missing
// file, and CheckStartable then leaves out its task check.
std::set<int> ReadTableIds(const std::string& path, std::vector<std::string>& errors)
{
    std::set<int> ids;
    std::ifstream in(path);
    if (!in)
    {
        errors.push_back(path + ": the table source is missing");
        return ids;
    }
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream cells(line);
        std::string first, id;
        // The first cell is read only to get past it. A row without a second cell leaves id empty,
        // stoi throws on that, and the row is skipped without a message.
        std::getline(cells, first, '\t');
        std::getline(cells, id, '\t');
        try
        {
            ids.insert(std::stoi(id));
        }
        catch (const std::exception&)
        {
        }
    }
    return ids;
}

// Looks for guides that can never start and for guides that start at the same moment. It works on
// the files together, because two guides in different files can collide as well.
void CheckStartable(const std::vector<GuideFile>& files, const std::set<int>& taskIds, std::vector<std::string>& errors)
{
    // The moment a trigger fires: its event and argument text. The town's first entry is the
    // main screen's first opening, so the two keys name one moment.
    auto moment = [](const Orvik::GuideTriggerData& t)
    {
        std::string args;
        // The mark after each argument keeps the borders visible: "a" and "b" give "a|b|", while
        // "ab" gives "ab|".
        for (const std::string& a : t.Args)
            args += a + "|";
        if (t.ConditionType == 7 || (t.ConditionType == 1 && args == "TownMainUI|")) return std::string("town entry");
        return std::to_string(t.ConditionType) + ":" + args;
    };
    // Lives across the file loop, so that a later file is compared with the earlier ones.
    std::map<std::string, std::string> starts; // moment and gates -> the first guide there
    for (const GuideFile& f : files)
    {
        if (f.data == nullptr) continue;
        for (const Orvik::GuideListItemData& guide : f.data->GuideDataItems)
        {
            const std::string where = f.name + ":" + std::to_string(GuideLine(f.text, guide.GuideItemIdx)) +
                                      ": guide " + std::to_string(guide.GuideItemIdx);
            // Collected over all the guide's records before anything is judged, since a level
            // start may stand after the conditions that need it.
            bool inLevel = false, conditions = false;
            std::string gates;
            for (const Orvik::GuideTriggerData& t : guide.guideTriggerData)
            {
                if (t.TriggerType == 1)
                {
                    // Event 2 is the start of a normal level. One such trigger among several is
                    // enough for the conditions to be able to hold.
                    inLevel = inLevel || t.ConditionType == 2;
                    continue;
                }
                conditions = true;
                // Writes the conditions as text in record order, for example "2(5,)3(Shop,)".
                // Guides with one trigger but different gates thus get different keys and do not
                // count as a collision.
                gates += std::to_string(t.ConditionType) + "(";
                for (const std::string& a : t.Args)
                    gates += a + ",";
                gates += ")";
                // Condition 2 waits on a task whose id is the last argument. Without task ids
                // nothing can be compared, so the check is left out instead of refusing every
                // task.
                if (t.ConditionType == 2 && !taskIds.empty())
                {
                    // A missing argument or one without a number leaves -1, which is then looked
                    // up like a real id and reported when the table lacks it.
                    int task = -1;
                    try
                    {
                        task = t.Args.empty() ? -1 : std::stoi(t.Args.back());
                    }
                    catch (const std::exception&)
                    {
                    }
                    if (taskIds.count(task) == 0)
                        errors.push_back(where + ": it waits on task " + (t.Args.empty() ? "(none)" : t.Args.back()) +
                                         ", which does not exist");
                }
            }
            if (conditions && !inLevel)
                errors.push_back(where + ": its condition records hold only inside a normal level, and no level "
                                         "start triggers it, so it can never start");
            // A second pass over the same records, because the key needs the complete gates text
            // from the first one.
            for (const Orvik::GuideTriggerData& t : guide.guideTriggerData)
            {
                if (t.TriggerType != 1) continue;
                // The first-entry event is announced only when the process's first scene change
                // goes to the town: never in the run where a new player watched the comic.
                if (t.ConditionType == 7)
                    errors.push_back(where + ": it starts on the town's first entry, which a new player who "
                                             "watched the opening comic never gets; start it on the main "
                                             "screen's opening");
                // Trigger 2 with the argument "1" and the gate above gives "2:1| 2(5,)3(Shop,)".
                const std::string key = moment(t) + " " + gates;
                // emplace does not replace an entry that is there, so the message names the guide
                // that took the moment first, even when three share it.
                const auto [it, fresh] = starts.emplace(key, where);
                if (!fresh)
                    errors.push_back(where + ": it starts at the same moment as " + it->second +
                                     " (no guide starts while another's step shows)");
            }
        }
    }
}

// Checks the text shown by the steps with the same KeyProblem rule as the tables and scripts, so a
// key needs an entry and a text in each language.
void CheckTextKeys(const std::string& file, const std::string& text, const Orvik::GuideData& data,
                   const ContentCheck::Dictionary& dictionary, std::vector<std::string>& errors)
{
    // An unread dictionary has no keys, and each text would be refused.
    if (!dictionary.loaded) return;
    for (const Orvik::GuideListItemData& guide : data.GuideDataItems)
        for (const Orvik::GuideDataItem& step : guide.GuideListDataItems)
        {
            // A step may do without text; the test also guards the access to the optional value
            // below.
            if (!Orvik::HasText(step.GuideText.TextContent)) continue;
            const std::string problem = ContentCheck::KeyProblem(dictionary, *step.GuideText.TextContent);
            if (!problem.empty())
                errors.push_back(file + ":" +
                                 std::to_string(ContentCheck::LineOf(text, "TextContent",
                                                                     "\"" + *step.GuideText.TextContent + "\"")) +
                                 ": guide " + std::to_string(guide.GuideItemIdx) + ": " + problem);
        }
}

} // namespace GuideCheck
