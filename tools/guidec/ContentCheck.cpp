/*
 * Reads the tab-separated tables, the text dictionary and the town map into plain structs, then
 * checks the references between them. The readers come first and fill a Sources, which
 * CheckContent takes as constant input. From there control goes through the story rows, the tasks,
 * CheckRoomsAndPayments, the story scripts and last the text key columns. Problems do not stop the
 * run: the functions append messages to one shared errors list and go on. A source that did not
 * load is reported by its reader, so many of the later checks look at a loaded flag first and stay
 * quiet.
 */
#include "ContentCheck.h"

#include "ToolKit.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace ContentCheck
{
namespace
{
// Cuts a line at its tabs and keeps empty cells, since a cell's position is its column. An empty
// line gives no cells at all, so callers skip empty lines before they use the first cell.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream split(line);
    for (std::string cell; std::getline(split, cell, '\t');)
        cells.push_back(cell);
    // getline returns nothing after a final tab, so the last empty cell is added by hand: "a\tb\t"
    // gives "a", "b" and "", three cells like its header.
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    return cells;
}

// Accepts a cell only when the whole text is one int. Text without a number and a number too large
// for int make stoi throw, which becomes false here.
bool ToInt(const std::string& text, int& out)
{
    if (text.empty()) return false;
    size_t used = 0;
    try
    {
        // On "12a" out is left at 12 although the result is false; on "x" or an overflow it keeps
        // its earlier value.
        out = std::stoi(text, &used);
    }
    catch (const std::exception&)
    {
        return false;
    }
    // stoi stops at the first character that is no digit, so "12a" uses 2 of 3 characters and is
    // refused.
    return used == text.size();
}

// The ids of a cell like "11|9|68" (empty: none).
std::vector<std::string> Pieces(const std::string& cell)
{
    std::vector<std::string> out;
    std::stringstream split(cell);
    for (std::string piece; std::getline(split, piece, '|');)
        if (!piece.empty()) out.push_back(piece);
    return out;
}

// Collects the numbers of cell 1, the id column, since cell 0 is the skipped first cell. Rows
// without a whole number there are left out, and repeated ids fall together.
std::set<int> Ids(const Table& table)
{
    std::set<int> ids;
    for (const Row& r : table.rows)
        if (int id = 0; ToInt(r.Cell(1), id)) ids.insert(id);
    return ids;
}

// The message prefix. The row's line was counted over the whole source file, comments and empty
// lines included, so it can be opened directly in an editor.
std::string At(const Table& table, const Row& row)
{
    return table.file + ":" + std::to_string(row.line) + ": ";
}

// What Walk gathers from one script. The lists may hold repeats; CheckScript removes repeated
// messages. Roles and text keys keep their field name because LineOf needs it to find the line
// again.
struct ScriptFacts
{
    std::vector<std::pair<std::string, int>> roles;            // field name, role id
    std::vector<int> furniture;                                // furniture ids
    std::vector<std::pair<std::string, std::string>> textKeys; // field name, key
    std::vector<int> portraitSlots;                            // a dialogue line's portrait slots
};

// Goes through the JSON by field name alone, at whatever depth, so it needs no knowledge of the
// action types. Plain values outside the known names end the recursion.
void Walk(const nlohmann::json& node, ScriptFacts& out)
{
    if (node.is_array())
    {
        for (const auto& child : node)
            Walk(child, out);
        return;
    }
    if (!node.is_object()) return;
    for (auto it = node.begin(); it != node.end(); ++it)
    {
        const std::string& name = it.key();
        const nlohmann::json& value = it.value();
        // The type test belongs to the match: a known name with another kind of value falls to the
        // last branch and is walked like an unknown one. Empty texts are not collected, so a field
        // without text needs no key.
        if ((name == "nRoleConfigId" || name == "ActorConfigId" || name == "RoleId") && value.is_number_integer())
            out.roles.emplace_back(name, value.get<int>());
        else if (name == "FurnitureId" && value.is_number_integer())
            out.furniture.push_back(value.get<int>());
        else if (name == "HeadIndex" && value.is_number_integer())
            out.portraitSlots.push_back(value.get<int>());
        else if ((name == "DialogDes" || name == "strTipText" || name == "DialogLangId" || name == "RoleName") &&
                 value.is_string() && !value.get<std::string>().empty())
            out.textKeys.emplace_back(name, value.get<std::string>());
        else
            Walk(value, out);
    }
}

// Checks the text keys in the named columns of one table. An empty cell passes, because it names
// no text.
void CheckTableKeys(const Table& table, const std::vector<std::string>& columns, const Dictionary& dictionary,
                    std::vector<std::string>& errors)
{
    if (!table.loaded || !dictionary.loaded) return;
    for (const std::string& column : columns)
    {
        const int c = table.Column(column);
        if (c < 0)
        {
            errors.push_back(table.file + ":1: the table has no column " + column);
            continue;
        }
        for (const Row& r : table.rows)
        {
            const std::string key = r.Cell(static_cast<size_t>(c));
            if (key.empty()) continue;
            const std::string problem = KeyProblem(dictionary, key);
            if (!problem.empty()) errors.push_back(At(table, r) + "row " + r.Cell(1) + ": " + column + " " + problem);
        }
    }
}

// Checks one story script against the roles, the map and the dictionary. The file name is for the
// messages, the path for reading; the raw text is kept beside the parsed JSON because the parsed
// form has no line numbers.
void CheckScript(const std::string& file, const std::string& path, const std::set<int>& roleIds, const Sources& sources,
                 std::vector<std::string>& errors)
{
    std::string text;
    if (!ToolKit::ReadText(path, text)) return; // reported with the story row
    // With false as the last argument a syntax error gives a discarded value instead of an
    // exception, so one broken script does not end the whole check.
    const nlohmann::json script = nlohmann::json::parse(text, nullptr, false);
    if (script.is_discarded())
    {
        errors.push_back(file + ":1: not JSON");
        return;
    }
    ScriptFacts facts;
    Walk(script, facts);
    // LineOf gives the first matching line, so an actor used in ten actions under one field name
    // would give ten equal messages; the set lets one through.
    std::set<std::string> told; // one message per problem
    auto refuse = [&](const std::string& message)
    {
        if (told.insert(message).second) errors.push_back(message);
    };
    for (const auto& [name, id] : facts.roles)
        if (roleIds.count(id) == 0)
            refuse(file + ":" + std::to_string(LineOf(text, name, std::to_string(id))) + ": actor " +
                   std::to_string(id) + " is not in the role table");
    // The dialogue box has four portrait places; a portrait put in another is never seen.
    for (int slot : facts.portraitSlots)
        if (slot < 1 || slot > PortraitSlots)
            refuse(file + ":" + std::to_string(LineOf(text, "HeadIndex", std::to_string(slot))) + ": portrait slot " +
                   std::to_string(slot) + " is not one of the dialogue box's 1 to " + std::to_string(PortraitSlots));
    // Without the map the furniture set is empty, and the check would refuse every piece in the
    // script.
    if (sources.mapLoaded)
        for (int id : facts.furniture)
            if (sources.furniture.count(id) == 0)
                refuse(file + ":" + std::to_string(LineOf(text, "FurnitureId", std::to_string(id))) + ": furniture " +
                       std::to_string(id) + " is not on the town map");
    if (sources.dictionary.loaded)
        for (const auto& [name, key] : facts.textKeys)
        {
            // The key is searched with its quotes below, so that LineOf compares the whole string
            // value: "Tip_1" does not stop at "Tip_12".
            const std::string problem = KeyProblem(sources.dictionary, key);
            if (!problem.empty())
                refuse(file + ":" + std::to_string(LineOf(text, name, "\"" + key + "\"")) + ": " + name + " " +
                       problem);
        }
}
} // namespace

