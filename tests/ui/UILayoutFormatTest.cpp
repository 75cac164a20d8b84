#include "ui/layout/UILayoutFormat.h"

#include <gtest/gtest.h>

namespace Orvik
{
namespace
{
TEST(UILayoutFormatTest, ReadsNamedNodesWithTheirValues)
{
    std::string error;
    auto layout = ParseUILayout(R"({"format": 1, "kind": "panel", "name": "P", "root": {"name": "P", "kind": "canvas",
        "children": [{"name": "Panel", "children": [{"name": "_Title", "kind": "text", "textKey": "k", "fontSize": 30,
        "rect": {"pos": [0, 10], "size": [200, 40], "anchorMin": [0, 1], "anchorMax": [1, 1]}}]}]}})",
                                error);
    ASSERT_TRUE(layout) << error;
    const UILayoutNode& title = layout->root.children[0].children[0];
    EXPECT_EQ(title.kind, UILayoutKind::Text);
    EXPECT_EQ(title.textKey, "k");
    EXPECT_EQ(title.position[1], 10.0f);
    EXPECT_EQ(title.anchorMin[1], 1.0f);
    EXPECT_EQ(UILayoutFieldName(title), "Title");
    std::vector<std::string> paths;
    ForEachUILayoutNode(layout->root, [&](const UILayoutNode&, const std::string& path) { paths.push_back(path); });
    EXPECT_EQ(paths, (std::vector<std::string>{"Panel", "Panel/_Title"}));
}

TEST(UILayoutFormatTest, RefusesMalformedLayoutsWithTheReason)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{", "not a JSON object"},
        {R"({"format": 2, "kind": "panel", "name": "P", "root": {"name": "P", "kind": "canvas"}})", "\"format\""},
        {R"({"format": 1, "kind": "panel", "name": "P", "root": {"name": "Q", "kind": "canvas"}})", "root node"},
        {R"({"format": 1, "kind": "panel", "name": "P", "root": {"name": "P"}})", "canvas"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "children": [{"name": "a"}, {"name": "a"}]}})",
         "two children"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "children": [{"name": "_x"},
            {"name": "b", "children": [{"name": "_x"}]}]}})",
         "bound"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "kind": "sprite"}})", "unknown kind"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "colour": [1]}})", "unknown field"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "rect": {"size": [1]}}})",
         "two numbers"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "children": [{"name": "a",
            "kind": "template"}]}})",
         "names its template"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "children": [{"name": "a/b"}]}})",
         "slash"},
    };
    for (const auto& [text, reason] : cases)
    {
        std::string error;
        EXPECT_FALSE(ParseUILayout(text, error)) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}
} // namespace
} // namespace Orvik
