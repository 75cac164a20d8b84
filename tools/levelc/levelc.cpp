// levelc: compiles the readable level sources under content/levels/ into the shipped
// level files.
//
//   levelc --in content/levels --out <generated>/Assets/GameMain/Configs
//
// Every sub-folder of --in is one level file named after the folder; its *.json files,
// in name order, are the entries (position = level index). A file <name>.json next to
// the folders derives a level file from another one ("derive", "numStepDelta",
// "dropColourFromLevel"). Every level is checked; any problem fails the run and
// nothing is written for that file.

#include "LevelSource.h"
#include "ToolKit.h"
#include "match/session/level/LevelDataCodec.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using nlohmann::json;
using namespace Orvik;
using LevelSource::CompiledLevel;

namespace
{
// Both an unreadable file and a parse error become an entry in problems and an empty result, so
// the caller can carry on and report faults in the remaining files too.
std::optional<json> ParseJson(const fs::path& file, std::vector<std::string>& problems)
{
    std::string text;
    if (!ToolKit::ReadText(file, text))
    {
        problems.push_back(file.string() + ": cannot read");
        return std::nullopt;
    }
    try
    {
        return json::parse(text);
    }
    catch (const std::exception& e)
    {
        problems.push_back(fmt::format("{0}: {1}", file.string(), e.what()));
        return std::nullopt;
    }
}

// A file that fails to parse or compile is skipped, which moves later levels up one position in
// the result. That shift is not written out, because main stops once problems has an entry.
std::vector<CompiledLevel> CompileFolder(const fs::path& folder, std::vector<std::string>& problems)
{
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    // directory_iterator promises no order, and the position here becomes the level index, so the
    // sort makes the numbering repeatable. Names compare as text: 10.json comes before 2.json.
    std::sort(files.begin(), files.end());
    std::vector<CompiledLevel> levels;
    std::set<int32_t> ids;
    for (const auto& file : files)
    {
        auto source = ParseJson(file, problems);
        if (!source) continue;
        auto level = LevelSource::Compile(*source, file.string(), problems);
        if (!level) continue;
        LevelSource::CheckAuthoring(*level, file.string(), problems);
        // The set covers one folder only, so two level files may share an id.
        if (!ids.insert(level->LevelId).second)
            problems.push_back(fmt::format("{0}: LevelId {1} is used twice in {2}", file.string(), level->LevelId,
                                           folder.filename().string()));
        levels.push_back(std::move(*level));
    }
    return levels;
}

// An extension type that carries a colour needs its own test here; without one, DropOneColour
// could remove a colour the board still refers to.
bool UsesColour(const LevelDetailDefinition& d, Constant::BoardColorType colour)
{
    // Goal types are numbered one below the board colours: colour value 3 matches goal type value
    // 2.
    for (const auto& t : d.targets)
        if (int32_t(t.TargetType) == int32_t(colour) - 1) return true;
    for (const auto& group : d.tiles)
        for (const auto& p : group.properties)
        {
            const TilePropertyExtension* e = p.extension.get();
            if (auto* b = ExtensionAs<TilePropertyExtBase>(e); b && b->Color == colour) return true;
            if (auto* b = ExtensionAs<TilePropertyExtColorBox>(e); b && b->ColorType == colour) return true;
            if (auto* b = ExtensionAs<TilePropertyExtCurtain>(e); b && b->ColorType == colour) return true;
            if (auto* b = ExtensionAs<TilePropertyExtShovel>(e); b && b->ColorType == colour) return true;
            if (auto* b = ExtensionAs<TilePropertyButterFlyLightBox>(e))
                if (b->originColorType == colour ||
                    std::count(b->useColorTypeList.begin(), b->useColorTypeList.end(), colour))
                    return true;
            if (auto* b = ExtensionAs<TilePropertyExtJam>(e); b && std::count(b->Color.begin(), b->Color.end(), colour))
                return true;
        }
    // Produced items use the same values as the colours, without the offset that goals need.
    for (const auto& preset : d.produce)
        for (const auto& [key, items] : preset.ProducerItem)
            for (const auto& item : items)
                if (int32_t(item.ItemType) == int32_t(colour)) return true;
    return false;
}

// Drops the last colour that nothing in the level names, keeping at least three.
void DropOneColour(LevelDetailDefinition& d)
{
    if (d.colors.size() <= 3) return;
    // Searching from the back, with colours A, B, C, D and D in use, C goes if it is unused. When
    // all are in use the level keeps its list.
    for (auto it = d.colors.rbegin(); it != d.colors.rend(); ++it)
    {
        if (UsesColour(d, *it)) continue;
        // The base() of a reverse iterator points one past its element, so it is advanced first.
        // The erase invalidates the iterators, hence the return without another loop step.
        d.colors.erase(std::next(it).base());
        // A count of 5 with four colours left becomes 4; a count of 3 stays 3.
        if (d.numColor > static_cast<int32_t>(d.colors.size())) d.numColor = static_cast<int32_t>(d.colors.size());
        return;
    }
}

// Works on a copy, since the base set is still written as its own file and may serve other rules.
std::vector<CompiledLevel> Derive(const json& rule, const std::vector<CompiledLevel>& base, const std::string& suffix)
{
    std::vector<CompiledLevel> levels = base;
    const int32_t stepDelta = rule.value("numStepDelta", 0);
    const int32_t minSteps = rule.value("minNumStep", 5);
    const int32_t dropFrom = rule.value("dropColourFromLevel", 0);
    for (size_t i = 0; i < levels.size(); ++i)
    {
        auto& d = levels[i].detail;
        // With a delta of -3 and the default minimum of 5, 20 steps become 17 and 6 become 5.
        // Without a delta the minimum is not applied.
        if (stepDelta != 0) d.numStep = std::max(minSteps, d.numStep + stepDelta);
        // The rule counts levels from 1, so 10 first affects index 9; 0 turns dropping off.
        if (dropFrom > 0 && static_cast<int32_t>(i) + 1 >= dropFrom) DropOneColour(d);
        if (levels[i].HistoryId) *levels[i].HistoryId += suffix;
    }
    return levels;
}

std::string Encode(const std::vector<CompiledLevel>& levels)
{
    std::vector<LevelConfigDefinition> entries;
    for (const auto& level : levels)
        entries.push_back(LevelDataCodec::MakeEntry(level.LevelId, level.detail, level.HistoryId));
    return LevelDataCodec::EncodeLevelFile(entries);
}
} // namespace

