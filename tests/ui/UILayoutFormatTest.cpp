/*
 * These tests pin how ParseUILayout turns JSON text into a tree of nodes, and how TypeScale maps
 * names and numbers to text sizes. The first groups feed the reader literals, good ones to check
 * the resulting fields and broken ones to check the reason it gives. The scale tests then fix the
 * steps and the rounding between them. The last two walk the content folder and put each .prefab
 * there through the same reader, so a change to the format or the scale is also checked against
 * real layouts. A parse hands back a value that tests false on refusal, with the reason in the
 * error string, and that string is what a failing check prints.
 */
#include "ui/layout/UILayoutFormat.h"

#include "ui/layout/TypeScale.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Orvik
{
namespace
{
// Covers the plain path: nested children, the rect values, the field name and the walk over named
// nodes.
TEST(UILayoutFormatTest, ReadsNamedNodesWithTheirValues)
{
    std::string error;
    auto layout = ParseUILayout(R"({"format": 1, "kind": "panel", "name": "P", "root": {"name": "P", "kind": "canvas",
        "children": [{"name": "Panel", "children": [{"name": "_Title", "kind": "text", "textKey": "k", "fontSize": 30,
        "rect": {"pos": [0, 10], "size": [200, 40], "anchorMin": [0, 1], "anchorMax": [1, 1]}}]}]}})",
                                error);
    // ASSERT leaves the test here on a refusal, since the lines below reach through the result.
    // The error is streamed so that the log shows the reader's own reason.
    ASSERT_TRUE(layout) << error;
    // This is a reference into the parsed tree, so the layout must outlive it.
    const UILayoutNode& title = layout->root.children[0].children[0];
    EXPECT_EQ(title.kind, UILayoutKind::Text);
    EXPECT_EQ(title.textKey, "k");
    // Index 1 is the second number of the JSON pair: "pos": [0, 10] gives 10 here, and
    // "anchorMin": [0, 1] gives 1 below.
    EXPECT_EQ(title.position[1], 10.0f);
    EXPECT_EQ(title.anchorMin[1], 1.0f);
    // The field name drops the leading underscore, while the path checked below keeps it.
    EXPECT_EQ(UILayoutFieldName(title), "Title");
    std::vector<std::string> paths;
    // The walk leaves the root out of the paths and reports a parent before its child: root P
    // yields "Panel" and then "Panel/_Title", with no "P/" in front.
    ForEachUILayoutNode(layout->root, [&](const UILayoutNode&, const std::string& path) { paths.push_back(path); });
    EXPECT_EQ(paths, (std::vector<std::string>{"Panel", "Panel/_Title"}));
}

// A shipped child name may end in a blank: the path keeps it, the field does not.
TEST(UILayoutFormatTest, ATrailingBlankStaysInTheChildNameButNotInTheField)
{
    std::string error;
    auto layout = ParseUILayout(R"({"format": 1, "kind": "panel", "name": "P", "root": {"name": "P", "kind": "canvas",
        "children": [{"name": "_RewardTxt ", "kind": "text"}]}})",
                                error);
    ASSERT_TRUE(layout) << error;
    const UILayoutNode& reward = layout->root.children[0];
    EXPECT_EQ(reward.name, "_RewardTxt ");
    EXPECT_EQ(UILayoutFieldName(reward), "RewardTxt");
}

// Besides the values given, this pins what a node holds when a setting is left out, which code
// reading the tree has to tell apart from a real value.
TEST(UILayoutFormatTest, ReadsLayoutGroupsFittersElementsAndTextFitting)
{
    std::string error;
    auto layout = ParseUILayout(R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T",
        "layout": {"type": "horizontal", "spacing": 12, "padding": [1, 2, 3, 4], "childAlignment": "MiddleCenter",
                   "childControlWidth": true, "childScaleWidth": true},
        "fitter": {"horizontal": "preferred", "vertical": "min"},
        "children": [
          {"name": "g", "layout": {"type": "grid", "spacing": [4, 6], "cellSize": [50, 60], "constraint": "columns",
                                   "constraintCount": 3}},
          {"name": "e", "element": {"preferredWidth": 80, "ignoreLayout": true}},
          {"name": "t", "kind": "text", "fontSize": 30, "minFontSize": 18, "wrap": true}]}})",
                                error);
    ASSERT_TRUE(layout) << error;
    const UILayoutNode& root = layout->root;
    ASSERT_TRUE(root.layoutGroup && root.fitter);
    EXPECT_EQ(root.layoutGroup->type, "horizontal");
    // Spacing comes in two forms: a horizontal group gives one number, read back from the first
    // slot, and the grid below gives a pair, so [4, 6] puts 6 in the second.
    EXPECT_EQ(root.layoutGroup->spacing[0], 12.0f);
    EXPECT_EQ(root.layoutGroup->padding[3], 4.0f);
    EXPECT_EQ(root.layoutGroup->childAlignment, "MiddleCenter");
    EXPECT_TRUE(root.layoutGroup->childControlWidth);
    EXPECT_TRUE(root.layoutGroup->childScaleWidth);
    // The JSON sets childControlWidth but not childControlHeight, so an omitted flag must read as
    // false.
    EXPECT_FALSE(root.layoutGroup->childControlHeight);
    EXPECT_EQ(root.fitter->horizontal, "preferred");
    EXPECT_EQ(root.fitter->vertical, "min");
    const UILayoutGroupSpec& grid = *root.children[0].layoutGroup;
    EXPECT_EQ(grid.spacing[1], 6.0f);
    EXPECT_EQ(grid.cellSize[1], 60.0f);
    EXPECT_EQ(grid.constraint, "columns");
    EXPECT_EQ(grid.constraintCount, 3);
    ASSERT_TRUE(root.children[1].element);
    EXPECT_EQ(root.children[1].element->preferredWidth, 80.0f);
    // Only preferredWidth is given, so minWidth keeps -1. That marks a size nobody set and keeps
    // it distinct from a real 0.
    EXPECT_EQ(root.children[1].element->minWidth, -1.0f);
    EXPECT_TRUE(root.children[1].element->ignoreLayout);
    EXPECT_TRUE(root.children[2].wrap);
    EXPECT_EQ(root.children[2].minFontSize, 18);
    // A node without a "fitter" block has no fitter at all, rather than one with default modes.
    EXPECT_FALSE(root.children[0].fitter);
}

