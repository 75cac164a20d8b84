#pragma once
// The checks across the first hour's content beside the guides: every task's story row and
// script exist, every story's actors are roles and its furniture is on the town map, and every
// text key the stories, tasks, chapters, roles and events name has a text in every language,
// and every dialogue portrait stands in one of the dialogue box's places.
// Each problem starts with "file:line: ".

#include <map>
#include <set>
#include <string>
#include <vector>

namespace ContentCheck
{

// The dialogue box's portrait places, numbered from 1 in a story's lines.
constexpr int PortraitSlots = 4;

// The dictionary source (tab-separated: key, then one text per language column).
struct Dictionary
{
    bool loaded = false;
    std::set<std::string> keys;
    std::set<std::string> untranslated; // keys with an empty or missing language cell
};
Dictionary ReadDictionary(const std::string& path, std::vector<std::string>& errors);

// The problem with a text key, or empty when it is fine.
std::string KeyProblem(const Dictionary& dictionary, const std::string& key);

// One row of a table source: its line in the file and its cells (the first, skipped cell
// included, so a cell's index is its column in the header).
struct Row
{
    int line = 0;
    std::vector<std::string> cells;
    std::string Cell(size_t i) const { return i < cells.size() ? cells[i] : std::string(); }
};
struct Table
{
    std::string file; // the name used in messages
    bool loaded = false;
    std::vector<std::string> header; // the "#" line's cells
    std::vector<Row> rows;
    int Column(const std::string& name) const; // -1 when the header lacks it
};
Table ReadTable(const std::string& path, std::vector<std::string>& errors);

// The furniture ids of a town map source (MapInfo.json).
std::set<int> ReadMapFurniture(const std::string& path, std::vector<std::string>& errors);

struct Sources
{
    Table tasks, stories, roles, chapters, levelEvents, roleInfo;
    Table furnitureGroups, rooms, basic; // Furnituregroup, Roomunlock, Basic
    int levelCount = -1;                 // the shipped main levels; -1: not given
    std::string dramaDir;
    std::set<int> furniture;
    bool mapLoaded = false;
    Dictionary dictionary;
};

// Tasks whose story row or script is missing; story rows whose script is missing or whose
// furniture the map lacks; story scripts whose actors are no role, whose furniture the map
// lacks or whose text keys the dictionary lacks; table text keys the dictionary lacks; a task
// whose furniture is on no map or in no furniture group, a furniture group of a room the room
// table lacks, a room unlocked by a task that does not exist; a chapter whose main tasks cost
// more task coins than the levels before its end pay.
void CheckContent(const Sources& sources, std::vector<std::string>& errors);

// The 1-based line of the first `"name": value` in `text` (1 when not found).
int LineOf(const std::string& text, const std::string& name, const std::string& value);

} // namespace ContentCheck