int main(int argc, char** argv)
{
    fs::path in;
    fs::path out;
    ToolKit::Options options("levelc --in <sources> --out <folder>");
    options.Value("--in", in, true).Value("--out", out, true);
    if (!options.Parse(argc, argv)) return ToolKit::UsageStatus;

    std::vector<std::string> problems;
    std::map<std::string, std::vector<CompiledLevel>> sets;
    // Folders are compiled in a pass of their own because a rule looks up its base in sets, and
    // directory order could bring the rule first.
    for (const auto& e : fs::directory_iterator(in))
        if (e.is_directory()) sets[e.path().filename().string()] = CompileFolder(e.path(), problems);

    for (const auto& e : fs::directory_iterator(in))
    {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        auto rule = ParseJson(e.path(), problems);
        if (!rule) continue;
        const std::string name = e.path().stem().string();
        const std::string from = rule->value("derive", "");
        if (!sets.count(from))
        {
            problems.push_back(fmt::format("{0}: derives from unknown level file \"{1}\"", e.path().string(), from));
            continue;
        }
        sets[name] = Derive(*rule, sets[from], rule->value("historySuffix", ""));
        // Derived levels are checked again, as fewer steps or colours can break a rule that the
        // base level met.
        for (size_t i = 0; i < sets[name].size(); ++i)
            LevelSource::CheckAuthoring(sets[name][i], fmt::format("{0} level {1}", name, i + 1), problems);
    }

    // One problem in any source stops the output of all sets, not just its own.
    if (!problems.empty())
    {
        for (const auto& p : problems)
            std::cerr << "levelc: " << p << "\n";
        return 1;
    }
    for (const auto& [name, levels] : sets)
    {
        const fs::path file = out / (name + ".bytes");
        if (!ToolKit::WriteAtomically(file, Encode(levels)))
        {
            std::cerr << "levelc: cannot write " << file << "\n";
            return 1;
        }
        std::cout << "levelc: " << file.string() << " (" << levels.size() << " levels)\n";
    }
    return 0;
}