// Reads the keys and notes which of them lack a text. The loaded flag says only that the file
// could be opened.
Dictionary ReadDictionary(const std::string& path, std::vector<std::string>& errors)
{
    Dictionary out;
    std::ifstream in(path);
    if (!in)
    {
        errors.push_back(path + ":1: the dictionary source is missing");
        return out;
    }
    out.loaded = true;
    size_t languages = 0;
    for (std::string line; std::getline(in, line);)
    {
        if (line.empty()) continue;
        const std::vector<std::string> cells = SplitTabs(line);
        if (line[0] == '#')
        {
            // The first cell heads the key column, so a header of 3 cells means 2 languages.
            languages = cells.size() > 1 ? cells.size() - 1 : 0; // "# key, English, ..."
            continue;
        }
        out.keys.insert(cells.front());
        // The size test comes first, so a short row counts as untranslated instead of being read
        // past its end. With 2 languages the row "k\tHello" has 2 cells: i = 1 is filled, i = 2 is
        // missing, and k is noted.
        for (size_t i = 1; i <= languages; ++i)
            if (i >= cells.size() || cells[i].empty()) out.untranslated.insert(cells.front());
    }
    return out;
}

// Gives only the problem, without file and line, so that tables, scripts and guides can each put
// their own place in front. A missing key is tested first, as untranslated holds only keys that
// are in the dictionary.
std::string KeyProblem(const Dictionary& dictionary, const std::string& key)
{
    if (dictionary.keys.count(key) == 0) return "text key \"" + key + "\" is not in the dictionary";
    if (dictionary.untranslated.count(key) != 0) return "text key \"" + key + "\" has no text in every language";
    return {};
}

