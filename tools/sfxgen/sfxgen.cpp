// sfxgen synthesises every sound and music track the sound tables name, from the recipes in
// content/audio/sounds.json, into WAV files under the build's content folder at the paths the
// game asks for (with ".wav" where the tables' folders say ".ogg"; the engine takes either).
//   sfxgen --audio content/audio --tables content/tables --out <build>/content [--stamp FILE]

#include "Synth.h"
#include "ToolKit.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Empty cells between tabs are kept, so the column numbers hold. An empty cell after the last tab
// is not: "a", tab, tab, "b" gives three cells, but "a" and a tab gives one.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t'))
        cells.push_back(cell);
    return cells;
}

struct Row
{
    int id = 0;
    std::string name;
    int type = 0;
};

// The rows of a text table (a "#" header line naming the columns, then tab-separated rows).
std::vector<Row> ReadTable(const fs::path& file)
{
    std::vector<Row> rows;
    std::string text;
    if (!ToolKit::ReadText(file, text)) return rows;
    std::istringstream in(text);
    std::string line;
    std::map<std::string, size_t> column;
    while (std::getline(in, line))
    {
        // With Windows line ends the last cell would otherwise keep the carriage return, and the
        // last column's name would not match.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto cells = SplitTabs(line);
        if (cells.empty()) continue;
        if (cells[0] == "#")
        {
            // Data rows leave the first cell to the "#", so "Id" in the second cell means index 1
            // in the rows as well. emplace keeps the first index seen for a name, so later "#"
            // lines can add columns but not move them.
            for (size_t i = 0; i < cells.size(); ++i)
                column.emplace(cells[i], i);
            continue;
        }
        auto cell = [&](const char* name) -> std::string
        {
            auto it = column.find(name);
            // A short row is normal, as SplitTabs drops a trailing empty cell; a missing cell or
            // column reads as empty.
            return it != column.end() && it->second < cells.size() ? cells[it->second] : std::string();
        };
        Row r;
        try
        {
            // stoi throws on an empty, non-numeric or oversized cell, and the row is then skipped.
            // An empty Type means 0, but a bad one drops the row.
            r.id = std::stoi(cell("Id"));
            const std::string type = cell("Type");
            r.type = type.empty() ? 0 : std::stoi(type);
        }
        catch (...)
        {
            continue;
        }
        r.name = cell("AssetName");
        // The name becomes one file name under the output folder. A separator in it could lead
        // elsewhere, and ".wav" is added by main, so names with a slash, backslash or dot are left
        // out.
        if (!r.name.empty() && r.name.find_first_of("/\\.") == std::string::npos) rows.push_back(r);
    }
    return rows;
}

// "ids": [16, "100-113"] -> does it hold id?
bool Holds(const nlohmann::json& ids, int id)
{
    if (!ids.is_array()) return false;
    for (const auto& v : ids)
    {
        if (v.is_number_integer() && v.get<int>() == id) return true;
        if (v.is_string())
        {
            int a = 0, b = 0;
            // Both ends count: "100-113" holds 100 and 113. A string with a single number doesn't
            // match, so lone ids must be JSON integers.
            if (std::sscanf(v.get<std::string>().c_str(), "%d-%d", &a, &b) == 2 && id >= a && id <= b) return true;
        }
    }
    return false;
}

// The first entry holding the id decides. If it lacks the key, the fallback is returned without
// trying later entries; main uses this to tell a track's "music" from its "effect".
std::string Pick(const nlohmann::json& list, const char* key, int id, const std::string& fallback)
{
    if (list.is_array())
        for (const auto& entry : list)
            if (entry.is_object() && Holds(entry.value("ids", nlohmann::json()), id)) return entry.value(key, fallback);
    return fallback;
}

} // namespace

