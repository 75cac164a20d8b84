#pragma once
// The checks of the guide scripts: every file the selection names exists and reads
// cleanly, panel texts name a panel, node paths exist in the UI layouts, board cells lie
// on the 9 by 11 board, event ids are 1 to 9 and finish rules are known.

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

// Problems of one guide file (`file` names it in the messages).
void CheckGuideData(const std::string& file, const Orvik::GuideData& data, const Layouts& layouts,
                    std::vector<std::string>& errors);

// Every bubble's text key is a row of the dictionary source (tab-separated, key first).
void CheckTextKeys(const std::string& file, const Orvik::GuideData& data, const std::string& dictionaryPath,
                   std::vector<std::string>& errors);

} // namespace GuideCheck