// The index fits Row::Cell directly, because header and rows are cut by the same SplitTabs and
// both keep the first cell.
int Table::Column(const std::string& name) const
{
    const auto it = std::find(header.begin(), header.end(), name);
    return it == header.end() ? -1 : static_cast<int>(it - header.begin());
}

// Rows keep their cells as text and may be shorter than the header; Row::Cell gives an empty
// string for the missing ones.
Table ReadTable(const std::string& path, std::vector<std::string>& errors)
{
    Table out;
    out.file = std::filesystem::path(path).filename().string();
    std::ifstream in(path);
    if (!in)
    {
        errors.push_back(path + ":1: the table source is missing");
        return out;
    }
    out.loaded = true;
    int number = 0;
    for (std::string line; std::getline(in, line);)
    {
        // Counted before the skips below, so comments and empty lines do not shift the line
        // numbers in messages.
        ++number;
        // A file with Windows line ends read elsewhere leaves a '\r' on the last cell, and neither
        // a column name nor a number would match with it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line[0] == '#')
        {
            // Only the first '#' line is the header; later ones are comments.
            if (out.header.empty()) out.header = SplitTabs(line);
            continue;
        }
        out.rows.push_back({number, SplitTabs(line)});
    }
    return out;
}

// A failure and a map without furniture both give an empty set, so the set alone does not tell
// them apart; Sources has mapLoaded for that.
std::set<int> ReadMapFurniture(const std::string& path, std::vector<std::string>& errors)
{
    std::set<int> ids;
    std::string text;
    if (!ToolKit::ReadText(path, text))
    {
        errors.push_back(path + ":1: the town map source is missing");
        return ids;
    }
    const nlohmann::json map = nlohmann::json::parse(text, nullptr, false);
    // The order matters: indexing a constant JSON object by a key it lacks is undefined, so
    // contains is asked before the list is touched.
    if (map.is_discarded() || !map.is_object() || !map.contains("FurnitureDatas") || !map["FurnitureDatas"].is_array())
    {
        errors.push_back(path + ":1: no FurnitureDatas list");
        return ids;
    }
    for (const auto& f : map["FurnitureDatas"])
        if (f.is_object() && f.contains("FurnitureItemId") && f["FurnitureItemId"].is_number_integer())
            ids.insert(f["FurnitureItemId"].get<int>());
    return ids;
}

// Finds the place of a value in the raw text. The value is given as it is written in the file:
// digits for a number, quotes included for a string.
int LineOf(const std::string& text, const std::string& name, const std::string& value)
{
    const std::string wanted = "\"" + name + "\"";
    for (size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + 1))
    {
        size_t v = text.find_first_not_of(" \t\r\n", at + wanted.size());
        // The quoted name can also stand as a value or list entry; without a colon after it the
        // search goes on.
        if (v == std::string::npos || text[v] != ':') continue;
        v = text.find_first_not_of(" \t\r\n", v + 1);
        if (v == std::string::npos || text.compare(v, value.size(), value) != 0) continue;
        const size_t end = v + value.size();
        // A search for 5 would also match the start of 57; a digit behind the match means a longer
        // number, so the search goes on.
        if (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) continue;
        // Counts the line breaks before the name, not the value, so a value on the next line still
        // reports the line of its field.
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    }
    return 1;
}