int main(int argc, char** argv)
{
    fs::path audio, tables, out, stamp;
    ToolKit::Options options("sfxgen --audio DIR --tables DIR --out DIR [--stamp FILE]");
    options.Value("--audio", audio, true).Value("--tables", tables, true).Value("--out", out, true);
    options.Value("--stamp", stamp);
    if (!options.Parse(argc, argv)) return ToolKit::UsageStatus;
    std::string text;
    // An unreadable file is parsed as empty text, and with exceptions off a parse error gives a
    // discarded value. Both then fail the is_object test and end in the same message.
    const auto recipes =
        nlohmann::json::parse(ToolKit::ReadText(audio / "sounds.json", text) ? text : "", nullptr, false);
    if (!recipes.is_object() || !recipes.contains("effects") || !recipes["effects"].is_object())
    {
        std::fprintf(stderr, "sfxgen: %s is not a recipe file with \"effects\"\n", (audio / "sounds.json").c_str());
        return 1;
    }
    const int rate = recipes.value("rate", 22050);
    // A copy, because the family effects are added to it below.
    nlohmann::json effects = recipes["effects"];
    const nlohmann::json music = recipes.value("music", nlohmann::json::object());
    const nlohmann::json room = recipes.value("room", nlohmann::json::object());
    const nlohmann::json levels = recipes.value("levels", nlohmann::json::object());
    const double effectDb = levels.value("effects", -14.0), musicDb = levels.value("music", -21.0);
    const double ceiling = levels.value("ceiling", 0.9), spread = levels.value("spread", 6.0);
    // A blocker family's hit and break, from its material: "box.hit", "box.break".
    nlohmann::json familySounds = nlohmann::json::array();
    // named, not a temporary: a range over a temporary's items() outlives the temporary
    const nlohmann::json families = recipes.value("families", nlohmann::json::object());
    for (const auto& [name, family] : families.items())
        for (const char* kind : {"hit", "break"})
        {
            if (!family.contains(kind)) continue;
            const nlohmann::json effect = SfxGen::MaterialEffect(
                family.value("material", std::string()), family.value("pitch", 400.0), std::string(kind) == "break");
            if (effect.is_null())
            {
                std::fprintf(stderr, "sfxgen: family %s: unknown material\n", name.c_str());
                return 1;
            }
            // For a family "box" whose "hit" is [16], this stores the recipe "box.hit" and lists
            // it for id 16. A recipe already of that name is replaced.
            effects[name + "." + kind] = effect;
            familySounds.push_back({{"ids", family[kind]}, {"effect", name + "." + kind}});
        }
    // Families go first, and Pick takes the first match, so a family beats an entry of "sounds"
    // for the same id.
    nlohmann::json soundList = familySounds;
    for (const auto& entry : recipes.value("sounds", nlohmann::json::array()))
        soundList.push_back(entry);
    int written = 0, failed = 0;
    std::map<std::string, double> effectLevels; // loudest 50 ms of each effect made
    // Makes one file from one recipe. A failure is reported and counted but doesn't stop the run,
    // so one run shows all the problems.
    auto make = [&](const std::string& recipeName, bool isMusic, const fs::path& file)
    {
        const nlohmann::json& book = isMusic ? music : effects;
        std::vector<float> samples;
        // Stands as the message when the name is absent, since the && below then skips the
        // synthesis. The contains test must come first: book is const, and its operator[] needs an
        // existing key.
        std::string error = "no recipe \"" + recipeName + "\"";
        const bool ok =
            book.contains(recipeName) && (isMusic ? SfxGen::SynthMusic(book[recipeName], rate, samples, error)
                                                  : SfxGen::SynthEffect(book[recipeName], rate, samples, error));
        if (ok)
        {
            // Soften changes the level, so Normalise must follow it, and the level is noted only
            // after the gain. It is kept by recipe name, so an effect used by many rows counts
            // once in the comparison at the end.
            SfxGen::Soften(samples, rate, room, !isMusic);
            SfxGen::Normalise(samples, rate, isMusic ? musicDb : effectDb, ceiling);
            if (!isMusic) effectLevels[recipeName] = SfxGen::LoudestWindowDb(samples, rate);
        }
        // Normalise holds peaks to the ceiling, so this fires only when the recipes set a ceiling
        // above 1, where WavBytes would flatten the tops.
        if (ok && SfxGen::Peak(samples) > 1.0)
        {
            std::fprintf(stderr, "sfxgen: %s: recipe \"%s\" clips (peak %.2f)\n", file.c_str(), recipeName.c_str(),
                         SfxGen::Peak(samples));
            ++failed;
            return;
        }
        if (!ok || !ToolKit::WriteAtomically(file, SfxGen::WavBytes(samples, rate)))
        {
            std::fprintf(stderr, "sfxgen: %s: %s\n", file.c_str(), ok ? "cannot be written" : error.c_str());
            ++failed;
            return;
        }
        ++written;
    };
    const std::string fallback = recipes.value("defaultEffect", std::string("blip"));
    for (const Row& r : ReadTable(tables / "Sound.txt"))
        make(Pick(soundList, "effect", r.id, fallback), false,
             out / "Assets/GameMain" / (r.type == 1 ? "MatchRuntime/Sounds" : "Sounds") / (r.name + ".wav"));
    for (const Row& r : ReadTable(tables / "UISound.txt"))
        make(Pick(recipes.value("uiSounds", nlohmann::json()), "effect", r.id, fallback), false,
             out / "Assets/GameMain/UI/UISounds" / (r.name + ".wav"));
    for (const Row& r : ReadTable(tables / "Music.txt"))
    {
        const std::string track = Pick(recipes.value("tracks", nlohmann::json()), "music", r.id, "");
        const std::string jingle = Pick(recipes.value("tracks", nlohmann::json()), "effect", r.id, "");
        // A track's "music" comes first, then its "effect", then the default effect. The last two
        // are made as effects, with a reverb tail and the effects' level, and they join the
        // comparison below.
        make(track.empty() ? (jingle.empty() ? fallback : jingle) : track, !track.empty(),
             out / "Assets/GameMain/Music" / (r.name + ".wav"));
    }
    // Every effect within the spread of the others: none drowned, none blaring.
    if (!effectLevels.empty())
    {
        // Effects can differ although all were given the same target, because the ceiling holds
        // back those with sharp peaks. At -14 and -21 dB they are 7 apart, which fails the default
        // spread of 6.
        auto [low, high] = std::minmax_element(effectLevels.begin(), effectLevels.end(),
                                               [](const auto& a, const auto& b) { return a.second < b.second; });
        if (high->second - low->second > spread)
        {
            std::fprintf(stderr, "sfxgen: \"%s\" (%.1f dB) and \"%s\" (%.1f dB) are %.1f dB apart, more than %.1f\n",
                         low->first.c_str(), low->second, high->first.c_str(), high->second, high->second - low->second,
                         spread);
            ++failed;
        }
    }
    std::printf("sfxgen: %d sounds written\n", written);
    if (failed) return 1;
    // Reached only when nothing failed, so a failed run neither creates nor updates the stamp,
    // even though some sounds may have been written.
    if (!stamp.empty()) std::ofstream(stamp) << written << '\n';
    return 0;
}
