#pragma once
// The checks of the guide scripts: every file the selection names exists and reads
// cleanly, panel texts name a panel, node paths exist in the UI layouts, board cells lie
// on the 9 by 11 board, event ids are 1 to 9 and finish rules are known.

#include "ContentCheck.h"
#include "quest/guide/GuideData.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace GuideCheck
{

struct Layouts
{
    std::set<std::string> panels;    // panel layout names
    std::set<std::string> nodeNames; // every node name of every layout
    std::set<std::string> nodePaths; // every full path from a layout's root ("GameView/_Panel/...")
};

// Reads every layout under `folder` (".prefab" files of the UI layout format).
Layouts ReadLayouts(const std::string& folder, std::vector<std::string>& errors);

// Problems of one guide file (`file` names it in the messages, `text` is its source, for the
// line of each guide named).
void CheckGuideData(const std::string& file, const std::string& text, const Orvik::GuideData& data,
                    const Layouts& layouts, std::vector<std::string>& errors);

// Guides that can never start: condition records outside a level guide (they hold only inside
// a normal level), a task condition naming no task of `taskIds` (empty: not checked), and two
// guides of the joined list starting at the same moment. `text` is the file's source, for the
// line of each guide named in a refusal.
struct GuideFile
{
    std::string name;
    std::string text;
    const Orvik::GuideData* data = nullptr;
};
void CheckStartable(const std::vector<GuideFile>& files, const std::set<int>& taskIds,
                    std::vector<std::string>& errors);

// The ids of a data table source (tab-separated, the id in the second column).
std::set<int> ReadTableIds(const std::string& path, std::vector<std::string>& errors);

// The line of a guide's "GuideItemIdx" in its file (1 when not found).
int GuideLine(const std::string& text, int guideId);

// Every bubble's text key is a row of the dictionary with a text in every language column.
void CheckTextKeys(const std::string& file, const std::string& text, const Orvik::GuideData& data,
                   const ContentCheck::Dictionary& dictionary, std::vector<std::string>& errors);

} // namespace GuideCheck
