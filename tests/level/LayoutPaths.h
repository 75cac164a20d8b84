#pragma once
// Every node path of a shipped layout with its kind, for tests that the views' bound children
// are where the views look them up.

#include "ui/layout/UILayoutFormat.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>

namespace Testing
{
// asset: a path under the content root, such as "Assets/GameMain/UI/UguiGen/Level/X.prefab".
inline std::map<std::string, Orvik::UILayoutKind> LayoutPaths(const std::string& asset)
{
    std::ifstream file(std::string(ORVIK_CONTENT_DIR) + "/" + asset, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    auto layout = Orvik::ParseUILayout(text.str(), error);
    EXPECT_TRUE(layout) << asset << ": " << error;
    std::map<std::string, Orvik::UILayoutKind> paths;
    if (layout)
        Orvik::ForEachUILayoutNode(layout->root, [&](const Orvik::UILayoutNode& node, const std::string& path)
                                   { paths[path] = node.kind; });
    return paths;
}
} // namespace Testing
