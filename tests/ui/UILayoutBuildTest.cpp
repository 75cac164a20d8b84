/*
 * Builds UI layouts into scene objects and checks what comes out: components, sizes, and where
 * things stand on the screen. Small layouts are written inline as JSON and parsed; shipped ones
 * are fetched by path from the layout library, and both then go through the same Build call. Tests
 * that depend on the screen's shape run once per size listed at the end, and turn canvas units
 * into pixels with the canvas's scale factor. Tests of wording take English and Chinese texts from
 * the shipped dictionary and measure them against their boxes.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/LineBreak.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RichText.h"
#include "ui/UIFixture.h"
#include "ui/layout/UILayoutLibrary.h"
#include "ui/text/TextProOnACircleCurve.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <vector>

namespace Orvik
{
namespace
{
using Dictionary = std::map<std::string, std::pair<std::string, std::string>>; // key -> English, Chinese

// Reads one entry per line from its first three tab-separated cells; further cells are ignored. A
// key that occurs twice keeps its last line, and a file that can't be opened gives an empty
// dictionary, not an error.
Dictionary ShippedDictionary()
{
    Dictionary dictionary;
    std::ifstream keys(std::filesystem::path(ORVIK_CONTENT_DIR) / "i18n" / "keys.tsv");
    for (std::string line; std::getline(keys, line);)
    {
        std::istringstream cells(line);
        // Declared inside the loop on purpose: getline on a used-up line leaves its string as it
        // was, so strings kept between lines would hand a short line the words of the one before.
        // Here a missing cell stays empty.
        std::string key, english, chinese;
        std::getline(cells, key, '\t');
        std::getline(cells, english, '\t');
        std::getline(cells, chinese, '\t');
        dictionary[key] = {english, chinese};
    }
    return dictionary;
}

class UILayoutBuildTest : public Testing::UIFixture
{
protected:
    // Parses an inline layout and builds it without a parent. A parse error is recorded with its
    // message and gives null, so callers assert the result before they use it. A second call in
    // the same test replaces the layout kept from the first.
    Platform::SceneObject* Build(const char* text)
    {
        std::string error;
        m_Layout = ParseUILayout(text, error);
        EXPECT_TRUE(m_Layout) << error;
        return m_Layout ? UILayoutLibrary::Instance().Build(Engine(), *m_Layout, nullptr) : nullptr;
    }
    // Kept in the fixture, not in Build, so that the parsed layout is still there while the test
    // works on the objects built from it.
    std::optional<UILayout> m_Layout;
};

TEST_F(UILayoutBuildTest, AnInputTakesItsLimitAndShowsItsTextAndPlaceholderOnItsChildren)
{
    // The input names its placeholder and its text by the names of its children, which come later
    // in the JSON, so both links can only be resolved once the children are known.
    Platform::SceneObject* box = Build(R"({"format": 1, "kind": "template", "name": "Box", "root": {"name": "Box",
        "kind": "image", "input": {"characterLimit": 3, "placeholder": "_Hint", "text": "Text"},
        "children": [{"name": "_Hint", "kind": "text", "text": "Name"}, {"name": "Text", "kind": "text"}]}})");
    ASSERT_NE(box, nullptr);
    auto* field = box->GetComponent<Platform::InputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->CharacterLimit(), 3);
    // One character over the limit of 3: the field cuts "abcd" to "abc", passes it to the label on
    // the "Text" child and hides the hint. Emptying the field below brings the hint back.
    field->SetText("abcd");
    EXPECT_EQ(box->Find("Text")->GetComponent<Platform::TextLabel>()->Text(), "abc");
    EXPECT_FALSE(box->Find("_Hint")->ActiveSelf());
    field->SetText("");
    EXPECT_TRUE(box->Find("_Hint")->ActiveSelf());
}

TEST_F(UILayoutBuildTest, APictureThatTakesNoTapsIsNoRaycastTarget)
{
    // "Plate" leaves "taps" out to pin the default: a picture takes taps unless its layout says
    // otherwise.
    Platform::SceneObject* root = Build(R"({"format": 1, "kind": "template", "name": "Box", "root": {"name": "Box",
        "children": [{"name": "Glow", "kind": "image", "taps": false}, {"name": "Plate", "kind": "image"}]}})");
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->Find("Glow")->GetComponent<Platform::SpriteRenderer>()->RaycastTarget());
    EXPECT_TRUE(root->Find("Plate")->GetComponent<Platform::SpriteRenderer>()->RaycastTarget());
}

TEST_F(UILayoutBuildTest, ACurvedTextCarriesItsCurveAndOthersNone)
{
    // Both nodes are texts with the same words, so the "curve" entry alone decides which gets the
    // component. "up" is given as false and checked below, so the direction is seen to come from
    // the layout along with the radius.
    Platform::SceneObject* root = Build(R"({"format": 1, "kind": "template", "name": "Box", "root": {"name": "Box",
        "children": [{"name": "Arched", "kind": "text", "text": "Reward", "curve": {"radius": 320, "up": false}},
                     {"name": "Flat", "kind": "text", "text": "Reward"}]}})");
    ASSERT_NE(root, nullptr);
    auto* curve = root->Find("Arched")->GetComponent<TextProOnACircleCurve>();
    ASSERT_NE(curve, nullptr);
    EXPECT_FLOAT_EQ(curve->radius, 320.0f);
    EXPECT_FALSE(curve->isUp);
    EXPECT_EQ(root->Find("Flat")->GetComponent<TextProOnACircleCurve>(), nullptr);
}

TEST_F(UILayoutBuildTest, AGroupWithAFitterPlacesItsChildrenAndSizesItself)
{
    // The row starts 10 wide, too narrow for its children, so the width checked below can only
    // come from the fitter. The padding puts 5 on the left and 5 on the right.
    Platform::SceneObject* row = Build(R"({"format": 1, "kind": "template", "name": "Row", "root": {"name": "Row",
        "rect": {"size": [10, 50]},
        "layout": {"type": "horizontal", "spacing": 10, "padding": [5, 5, 0, 0], "childScaleWidth": true},
        "fitter": {"horizontal": "preferred"},
        "children": [{"name": "a", "rect": {"size": [40, 50]}},
                     {"name": "b", "rect": {"size": [40, 50]}, "element": {"ignoreLayout": true}},
                     {"name": "c", "rect": {"size": [20, 50]}}]}})");
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->GetComponent<Platform::HorizontalLayoutGroup>(), nullptr);
    // Scaled after the build but before the frame that lays the row out. With childScaleWidth the
    // group counts the scaled width, so "c" takes 40 and not 20.
    row->Find("c")->SetLocalScale({2, 2, 1});
    Engine().RunFrames(1);
    // 5 + 40 + 10 + 20 × 2 + 5; "b" takes no part.
    EXPECT_FLOAT_EQ(row->GetComponent<Platform::RectTransform>()->Size().x, 100.0f);
    // A child's left edge in the row's own units. The rectangle is in the child's units, so it is
    // scaled before the position is added: "c" starts at -10 in its own units, which is -20 in the
    // row, and with its centre at 25 its edge is at 5.
    auto left = [&](const char* name)
    {
        auto* rect = row->Find(name)->GetComponent<Platform::RectTransform>();
        return rect->GetRect().x * row->Find(name)->LocalScale().x + row->Find(name)->LocalPosition().x;
    };
    // The row is 100 wide about its centre, so it begins at -50. "a" follows the padding at -50 +
    // 5 = -45, and "c" comes after a's 40 and the spacing of 10, at 5. Had "b" been counted, "c"
    // would stand 50 further right.
    EXPECT_FLOAT_EQ(left("a"), -45.0f);
    EXPECT_FLOAT_EQ(left("c"), 5.0f);
}

TEST_F(UILayoutBuildTest, TextNodesTakeWrappingAndBestFit)
{
    // Giving "minFontSize" is what turns automatic sizing on; "fontSize" then becomes the upper
    // limit, as the checks below show.
    Platform::SceneObject* root = Build(R"({"format": 1, "kind": "template", "name": "T", "root": {"name": "T",
        "children": [{"name": "t", "kind": "text", "text": "aaaa bbbb cccc", "fontSize": 20, "minFontSize": 10,
                      "wrap": true, "rect": {"size": [60, 50]}}]}})");
    ASSERT_NE(root, nullptr);
    auto* text = root->Find("t")->GetComponent<Platform::RichText>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->EnableWordWrapping());
    EXPECT_TRUE(text->EnableAutoSizing());
    EXPECT_EQ(text->FontSizeMax(), 20);
    Engine().RunFrames(1);
    // At 20 three lines (72 high) overflow 50; the fitted size keeps every line inside.
    EXPECT_LT(text->FontSize(), 20);
    EXPECT_LE(text->LineCount() * 1.2f * text->FontSize(), 50.0f);
    // The box is 60 wide about its centre, so its right edge is at 30.
    EXPECT_LE(text->BoundsMax().x, 30.0f + 1e-3f);
}
// A template instance that names no size is as large as its template (the error panel's
// Continue button was 100 wide and broke its caption inside the word); one that names a size
// keeps it.
// One arrow picture serves both ways: a node's scale mirrors it, and the team screens' back
// buttons point back.
TEST_F(UILayoutBuildTest, AScaledNodeMirrorsItsPictureAndTheBackArrowsPointBack)
{
    // "Right" has no scale of its own and shows that the default stays 1, so the mirroring of
    // "Left" is due to its entry alone.
    Platform::SceneObject* box = Build(R"({"format": 1, "kind": "template", "name": "Box", "root": {"name": "Box",
        "children": [{"name": "Left", "kind": "image", "rect": {"scale": [-1, 1]}}, {"name": "Right", "kind": "image"}]}})");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Find("Left")->LocalScale().x, -1.0f);
    EXPECT_EQ(box->Find("Right")->LocalScale().x, 1.0f);
    for (const char* path :
         {"Assets/GameMain/UI/UguiGen/Team/TeamJoinUI.prefab", "Assets/GameMain/UI/UguiGen/Team/TeamInfoUI.prefab",
          "Assets/GameMain/UI/UguiGen/Team/TeamCreateUI.prefab", "Assets/GameMain/UI/UguiGen/Team/TeamChat.prefab"})
    {
        const UILayout* layout = UILayoutLibrary::Instance().Get(path);
        ASSERT_NE(layout, nullptr) << path;
        Platform::SceneObject* root = UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr);
        // A failed build is folded into a null button, so the one assertion below covers both. The
        // button may sit at any depth, but the arrow has to be found from the button itself, so an
        // arrow elsewhere in the panel can't satisfy the test.
        Platform::SceneObject* exit = root != nullptr ? root->FindDeep("_ExitBtn") : nullptr;
        ASSERT_NE(exit, nullptr) << path;
        Platform::SceneObject* arrow = exit->Find("arrow");
        ASSERT_NE(arrow, nullptr) << path;
        EXPECT_EQ(arrow->LocalScale().x, -1.0f) << path;
    }
}

TEST_F(UILayoutBuildTest, ATemplateInstanceWithoutASizeTakesItsTemplatesSize)
{
    // One node of a shipped layout and the size it must have once built, in canvas units. The
    // sizes are spelled out here, so a change to a template or to one of these nodes has to be
    // matched in the table.
    struct Case
    {
        const char* layout;
        const char* node;
        float width, height;
    };
    const Case cases[] = {
        {.layout = "Assets/GameMain/UI/UguiGen/Common/ErrorCodePanel.prefab",
         .node = "_ContinueBtn",
         .width = 256,
         .height = 80},
        {.layout = "Assets/GameMain/UI/UguiGen/Setting/SettingPanel.prefab",
         .node = "_MusicBtn",
         .width = 192,
         .height = 80},
        {.layout = "Assets/GameMain/UI/UguiGen/Mail/MailMainUI.prefab", .node = "_Claim", .width = 166, .height = 80},
        {.layout = "Assets/GameMain/UI/UguiGen/Town/TownMainUI.prefab", .node = "_GoldBtn", .width = 160, .height = 60},
    };
    for (const Case& c : cases)
    {
        const UILayout* layout = UILayoutLibrary::Instance().Get(c.layout);
        ASSERT_NE(layout, nullptr) << c.layout;
        Platform::SceneObject* root = UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr);
        ASSERT_NE(root, nullptr);
        Platform::SceneObject* node = root->FindDeep(c.node);
        ASSERT_NE(node, nullptr) << c.node;
        const Platform::Vector2 size = node->GetComponent<Platform::RectTransform>()->SizeDelta();
        EXPECT_FLOAT_EQ(size.x, c.width) << c.layout << " " << c.node;
        EXPECT_FLOAT_EQ(size.y, c.height) << c.layout << " " << c.node;
    }
    // The loop has already asserted that this layout is found and builds, so neither is checked
    // again. The panel is built afresh because the loop's objects are out of reach here.
    const UILayout* error = UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/Common/ErrorCodePanel.prefab");
    Platform::SceneObject* panel = UILayoutLibrary::Instance().Build(Engine(), *error, nullptr);
    auto* caption = panel->FindDeep("_ContinueBtn")->FindDeep("_TextInfo")->GetComponent<Platform::TextLabel>();
    // The words are set before measuring, since the layout's own caption may differ. The limit of
    // 256 is the button's width from the first case above; the two have to change together.
    caption->SetText("Continue");
    EXPECT_LE(caption->PreferredSize().x, 256.0f) << "the caption fits on one line";
}
// The town's side widgets carry their badges inside their frames, in the top-right corner, all
// alike: no dot hangs off a frame's edge, and none lies over the widget's prize or title.
TEST_F(UILayoutBuildTest, TheTownsSideWidgetsKeepTheirBadgesInsideTheirFrames)
{
    // clearOf names nodes in the widget that the badge must not overlap. Where it is empty, only
    // the badge's place in the frame is checked.
    struct Case
    {
        const char* widget;
        const char* badge;
        std::vector<const char*> clearOf;
    };
    // A widget with two badges has one entry for each, since the two are placed on their own.
    const Case cases[] = {
        {.widget = "SailingRaceBtn", .badge = "_SailingRaceRed", .clearOf = {}},
        {.widget = "OneHourMatchBtn", .badge = "_OneHourMatchRed", .clearOf = {}},
        {.widget = "TurnPlateBtn", .badge = "_SpinRed", .clearOf = {}},
        {.widget = "MatchPassBtn", .badge = "_MatchPassRedPoint", .clearOf = {}},
        {.widget = "MatchPassBtn", .badge = "_MatchPassGreenPoint", .clearOf = {}},
        {.widget = "PushOffBtn", .badge = "_PushOffRedPoint", .clearOf = {"_PushOffCurReward", "_PushOffTargetItem"}},
        {.widget = "MasterChefBtn", .badge = "_MasterChefPoint", .clearOf = {"_RankTitle", "_planePos"}},
    };
    for (const Case& c : cases)
    {
        // Adds the widget and badge to the failures below, which would otherwise show bare
        // coordinates.
        SCOPED_TRACE(std::string(c.widget) + " " + c.badge);
        const UILayout* layout =
            UILayoutLibrary::Instance().Get(std::string("Assets/GameMain/UI/UguiGen/Town/") + c.widget + ".prefab");
        ASSERT_NE(layout, nullptr);
        Platform::SceneObject* root = UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr);
        ASSERT_NE(root, nullptr);
        Platform::SceneObject* badge = root->FindDeep(c.badge);
        ASSERT_NE(badge, nullptr);
        const auto* frameRect = root->GetComponent<Platform::RectTransform>();
        // Corner 0 is the lower left and corner 2 the upper right, so these two are enough for the
        // edges of an upright box.
        const auto frame = frameRect->WorldCorners();
        const auto dot = badge->GetComponent<Platform::RectTransform>()->WorldCorners();
        // World length of one canvas unit, which lets a margin given in canvas units be compared
        // with world corners. A frame 200 units wide that spans 3 world units gives 0.015, so the
        // 4 units allowed below are 0.06. The frame's width must not be zero.
        const float unit = (frame[2].x - frame[0].x) / frameRect->Size().x;
        // The 0.01 absorbs rounding, so a badge flush with the edge still counts as inside.
        EXPECT_GE(dot[0].x, frame[0].x - 0.01f);
        EXPECT_GE(dot[0].y, frame[0].y - 0.01f);
        EXPECT_LE(dot[2].x, frame[2].x + 0.01f);
        EXPECT_LE(dot[2].y, frame[2].y + 0.01f);
        // ...in its top-right corner, a few canvas units from both edges...
        EXPECT_LE(frame[2].x - dot[2].x, 4.0f * unit);
        EXPECT_LE(frame[2].y - dot[2].y, 4.0f * unit);
        // ...clear of the widget's own prize and title.
        for (const char* other : c.clearOf)
        {
            Platform::SceneObject* o = root->FindDeep(other);
            ASSERT_NE(o, nullptr) << other;
            const auto box = o->GetComponent<Platform::RectTransform>()->WorldCorners();
            // Two upright boxes are clear of each other as soon as one axis separates them, so one
            // true comparison is enough. The tolerance lets boxes that merely touch count as
            // apart: a badge starting at x = 40 is clear of a title ending at 40.
            const bool apart = dot[0].x >= box[2].x - 0.01f || dot[2].x <= box[0].x + 0.01f ||
                               dot[0].y >= box[2].y - 0.01f || dot[2].y <= box[0].y + 0.01f;
            EXPECT_TRUE(apart) << c.badge << " lies over " << other;
        }
    }
}
// A canvas matches the screen's width or height before its children are placed: a node at its
// top edge stands at the top of every screen shape, from a 3:4 tablet to a tall phone.
class UILayoutCanvasTest : public Testing::UIFixture, public testing::WithParamInterface<Platform::Vector2Int>
{
protected:
    // The size has to be set first, because the base SetUp hands it to the engine's backend; set
    // afterwards, it would leave the test on the default screen.
    void SetUp() override
    {
        screenSize = GetParam();
        Testing::UIFixture::SetUp();
    }
};

TEST_P(UILayoutCanvasTest, AnEdgeAnchoredNodeStandsAtTheEdge)
{
    const Platform::Vector2Int screen = GetParam();
    // Compares the two aspect ratios by cross-multiplying, which keeps whole numbers and avoids
    // rounding near the limit. For 540x960 it is 613440 < 614400, so the width is matched; for
    // 768x1024 it is 872448 against 655360, so the height is. An exact 640x1136 falls to the
    // height.
    const float match = screen.x * 1136 < screen.y * 640 ? 0.0f : 1.0f; // narrower than the reference: its width
    EXPECT_FLOAT_EQ(UILayoutLibrary::SuitableMatch(screen.x, screen.y, 640, 1136), match);
    std::string error;
    const std::optional<UILayout> layout = ParseUILayout(
        R"({"format": 1, "kind": "panel", "name": "Bar", "root": {"name": "Bar", "kind": "canvas", "children": [
            {"name": "Top", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pos": [0, -90], "size": [540, 180]}}]}})",
        error);
    ASSERT_TRUE(layout) << error;
    Platform::SceneObject* root = UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr);
    ASSERT_NE(root, nullptr);
    const auto* canvas = root->GetComponent<Platform::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FLOAT_EQ(canvas->MatchWidthOrHeight(), match);
    // the canvas's half height in canvas units, less half the bar's
    const float half = static_cast<float>(screen.y) / canvas->ScaleFactor() / 2.0f;
    EXPECT_NEAR(root->Find("Top")->LocalPosition().y, half - 90.0f, 0.5f);
}

// The small system windows stand clear of the screen's sides on a phone: every picture and label
// they draw keeps 16 pixels from both edges (a full-screen dimmer aside).
TEST_P(UILayoutCanvasTest, TheSystemWindowsKeepClearOfTheScreenSides)
{
    const char* panels[] = {"Setting/EditProfilePanel", "Common/ErrorCodePanel", "Shop/PayFailedPanel",
                            "Shop/PurchaseFailedPanel", "Level/QuitLevelPanel",  "Setting/SettingHeadPanel",
                            "Setting/AboutPanel",       "Shop/AdvertisingPanel", "Town/GiftRewardPanel",
                            "Shop/BuyGoldConfirmPanl",  "Setting/SettingPanel"};
    // Screen width in real pixels. The margins below are in the same pixels and do not grow with
    // the canvas: on a screen 640 wide a node must lie between 16 and 624, on one 1080 wide
    // between 16 and 1064.
    const float width = static_cast<float>(GetParam().x);
    for (const char* panel : panels)
    {
        SCOPED_TRACE(panel);
        const UILayout* layout =
            UILayoutLibrary::Instance().Get(std::string("Assets/GameMain/UI/UguiGen/") + panel + ".prefab");
        ASSERT_NE(layout, nullptr);
        Platform::SceneObject* root = UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr);
        ASSERT_NE(root, nullptr);
        // the canvas spans the screen, centred on its root; a canvas unit is `scale` pixels
        const float scale = root->GetComponent<Platform::Canvas>()->ScaleFactor();
        // World position of the screen's left edge. Half the screen's width is divided by the
        // scale first, since TransformPoint takes the canvas's own units.
        const float left = root->TransformPoint({-width / scale / 2.0f, 0.0f, 0.0f}).x;
        std::vector<Platform::RectTransform*> rects;
        root->GetComponentsInChildren(rects);
        int drawn = 0;
        for (const Platform::RectTransform* rect : rects)
        {
            const Platform::SceneObject* node = rect->Object();
            const auto* sprite = node->GetComponent<Platform::SpriteRenderer>();
            // Only nodes with a named sprite or a label count as drawn. Plain containers may reach
            // past the margin without anything showing there.
            const bool draws = (sprite != nullptr && !sprite->Sprite().empty()) ||
                               node->GetComponent<Platform::TextLabel>() != nullptr;
            const auto corners = rect->WorldCorners();
            // Distances from the left edge, turned into pixels. Multiplying by the canvas scale
            // alone is right as long as the root itself is unscaled in the world, so that a world
            // unit equals a canvas unit.
            const float from = (corners[0].x - left) * scale, to = (corners[2].x - left) * scale;
            // The root and anything as wide as the screen, to within half a pixel, are passed
            // over, since a dimmer has to reach both edges.
            if (node == root || !draws || to - from >= width - 0.5f) continue;
            ++drawn;
            EXPECT_GE(from, 16.0f) << node->Name();
            EXPECT_LE(to, width - 16.0f) << node->Name();
        }
        // At least four nodes must have been measured; otherwise a panel whose nodes were all
        // skipped would pass without a check.
        EXPECT_GT(drawn, 3);
    }
}

// The task window's tabs: each caption stands above its tab's underline, never struck through by
// it (a Chinese caption's glyphs fill their line).
TEST_F(UILayoutBuildTest, TheTaskTabsCaptionsStandAboveTheirUnderlines)
{
    const UILayout* layout = UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/Task/TaskPanel.prefab");
    ASSERT_NE(layout, nullptr);
    Platform::SceneObject* root = UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr);
    ASSERT_NE(root, nullptr);
    // Caption and underline of each tab, as paths below the tab bar. Find returns null for a path
    // that doesn't match, so a renamed node stops the test at the assertions instead of going
    // unchecked.
    const std::pair<const char*, const char*> tabs[] = {{"_TaslLang/_TaskTitle", "_TaslLang/_TaslLangM"},
                                                        {"_RoleLang/_RoleTitle", "_RoleLang/_RoleLangM"},
                                                        {"_PhotoLang/_PhotoTitle", "_PhotoLang/_PhotoLangM"},
                                                        {"_DramaLang/_DramaTitle", "_DramaLang/_DramaLangM"}};
    for (const auto& [title, line] : tabs)
    {
        SCOPED_TRACE(title);
        Platform::SceneObject* caption = root->Find(std::string("Panel/TabBar/") + title);
        Platform::SceneObject* underline = root->Find(std::string("Panel/TabBar/") + line);
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(underline, nullptr);
        // Corner 0 gives the caption's bottom edge and corner 1 the underline's top edge. The
        // boxes are compared, not the glyphs, so the result doesn't depend on the language; boxes
        // that just touch still pass.
        const float bottom = caption->GetComponent<Platform::RectTransform>()->WorldCorners()[0].y;
        const float top = underline->GetComponent<Platform::RectTransform>()->WorldCorners()[1].y;
        EXPECT_GE(bottom, top);
    }
}

// The race's lanes use the width of the screen: the names stand clear of the left edge, the
// finish line on the right side, and the leader's trophy at the line, short of the right edge.
TEST_P(UILayoutCanvasTest, TheRaceLanesSpanTheScreen)
{
    const float width = static_cast<float>(GetParam().x);
    // Gives null both for a layout that isn't found and for one that doesn't build, so one
    // assertion per object covers either.
    auto build = [this](const char* name)
    {
        const UILayout* layout = UILayoutLibrary::Instance().Get(
            std::string("Assets/GameMain/UI/UguiGen/CompetitiveStreak/") + name + ".prefab");
        return layout != nullptr ? UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr) : nullptr;
    };
    Platform::SceneObject* panel = build("SailingRacePanel");
    ASSERT_NE(panel, nullptr);
    const float scale = panel->GetComponent<Platform::Canvas>()->ScaleFactor();
    const float left = panel->TransformPoint({-width / scale / 2.0f, 0.0f, 0.0f}).x;
    // Left and right edge of a node in pixels from the screen's left side. It uses the panel's
    // scale and origin, so a node only measures correctly once it stands inside the panel.
    auto pixels = [&](Platform::SceneObject* node)
    {
        const auto corners = node->GetComponent<Platform::RectTransform>()->WorldCorners();
        return std::pair{(corners[0].x - left) * scale, (corners[2].x - left) * scale};
    };
    Platform::SceneObject* line = panel->FindDeep("destination");
    Platform::SceneObject* row = build("SailingRaceItem");
    ASSERT_NE(line, nullptr);
    ASSERT_NE(row, nullptr);
    // a lane stands in the panel's content, centred as the panel lays its rows
    row->SetParent(panel->FindDeep("_Content"), false);
    // Taken as a pair: first is the line's left edge, second its right edge. The trophy is
    // compared with the right edge, so the line's own thickness doesn't count as a gap.
    const auto finish = pixels(line);
    // right of the line, the trophy and its prize card
    EXPECT_GE(finish.first, width * 0.65f) << "the finish line on the screen's right side";
    EXPECT_GE(pixels(row->FindDeep("_nameBg")).first, 16.0f);
    const auto trophy = pixels(row->FindDeep("_First"));
    EXPECT_GE(trophy.first, finish.second) << "the trophy beyond the finish line";
    // Unlike the margins at the screen's edges, this gap is in canvas units and grows with the
    // panel: at a scale of 1.6875 the trophy may stand up to 27 pixels from the line.
    EXPECT_LE(trophy.first - finish.second, 16.0f * scale) << "the trophy stands at the line, not apart from it";
    EXPECT_LE(trophy.second, width - 4.0f);
}

// The race's subtitle wraps in balance in both languages: on one line, or on two whose last
// holds a third of the first's width at least (no word left alone under the rest).
TEST_P(UILayoutCanvasTest, TheRaceSubtitleWrapsWithoutALoneWord)
{
    const UILayout* layout =
        UILayoutLibrary::Instance().Get("Assets/GameMain/UI/UguiGen/CompetitiveStreak/SailingRacePanel.prefab");
    ASSERT_NE(layout, nullptr);
    Platform::SceneObject* panel = UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr);
    ASSERT_NE(panel, nullptr);
    Platform::SceneObject* subtitle = panel->FindDeep("_TextMatchTip");
    ASSERT_NE(subtitle, nullptr);
    const float scale = panel->GetComponent<Platform::Canvas>()->ScaleFactor();
    const auto* label = subtitle->GetComponent<Platform::TextLabel>();
    // Box and font are both brought to pixels before breaking, because glyphs are measured at a
    // whole pixel size and the breaks can differ from one screen to the next.
    const float width = subtitle->GetComponent<Platform::RectTransform>()->Size().x * scale;
    // Rounded to the nearest whole size and kept at 1 or more: a font of 20 at a scale of 1.6875
    // is 33.75, measured as 34.
    const int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(label->FontSize()) * scale)));
    const auto measure = [size](const std::string& line) { return Platform::MeasureTextLayout(line, size).x; };
    const Dictionary dictionary = ShippedDictionary();
    // the running race's line and the two of a race that is over
    for (const char* key : {"Sailing.Race.Tip", "Sailing.Race.Tip_5_1", "Sailing.Race.Tip_5_2"})
    {
        const auto found = dictionary.find(key);
        ASSERT_NE(found, dictionary.end()) << key;
        for (const std::string& text : {found->second.first, found->second.second})
        {
            std::vector<std::string> lines;
            // BreakLines gives the text back with line breaks put in, so reading it line by line
            // recovers the lines. It gets the same measure that judges the balance below.
            std::istringstream broken(Platform::BreakLines(text, width, measure));
            for (std::string line; std::getline(broken, line);)
                lines.push_back(line);
            // An empty translation yields no lines and stops here, before front and back are read.
            ASSERT_FALSE(lines.empty()) << text;
            EXPECT_LE(lines.size(), 2u) << text;
            // With a first line of 300 pixels the last must be at least 100. A text on one line
            // has nothing to balance.
            if (lines.size() > 1) EXPECT_GE(measure(lines.back()) * 3.0f, measure(lines.front())) << text;
        }
    }
}

// A text stands on its plate with clear space round it: its box keeps 8 pixels inside the plate
// on every side, and its English and Chinese words fit that box on one line, so no letter runs
// to the plate's edge.
TEST_P(UILayoutCanvasTest, TextsKeepClearOfTheirPlatesEdges)
{
    const Dictionary dictionary = ShippedDictionary();
    // Text and plate are separate paths because a plate need not be the text's direct parent. The
    // first name of a path may lie at any depth in the panel; the rest leads down from there.
    const struct
    {
        const char* panel;
        const char* text;
        const char* plate;
        const char* key; // a dictionary key, or the shown text itself
    } cases[] = {
        {"Setting/AboutPanel", "Term/_TermBtn/_ClickBtn/_TextInfo", "Term/_TermBtn/_ClickBtn", "Settings.Button_5"},
        {"Setting/AboutPanel", "Privacy/_PrivacyBtn/_ClickBtn/_TextInfo", "Privacy/_PrivacyBtn/_ClickBtn",
         "Settings.Button_6"},
        {"Town/BalanceFailPanel", "_RefillBtn1/_CostTxt1", "_LifeBag/_RefillBtn1", "900"},
        {"Town/BalanceFailPanel", "_RefillBtn1/_RefillTxt1", "_LifeBag/_RefillBtn1", "Life.Button.Refill"},
        {"Team/TeamJoinUI", "_SearchBtn/_ClickBtn/_TextInfo", "_SearchBtn/_ClickBtn", "Team.Button.Search"},
        {"Team/TeamJoinUI", "_NameSearchInput/_NameSearchPlaceholder", "_MoveBg/_NameSearchInput", "Team.Tip.Name"},
        {"GamePlay/GameView", "_Target/_targetTxt", "_TopUI/_Target", "Level.Target"},
        {"GamePlay/GameView", "_Moves/_moveTxt", "_TopUI/_Moves", "Level.Move"},
    };
    const float clear = 8.0f; // pixels
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.panel) + " " + c.text);
        const UILayout* layout =
            UILayoutLibrary::Instance().Get(std::string("Assets/GameMain/UI/UguiGen/") + c.panel + ".prefab");
        ASSERT_NE(layout, nullptr);
        Platform::SceneObject* root = UILayoutLibrary::Instance().Build(Engine(), *layout, nullptr);
        ASSERT_NE(root, nullptr);
        // a path below the first of its names found anywhere in the panel
        auto find = [root](std::string path) -> Platform::SceneObject*
        {
            // "_TopUI/_Target" looks for "_TopUI" anywhere and then follows "_Target" from it. A
            // name without a slash is the whole path, and a first name that isn't found gives
            // null.
            const size_t slash = path.find('/');
            Platform::SceneObject* first = root->FindDeep(path.substr(0, slash));
            return first == nullptr || slash == std::string::npos ? first : first->Find(path.substr(slash + 1));
        };
        Platform::SceneObject* text = find(c.text);
        Platform::SceneObject* plate = find(c.plate);
        ASSERT_NE(text, nullptr);
        ASSERT_NE(plate, nullptr);
        // a canvas unit is `scale` pixels, from a 3:4 tablet to a tall phone
        const auto* canvas = root->GetComponent<Platform::Canvas>();
        // A layout without a canvas of its own is measured as if a canvas unit were one pixel.
        const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
        const auto* box = text->GetComponent<Platform::RectTransform>();
        const auto inner = box->WorldCorners();
        const auto outer = plate->GetComponent<Platform::RectTransform>()->WorldCorners();
        // The clearance is fixed in pixels, so the smallest scale asks the most of a layout: at
        // 540 / 640 = 0.84375 the 8 pixels take about 9.5 canvas units, at 1.6875 only about 4.7.
        EXPECT_GE((inner[0].x - outer[0].x) * scale, clear) << "left";
        EXPECT_GE((outer[2].x - inner[2].x) * scale, clear) << "right";
        EXPECT_GE((inner[0].y - outer[0].y) * scale, clear) << "bottom";
        EXPECT_GE((outer[2].y - inner[2].y) * scale, clear) << "top";
        auto* label = text->GetComponent<Platform::TextLabel>();
        ASSERT_NE(label, nullptr);
        // A key the dictionary doesn't hold is taken as the text itself, the same in both
        // languages; that is how the price "900" is measured.
        const auto found = dictionary.find(c.key);
        const std::pair<std::string, std::string> words =
            found != dictionary.end() ? found->second : std::pair<std::string, std::string>{c.key, c.key};
        for (const std::string& shown : {words.first, words.second})
        {
            // An empty text would fit any box, so a missing translation has to fail here.
            ASSERT_FALSE(shown.empty()) << c.key;
            label->SetText(shown);
            // Both sizes are in canvas units, so no scale is applied. Height is checked along with
            // width, since a text that fits sideways can still be too tall for its box.
            EXPECT_LE(label->PreferredSize().x, box->Size().x) << shown;
            EXPECT_LE(label->PreferredSize().y, box->Size().y) << shown;
        }
    }
}

// Runs each TEST_P above on each of these sizes. The first is wider in shape than the 640x1136
// reference, the second matches it, the third is barely narrower and the last much narrower, so
// both ways of matching the canvas are covered. A size added here has to satisfy the pixel margins
// in all of those tests.
INSTANTIATE_TEST_SUITE_P(ScreenShapes, UILayoutCanvasTest,
                         testing::Values(Platform::Vector2Int{768, 1024}, Platform::Vector2Int{640, 1136},
                                         Platform::Vector2Int{540, 960}, Platform::Vector2Int{1080, 2340}));
} // namespace
} // namespace Orvik