// The task coins (item 1002) a cost cell "1002,5|1001,100" asks for.
int TaskCoinsOf(const std::string& cell)
{
    // In "1002,5|1001,100" the first part adds 5 and the second is another item, so the sum is 5;
    // "1002,5|1002,3" gives 8. Parts without a comma or with a cell that is no number add nothing.
    int sum = 0;
    for (const std::string& part : Pieces(cell))
    {
        const size_t comma = part.find(',');
        int item = 0, count = 0;
        if (comma != std::string::npos && ToInt(part.substr(0, comma), item) && item == 1002 &&
            ToInt(part.substr(comma + 1), count))
            sum += count;
    }
    return sum;
}

// Checks the links between tasks, furniture groups and rooms, then whether the levels pay for the
// main tasks. The payment part comes last because it returns early when its inputs are not there.
void CheckRoomsAndPayments(const Sources& s, std::vector<std::string>& errors)
{
    const std::set<int> taskIds = Ids(s.tasks);
    const std::set<int> groupIds = Ids(s.furnitureGroups);
    const std::set<int> roomIds = Ids(s.rooms);
    // A task's own piece is on the map and has its group.
    if (const int c = s.tasks.Column("Furniture"); c >= 0)
        for (const Row& r : s.tasks.rows)
        {
            // An empty cell and 0 both mean that the task has no piece. The two checks below are
            // one else-if chain, so a piece missing from the map is not reported for its group as
            // well.
            int f = 0;
            if (!ToInt(r.Cell(static_cast<size_t>(c)), f) || f == 0) continue;
            if (s.mapLoaded && s.furniture.count(f) == 0)
                errors.push_back(At(s.tasks, r) + "task " + r.Cell(1) + ": its furniture " + std::to_string(f) +
                                 " is not on the town map");
            else if (s.furnitureGroups.loaded && groupIds.count(f) == 0)
                errors.push_back(At(s.tasks, r) + "task " + r.Cell(1) + ": its furniture " + std::to_string(f) +
                                 " is in no row of " + s.furnitureGroups.file);
        }
    // Every furniture group stands in a room that exists.
    if (s.rooms.loaded)
        if (const int c = s.furnitureGroups.Column("RoomType"); c >= 0)
            for (const Row& r : s.furnitureGroups.rows)
                if (int room = 0; ToInt(r.Cell(static_cast<size_t>(c)), room) && roomIds.count(room) == 0)
                    errors.push_back(At(s.furnitureGroups, r) + "furniture " + r.Cell(1) + ": its room " +
                                     std::to_string(room) + " is not in " + s.rooms.file);
    // A room opens by a task that exists.
    if (s.tasks.loaded)
        if (const int c = s.rooms.Column("UnlockTaskId"); c >= 0)
            for (const Row& r : s.rooms.rows)
                if (int task = 0; ToInt(r.Cell(static_cast<size_t>(c)), task) && task != 0 && taskIds.count(task) == 0)
                    errors.push_back(At(s.rooms, r) + "room " + r.Cell(1) + ": it opens by task " +
                                     std::to_string(task) + ", which does not exist");
    // The main tasks of each chapter, in chapter order, cost no more than the levels pay.
    if (s.levelCount < 0 || !s.basic.loaded) return;
    // -1 marks that no pay was found, which keeps a missing row apart from a pay of 0.
    int perLevel = -1;
    for (const Row& r : s.basic.rows)
        if (r.Cell(2) == "pass_level_star") ToInt(r.Cell(3), perLevel);
    if (perLevel < 0)
    {
        errors.push_back(s.basic.file + ":1: no pass_level_star row: the levels' task coins are unknown");
        return;
    }
    const int chapterColumn = s.tasks.Column("ChapterID"), typeColumn = s.tasks.Column("TaskType"),
              costColumn = s.tasks.Column("Item");
    if (chapterColumn < 0 || typeColumn < 0 || costColumn < 0) return;
    // The map's ascending order is needed: the costs are added up chapter by chapter below,
    // whatever order the task rows have.
    std::map<int, std::pair<int, const Row*>> chapters; // chapter -> (task coins, its last main task)
    for (const Row& r : s.tasks.rows)
    {
        int chapter = 0, type = 0;
        if (!ToInt(r.Cell(static_cast<size_t>(chapterColumn)), chapter) ||
            !ToInt(r.Cell(static_cast<size_t>(typeColumn)), type) || type != 1)
            continue;
        // The first access creates the chapter with 0 coins and a null row; the row is set two
        // lines on, so the message loop finds a row in each entry. The pointers go into the
        // constant task table.
        auto& [coins, last] = chapters[chapter];
        coins += TaskCoinsOf(r.Cell(static_cast<size_t>(costColumn)));
        last = &r;
    }
    // With 20 levels paying 3 each, pay is 60. Chapters costing 30, 25 and 20 bring the total to
    // 30, 55 and 75, so the third is reported. A total equal to pay passes.
    const int pay = s.levelCount * perLevel;
    int spent = 0;
    for (const auto& [chapter, entry] : chapters)
    {
        spent += entry.first;
        if (spent > pay)
            errors.push_back(At(s.tasks, *entry.second) + "chapter " + std::to_string(chapter) + ": its tasks need " +
                             std::to_string(spent) + " task coins with the chapters before it, the " +
                             std::to_string(s.levelCount) + " levels pay " + std::to_string(pay));
    }
}