TEST(UILayoutFormatTest, RefusesMalformedLayoutsWithTheReason)
{
    // Each entry pairs a broken text with a piece of the message it must produce, so a text
    // refused for some other reason still fails. Names clash in two ways: two siblings called "a"
    // give "two children", while "_x" under two different parents gives "bound". Limits are
    // compared after step names are resolved, so a "caption" size with a "title" minimum is
    // refused just as 20 with 30 is. A new refusal in the reader needs its own entry here.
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
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "layout": {"type": "circle"}}})",
         "unknown layout type"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "layout": {"type": "horizontal",
            "cellSize": [10, 10]}}})",
         "belongs to a grid"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "layout": {"type": "grid",
            "constraintCount": 0}}})",
         "constraintCount"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "layout": {"type": "grid",
            "childControlWidth": true}}})",
         "belongs to a horizontal or vertical"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "fitter": {"horizontal": "max"}}})",
         "unknown fit mode"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "element": {"minWidth": "5"}}})",
         "element size"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "kind": "text", "fontSize": 20,
            "minFontSize": 30}})",
         "minFontSize"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "kind": "text", "fontSize": "huge"}})",
         "names no step"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "kind": "text", "fontSize": "caption",
            "minFontSize": "title"}})",
         "minFontSize"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "wrap": true}})", "belong to a text"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "fixedSprite": true}})",
         "fixed sprite"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "kind": "button", "taps": false}})",
         "belongs to an image"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "kind": "image", "taps": 0}})",
         "\"taps\" is not true or false"},
        {R"({"format": 1, "kind": "panel", "name": "P", "reportsName": false, "root": {"name": "P", "kind": "canvas"}})",
         "on a template"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "children": [{"name": "t",
            "kind": "template", "template": "X", "layout": {"type": "vertical"}}]}})",
         "takes no layout group"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "kind": "text",
            "input": {"characterLimit": 5}}})",
         "an input is an image"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "kind": "image",
            "input": {"placeholder": "P"}, "children": [{"name": "P"}]}})",
         "is not a text child"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "kind": "image",
            "input": {"characterLimit": -1}}})",
         "characterLimit"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "kind": "image",
            "input": {"maxLength": 3}}})",
         "unknown input field"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "kind": "image",
            "curve": {"radius": 300}}})",
         "a curve bends a text"},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "kind": "text",
            "curve": {"radius": 0}}})",
         "curve \"radius\""},
        {R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T", "kind": "text",
            "curve": {"radius": 300, "down": true}}})",
         "unknown curve field"},
    };
    for (const auto& [text, reason] : cases)
    {
        // A fresh string for each case, so a reason left by the previous one cannot satisfy the
        // search below.
        std::string error;
        // EXPECT rather than ASSERT, so one text that is wrongly accepted does not hide the cases
        // after it.
        EXPECT_FALSE(ParseUILayout(text, error)) << text;
        // Only the fragment has to appear, so the wording around it may change freely.
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

// A font size may be a step name, a plain number or absent. In each case the node ends up holding
// a number.
TEST(UILayoutFormatTest, ATextNamesAStepOfTheTypeScale)
{
    std::string error;
    const auto layout = ParseUILayout(R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T",
        "children": [{"name": "a", "kind": "text", "fontSize": "title", "minFontSize": "caption"},
                     {"name": "b", "kind": "text", "fontSize": "button"}, {"name": "c", "kind": "text"},
                     {"name": "d", "kind": "text", "fontSize": 22}]}})",
                                      error);
    ASSERT_TRUE(layout) << error;
    const auto& c = layout->root.children;
    // Compared with the scale's own entry instead of a literal, so resizing a step does not break
    // this line.
    EXPECT_EQ(c[0].fontSize, TypeScale::Named("title")->size);
    EXPECT_EQ(c[0].minFontSize, TypeScale::Named("caption")->size);
    EXPECT_EQ(c[1].fontSize, TypeScale::Named("button")->size);
    EXPECT_EQ(c[2].fontSize, TypeScale::Body().size); // a text that names no size is body text
    // The face is looked up from the size alone, so two texts of equal size get the same face.
    EXPECT_EQ(TypeScale::Face(c[0].fontSize), "bold");
    EXPECT_EQ(TypeScale::Face(c[2].fontSize), "sans");
    EXPECT_EQ(TypeScale::Face(c[3].fontSize), "sans");
    // A literal on purpose to the value 22: moving the smallest step fails here and in the table
    // of the next test.
    EXPECT_EQ(TypeScale::Smallest(), 22);
}

