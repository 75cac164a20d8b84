// guidec --in DIR --layouts DIR --out DIR: checks the guide scripts and writes them
// ("GuideAb.json" to OUT, the guide files to OUT/Guide/). Exit 1 with every problem listed.

#include "GuideCheck.h"
#include "ToolKit.h"
#include "quest/guide/GuideJson.h"
#include "ui/layout/UILayoutFormat.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    std::string in, layoutsDir, out, templatesDir, dictionary, tasks, tables, drama, map, levels;
    ToolKit::Options options("guidec --in DIR --layouts DIR --out DIR [--templates DIR] [--dictionary keys.tsv] "
                             "[--tasks Task.txt] [--tables DIR --drama DIR --map MapInfo.json] [--levels DIR]");
    options.Value("--in", in, true).Value("--layouts", layoutsDir, true).Value("--out", out, true);
    options.Value("--templates", templatesDir).Value("--dictionary", dictionary).Value("--tasks", tasks);
    options.Value("--tables", tables).Value("--drama", drama).Value("--map", map).Value("--levels", levels);
    if (!options.Parse(argc, argv)) return ToolKit::UsageStatus;
    std::vector<std::string> errors;
    ContentCheck::Dictionary words;
    if (!dictionary.empty()) words = ContentCheck::ReadDictionary(dictionary, errors);
    const GuideCheck::Layouts layouts = GuideCheck::ReadLayouts(layoutsDir, errors);

    std::string abText;
    if (!ToolKit::ReadText(std::filesystem::path(in) / "GuideAb.json", abText))
        errors.push_back("GuideAb.json:1: the guide selection is missing");
    std::vector<std::string> notes;
    const auto ab = Orvik::GuideJson::ReadGuideAb(abText, notes);
    for (const std::string& n : notes)
        errors.push_back("GuideAb.json:1: " + n);
    std::set<std::string> named;
    if (ab)
        for (const auto& group : ab->JsonItemList)
        {
            if (!group.Type) errors.push_back("GuideAb.json:1: a group has no Type");
            for (const std::string& name : group.GuideName)
            {
                if (!Orvik::GuideJson::IsGuideAssetName(name))
                    errors.push_back("GuideAb.json:1: bad file name " + name);
                named.insert(name);
            }
        }

    std::vector<std::pair<std::string, std::string>> outputs{{"GuideAb.json", abText}};
    std::set<int> allIds;
    std::vector<std::unique_ptr<Orvik::GuideData>> read; // kept for the checks across files
    std::vector<GuideCheck::GuideFile> files;
    for (const std::string& name : named)
    {
        std::string text;
        const std::string file = name + ".json";
        if (!ToolKit::ReadText(std::filesystem::path(in) / file, text))
        {
            errors.push_back(file + ":1: named by GuideAb.json but missing");
            continue;
        }
        std::vector<std::string> problems;
        const auto data = Orvik::GuideJson::ReadGuideData(text, problems);
        for (const std::string& p : problems)
            errors.push_back(file + ":1: " + p);
        if (!data) continue;
        GuideCheck::CheckGuideData(file, text, *data, layouts, errors);
        GuideCheck::CheckTextKeys(file, text, *data, words, errors);
        for (const auto& g : data->GuideDataItems)
            if (!allIds.insert(g.GuideItemIdx).second)
                errors.push_back(file + ":" + std::to_string(GuideCheck::GuideLine(text, g.GuideItemIdx)) + ": guide " +
                                 std::to_string(g.GuideItemIdx) + " is also in another file");
        outputs.emplace_back("Guide/" + file, text);
        read.push_back(std::make_unique<Orvik::GuideData>(*data));
        files.push_back({file, text, read.back().get()});
    }
    const std::set<int> taskIds = tasks.empty() ? std::set<int>{} : GuideCheck::ReadTableIds(tasks, errors);
    GuideCheck::CheckStartable(files, taskIds, errors);
    // The stories, tasks and their texts, when the tables are given.
    if (!tables.empty())
    {
        const std::filesystem::path t(tables);
        ContentCheck::Sources sources;
        sources.tasks = ContentCheck::ReadTable(tasks.empty() ? (t / "Task.txt").string() : tasks, errors);
        sources.stories = ContentCheck::ReadTable((t / "Story.txt").string(), errors);
        sources.roles = ContentCheck::ReadTable((t / "Role.txt").string(), errors);
        sources.chapters = ContentCheck::ReadTable((t / "Chapter.txt").string(), errors);
        sources.levelEvents = ContentCheck::ReadTable((t / "Levelactivity.txt").string(), errors);
        sources.roleInfo = ContentCheck::ReadTable((t / "Roletaskinfo.txt").string(), errors);
        sources.furnitureGroups = ContentCheck::ReadTable((t / "Furnituregroup.txt").string(), errors);
        sources.rooms = ContentCheck::ReadTable((t / "Roomunlock.txt").string(), errors);
        sources.basic = ContentCheck::ReadTable((t / "Basic.txt").string(), errors);
        if (!levels.empty())
        {
            // The main levels are "001.json" onwards.
            std::error_code ec;
            sources.levelCount = 0;
            for (const auto& entry : std::filesystem::directory_iterator(levels, ec))
                if (entry.path().extension() == ".json") ++sources.levelCount;
            if (ec || sources.levelCount == 0) errors.push_back(levels + ":1: no main levels to pay for the tasks");
        }
        sources.dramaDir = drama;
        if (!map.empty())
        {
            const size_t before = errors.size();
            sources.furniture = ContentCheck::ReadMapFurniture(map, errors);
            sources.mapLoaded = errors.size() == before;
        }
        sources.dictionary = words;
        ContentCheck::CheckContent(sources, errors);
    }
    // The guide templates in the UI layout format, with the children the guide code reaches.
    if (!templatesDir.empty())
    {
        const std::pair<const char*, const char*> wanted[] = {{"GuideMaskUgui", "ObjNode"}};
        for (const auto& [name, child] : wanted)
        {
            std::string text, error;
            const std::string file = std::string(name) + ".prefab";
            if (!ToolKit::ReadText(std::filesystem::path(templatesDir) / file, text))
            {
                errors.push_back(file + ":1: the guide template is missing");
                continue;
            }
            const auto layout = Orvik::ParseUILayout(text, error);
            if (!layout)
            {
                errors.push_back(file + ":1: " + error);
                continue;
            }
            bool found = false;
            const std::string wantedPath = child; // clang 14 cannot capture a structured binding
            Orvik::ForEachUILayoutNode(layout->root, [&](const Orvik::UILayoutNode&, const std::string& path)
                                       { found = found || path == wantedPath; });
            if (!found) errors.push_back(file + ":1: no node " + child);
        }
    }
    if (!errors.empty())
    {
        for (const std::string& e : errors)
            std::fprintf(stderr, "guidec: %s\n", e.c_str());
        return 1;
    }
    for (const auto& [rel, text] : outputs)
        if (!ToolKit::WriteAtomically(std::filesystem::path(out) / rel, text))
        {
            std::fprintf(stderr, "guidec: cannot write %s\n", rel.c_str());
            return 1;
        }
    return 0;
}