void CheckContent(const Sources& s, std::vector<std::string>& errors)
{
    const std::set<int> roleIds = Ids(s.roles);
    // Story rows: the script exists and the furniture it breaks and builds is on the map.
    std::map<int, std::string> scripts; // story id -> script file
    // Without this column each story row with a number as its id is reported as having no script.
    const int resColumn = s.stories.Column("ResID");
    for (const Row& r : s.stories.rows)
    {
        int id = 0;
        if (!ToInt(r.Cell(1), id)) continue;
        const std::string res = resColumn < 0 ? std::string() : r.Cell(static_cast<size_t>(resColumn));
        const std::string file = res + ".json";
        if (res.empty() || !std::filesystem::exists(std::filesystem::path(s.dramaDir) / file))
        {
            errors.push_back(At(s.stories, r) + "story " + r.Cell(1) + ": its script " +
                             (res.empty() ? std::string("(none)") : file) + " is missing");
            // The story stays out of scripts, so the task loop below can tell a row without a
            // script from a missing row.
            continue;
        }
        scripts[id] = file;
        if (!s.mapLoaded) continue;
        for (const char* column : {"FurnitureDie", "FurnitureBorn"})
        {
            const int c = s.stories.Column(column);
            if (c < 0) continue;
            // A piece that is no whole number is reported like an unknown id, so a typing error in
            // the list does not pass.
            for (const std::string& piece : Pieces(r.Cell(static_cast<size_t>(c))))
                if (int f = 0; !ToInt(piece, f) || s.furniture.count(f) == 0)
                    errors.push_back(At(s.stories, r) + "story " + r.Cell(1) + ": " + column + " furniture " + piece +
                                     " is not on the town map");
        }
    }
    // Tasks: a task that names a story needs its row and its script.
    const int storyColumn = s.tasks.Column("StoryID");
    // Without the story table each task with a story would be reported as missing its row.
    if (s.stories.loaded)
        for (const Row& r : s.tasks.rows)
        {
            int story = 0;
            if (storyColumn < 0 || !ToInt(r.Cell(static_cast<size_t>(storyColumn)), story) || story == 0) continue;
            bool rowThere = false;
            for (const Row& sr : s.stories.rows)
                rowThere = rowThere || sr.Cell(1) == std::to_string(story);
            if (!rowThere)
                errors.push_back(At(s.tasks, r) + "task " + r.Cell(1) + ": its story " + std::to_string(story) +
                                 " is missing from " + s.stories.file);
            else if (scripts.count(story) == 0)
                errors.push_back(At(s.tasks, r) + "task " + r.Cell(1) + ": its story " + std::to_string(story) +
                                 " has no script");
        }
    CheckRoomsAndPayments(s, errors);
    // The scripts: actors, furniture and dialogue keys.
    std::set<std::string> checked;
    // Needs the map filled by the story loop above, so only files that exist get here. Several
    // stories may share a script; the set has it checked once.
    for (const auto& [id, file] : scripts)
        if (checked.insert(file).second)
            CheckScript(file, (std::filesystem::path(s.dramaDir) / file).string(), roleIds, s, errors);
    // Text keys of the tables.
    CheckTableKeys(s.tasks, {"Name"}, s.dictionary, errors);
    CheckTableKeys(s.chapters, {"NameKey"}, s.dictionary, errors);
    CheckTableKeys(s.roles, {"Lang"}, s.dictionary, errors);
    CheckTableKeys(s.roleInfo, {"Job", "Profile", "Lang"}, s.dictionary, errors);
    CheckTableKeys(s.levelEvents, {"Title", "Statement", "Reward_statement"}, s.dictionary, errors);
}

} // namespace ContentCheck