// A size set by code lands on the nearest step (the larger of two as near), never below the smallest.
TEST(UILayoutFormatTest, ACodeSizeTakesTheNearestStep)
{
    // The steps reached here are 22, 26, 32 and 40. Ties go up: 24 is 2 away from both 22 and 26
    // and gives 26, and 29 is 3 away from 26 and 32 and gives 32. 28 is nearer to 26 and goes
    // down. 0 and 13 rise to 22. 50 falls to 40, so adding a step anywhere from 41 to 60 would
    // break that case.
    const std::pair<int, int> cases[] = {{13, 22}, {20, 22}, {24, 26}, {28, 26}, {29, 32}, {30, 32},
                                         {36, 40}, {45, 40}, {50, 40}, {22, 22}, {0, 22}};
    for (const auto& [size, step] : cases)
        EXPECT_EQ(TypeScale::Nearest(size), step) << size;
    EXPECT_EQ(TypeScale::Size("caption"), 22);
    // An unknown name falls back to the body size here, whereas the layout reader refuses one, as
    // the "huge" case above shows.
    EXPECT_EQ(TypeScale::Size("nope"), TypeScale::Body().size);
}

// Checks a node and then its children by recursion, passing the path so far down so that a failure
// names the exact text.
void ExpectOnTheScale(const UILayoutNode& node, const std::string& at)
{
    const std::string here = at + "/" + node.name;
    if (node.kind == UILayoutKind::Text)
    {
        // OfSize gives null for a number that is no step, so the size must match a step exactly;
        // being near one is not enough.
        EXPECT_NE(TypeScale::OfSize(node.fontSize), nullptr) << here << " is drawn at " << node.fontSize;
        // Zero or less means the text has no minimum. A minimum need not be a step itself, it only
        // may not go below the smallest one.
        if (node.minFontSize > 0) EXPECT_GE(node.minFontSize, TypeScale::Smallest()) << here;
    }
    // Runs for nodes of any kind, because texts sit below canvases, images and other nodes.
    for (const UILayoutNode& child : node.children)
        ExpectOnTheScale(child, here);
}

// Every text of every shipped layout at a step of the one type scale (uilayoutc fails the build
// on the same).
TEST(UILayoutFormatTest, EveryShippedTextIsOnTheTypeScale)
{
    const std::filesystem::path root = std::filesystem::path(ORVIK_CONTENT_DIR) / "Assets/GameMain/UI/UguiGen";
    // The iterator throws if the folder does not exist, so a wrong content path fails the test
    // instead of passing with nothing checked.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    {
        if (entry.path().extension() != ".prefab") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        const auto layout = ParseUILayout(text.str(), error);
        // A layout that does not parse is passed over here, because EveryShippedLayoutReads
        // reports it with its reason.
        if (layout) ExpectOnTheScale(layout->root, entry.path().filename().string());
    }
}

// A shipped layout the reader refuses leaves its panel empty in the game with only a logged error.
TEST(UILayoutFormatTest, EveryShippedLayoutReads)
{
    const std::filesystem::path root = std::filesystem::path(ORVIK_CONTENT_DIR) / "Assets/GameMain/UI/UguiGen";
    int read = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    {
        if (entry.path().extension() != ".prefab") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        // EXPECT keeps the loop going, so one run lists all the refused files.
        EXPECT_TRUE(ParseUILayout(text.str(), error)) << entry.path() << ": " << error;
        // Counts files tried, including refused ones, so the check below concerns the folder and
        // not the parsing.
        ++read;
    }
    // Without this, an empty or half-copied folder would pass, as the loop would have little or
    // nothing to refuse. At least 101 layouts must be found.
    EXPECT_GT(read, 100);
}
} // namespace
} // namespace Orvik
