#include "EngineFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/Input.h"
#include "platform/engine/Motion.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptedPress.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/UiDump.h"
#include "platform/engine/UiDumpActors.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using namespace Platform;
using Testing::EngineTest;

namespace
{
// A panel "Shop" on a canvas: "_Panel/_BuyBtn" (labelled "Buy") at the centre and
// "_Panel/_CloseBtn" at the top; a later full-screen "Cover" can be laid over them.
class InputStepsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        SceneObject* canvas = engine->CreateObject("Shop");
        canvas->AddComponent<Canvas>();
        SceneObject* panel = engine->CreateObject("_Panel", canvas);
        panel->AddComponent<RectTransform>()->SetSizeDelta({640, 1136});
        buy = MakeButton(panel, "_BuyBtn", {0, 0}, "Buy", buys);
        MakeButton(panel, "_CloseBtn", {0, 400}, "Close", closes);
    }
    SceneObject* MakeButton(SceneObject* parent, const char* name, Vector2 at, const char* label, int& clicks)
    {
        SceneObject* o = engine->CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta({200, 80});
        rt->SetAnchoredPosition(at);
        o->AddComponent<SpriteRenderer>()->SetSprite("Assets/test/button.png");
        o->AddComponent<Button>()->AddListener([&clicks] { ++clicks; });
        SceneObject* text = engine->CreateObject("Label", o);
        text->AddComponent<RectTransform>();
        text->AddComponent<TextLabel>()->SetText(label);
        return o;
    }
    void Cover()
    {
        SceneObject* cover = engine->CreateObject("Cover");
        cover->AddComponent<Canvas>()->SetSortingOrder(5);
        SceneObject* image = engine->CreateObject("Black", cover);
        image->AddComponent<RectTransform>()->SetSizeDelta({640, 1136});
        image->AddComponent<SpriteRenderer>()->SetSprite("Assets/test/black.png");
    }
    ScriptedInputSource* Script(const std::string& text)
    {
        auto source = std::make_unique<ScriptedInputSource>();
        source->SetEngine(engine.get());
        source->LoadText(text);
        ScriptedInputSource* raw = source.get();
        engine->SetInputSource(std::move(source));
        return raw;
    }
    int buys = 0;
    int closes = 0;
    SceneObject* buy = nullptr;
};

TEST_F(InputStepsTest, NodesAreNamedByPathSuffixOrText)
{
    const struct
    {
        const char* name;
        const char* expected; // path, or "" for none
    } cases[] = {
        {"Shop/_Panel/_BuyBtn", "Shop/_Panel/_BuyBtn"},
        {"_Panel/_BuyBtn", "Shop/_Panel/_BuyBtn"},
        {"_BuyBtn", "Shop/_Panel/_BuyBtn"},
        {"BuyBtn", ""}, // a suffix counts at a name boundary only
        {"text:Close", "Shop/_Panel/_CloseBtn"},
        {"text:Clo", "Shop/_Panel/_CloseBtn"}, // no exact label: a label holding the text
        {"text:Sell", ""},
    };
    engine->RunFrames(1);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto node = UiInspect::FindTappable(*engine, c.name);
        EXPECT_EQ(node ? node->path : std::string(), c.expected);
    }
}

TEST_F(InputStepsTest, StepsTapInOrderAndTextIsTyped)
{
    ScriptedInputSource* script = Script("{\"tap\":\"_BuyBtn\"}\n{\"tap\":\"text:Close\"}\n{\"tap\":\"_BuyBtn\"}\n");
    engine->RunFrames(60);
    EXPECT_EQ(buys, 2);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(script->StepsDone(), 3u);
    EXPECT_FALSE(script->Failed());
}

TEST_F(InputStepsTest, ACoveredNodeIsWaitedForThenSkippedOrFailed)
{
    Cover();
    // Optional: skipped after its frames, and the next step still runs (and times out too).
    ScriptedInputSource* script =
        Script("{\"tap\":\"_BuyBtn\",\"within\":5,\"optional\":true}\n{\"tap\":\"_CloseBtn\",\"within\":5}\n");
    engine->RunFrames(30);
    EXPECT_EQ(buys, 0);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(script->StepsDone(), 1u);
    EXPECT_TRUE(script->Failed());
    EXPECT_TRUE(engine->IsQuitRequested());
}

// A board cell has no node: the step taps where the game says the cell lies, and waits (then
// fails) while it lies nowhere on the screen.
TEST_F(InputStepsTest, ACellIsTappedWhereTheGameSaysItLies)
{
    engine->RunFrames(1);
    const auto button = UiInspect::FindTappable(*engine, "_BuyBtn");
    ASSERT_TRUE(button);
    ScriptedInputSeams seams;
    seams.cellOnScreen = [at = button->centre](int row, int column) -> std::optional<Vector2>
    {
        if (row == 4 && column == 1) return at;
        if (row == 5 && column == 1) return Vector2{-50.0f, 10.0f}; // off the screen
        return std::nullopt;
    };
    ScriptedInputSource::InstallSeams(std::move(seams));
    const struct
    {
        const char* script;
        size_t steps;
    } cases[] = {
        {"{\"tapcell\":[4,1]}\n", 1},
        {"{\"tapcell\":[9,9],\"within\":5,\"optional\":true}\n{\"tapcell\":[4,1]}\n", 2},
        {"{\"tapcell\":[5,1],\"within\":5,\"optional\":true}\n{\"tapcell\":[4,1]}\n", 2},
        {"{\"tapcell\":[4]}\n{\"tapcell\":[4,1]}\n", 1}, // a broken step is skipped
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.script);
        buys = 0;
        ScriptedInputSource* script = Script(c.script);
        engine->RunFrames(40);
        EXPECT_EQ(buys, 1);
        EXPECT_EQ(script->StepsDone(), c.steps);
        EXPECT_FALSE(script->Failed());
    }
    // A required cell off the screen ends the run.
    buys = 0;
    ScriptedInputSource* script = Script("{\"tapcell\":[5,1],\"within\":5}\n");
    engine->RunFrames(20);
    EXPECT_EQ(buys, 0);
    EXPECT_TRUE(script->Failed());
    EXPECT_TRUE(engine->IsQuitRequested());
    ScriptedInputSource::InstallSeams({});
}

TEST_F(InputStepsTest, ATapWaitsUntilItsNodeStaysReachable)
{
    // A pop-up chain bares the button for a frame between two panels: no tap then.
    Cover();
    ScriptedInputSource* script = Script("{\"tap\":\"_BuyBtn\",\"settle\":5}\n");
    engine->RunFrames(3);
    SceneObject* cover = engine->Find("Cover");
    ASSERT_NE(cover, nullptr);
    cover->SetActive(false);
    engine->RunFrames(1);
    cover->SetActive(true);
    engine->RunFrames(10);
    EXPECT_EQ(buys, 0);
    cover->SetActive(false);
    engine->RunFrames(5);
    EXPECT_EQ(buys, 0); // reachable, but not yet for its five frames running
    engine->RunFrames(5);
    EXPECT_EQ(buys, 1);
    EXPECT_EQ(script->StepsDone(), 1u);
}

TEST_F(InputStepsTest, APendingTapIsMarkedForAStandInPlayerOnlyWhileItsNodeIsReachable)
{
    // A stand-in player on the board holds its moves while the script means to tap.
    Cover();
    Script("{\"wait\":\"_CloseBtn\"}\n{\"tap\":\"_BuyBtn\",\"settle\":20}\n");
    engine->RunFrames(5);
    const int64_t covered = ScriptedPress::LastFrame();
    EXPECT_NE(covered, engine->Clock().FrameCount()); // the wait is done; the tap's node is covered
    SceneObject* cover = engine->Find("Cover");
    ASSERT_NE(cover, nullptr);
    cover->SetActive(false);
    engine->RunFrames(3);
    EXPECT_EQ(ScriptedPress::LastFrame(), engine->Clock().FrameCount()); // reachable, not yet pressed
    EXPECT_EQ(buys, 0);
    engine->RunFrames(30);
    EXPECT_EQ(buys, 1);
    EXPECT_NE(ScriptedPress::LastFrame(), engine->Clock().FrameCount()); // tapped: the board is free again
}

TEST_F(InputStepsTest, AWaitingStepTapsWhatItClearsOutOfTheWay)
{
    // A pop-up with its own close button covers Buy; the step closes it, then taps Buy.
    Cover();
    SceneObject* cover = engine->Find("Cover");
    ASSERT_NE(cover, nullptr);
    int shut = 0;
    SceneObject* close = MakeButton(cover, "_Shut", {0, -300}, "Shut", shut);
    close->GetComponent<Button>()->AddListener([cover] { cover->SetActive(false); });
    ScriptedInputSource* script = Script("{\"tap\":\"_BuyBtn\",\"within\":100,\"clearing\":[\"_Gone\",\"_Shut\"]}\n");
    engine->RunFrames(60);
    EXPECT_EQ(shut, 1);
    EXPECT_EQ(buys, 1);
    EXPECT_EQ(script->StepsDone(), 1u);
    EXPECT_FALSE(script->Failed());
}

TEST_F(InputStepsTest, ADragMovesFromTheCentreAwayFromItsNode)
{
    // Close lies 400 px above the centre: the drag ends 400 px below it, and the press that
    // began on Buy is let go off it, so nothing is clicked.
    ScriptedInputSource* script = Script("{\"drag\":\"_CloseBtn\",\"frames\":10}\n");
    engine->RunFrames(30);
    const Vector2 at = engine->GetInput().PointerPosition();
    EXPECT_NEAR(at.x, engine->ScreenSize().x / 2.0f, 1.0f);
    EXPECT_NEAR(at.y, engine->ScreenSize().y / 2.0f - 400.0f, 1.0f);
    EXPECT_EQ(buys, 0);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(script->StepsDone(), 1u);
    EXPECT_FALSE(script->Failed());
}

TEST_F(InputStepsTest, ATapAtAPointComesOverItThenPressesThere)
{
    // Buy stands at the screen's centre; a broken point is skipped, the next step still runs.
    const Vector2Int screen = engine->ScreenSize();
    ScriptedInputSource* script = Script("{\"tap_at\":[1]}\n{\"tap_at\":[" + std::to_string(screen.x / 2) + "," +
                                         std::to_string(screen.y / 2) + "],\"delay\":3}\n");
    ASSERT_EQ(script->Steps().size(), 1u);
    engine->RunFrames(4);
    EXPECT_NEAR(engine->GetInput().PointerPosition().y, screen.y / 2.0f, 1.0f) << "over the point first";
    EXPECT_FALSE(engine->GetInput().PointerHeld());
    EXPECT_EQ(buys, 0);
    engine->RunFrames(10);
    EXPECT_EQ(buys, 1);
    EXPECT_EQ(script->StepsDone(), 1u);
    EXPECT_FALSE(script->Failed());
}

TEST_F(InputStepsTest, TheDumpSaysWhatATapAtEachNodeReaches)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "orvik-ui-dump-test.jsonl";
    ASSERT_TRUE(engine->Dump().Open(file.string()));
    Script("{\"dump\":true}\n");
    engine->RunFrames(3);
    Cover();
    engine->Dump().PanelEvent(*engine, "open", "Cover");
    engine->RunFrames(2);
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    std::vector<std::string> seen;
    for (const auto& l : lines)
    {
        // Shown pictures are lines of their own, each naming its sprite.
        if (l["event"] == "picture")
        {
            EXPECT_TRUE(l["sprite"].is_string() && l["alpha"].is_number()) << l.dump();
            continue;
        }
        // So are the buttons' labels, each with its text and rectangle.
        if (l["event"] == "label")
        {
            EXPECT_TRUE(l["text"].is_string() && l["rect"].is_array()) << l.dump();
            continue;
        }
        if (l["event"] == "node")
            seen.push_back(l["reason"].get<std::string>() + " " + l["path"].get<std::string>() + " -> " +
                           l["hit"].get<std::string>());
        else
            seen.push_back(l["event"].get<std::string>() + " " + l["panel"].get<std::string>());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "script Shop/_Panel/_BuyBtn -> Shop/_Panel/_BuyBtn",
                        "script Shop/_Panel/_CloseBtn -> Shop/_Panel/_CloseBtn",
                        "open Cover",
                        "open Cover Shop/_Panel/_BuyBtn -> Cover/Black",
                        "open Cover Shop/_Panel/_CloseBtn -> Cover/Black",
                    }));
    // The rectangle is in screen pixels from the top-left: Buy sits at the centre.
    EXPECT_EQ(lines[0]["rect"], nlohmann::json::array({220, 528, 200, 80}));
    EXPECT_EQ(lines[0]["text"], "Buy");
    std::filesystem::remove(file);
}

TEST_F(InputStepsTest, TheDumpListsShownLabelsAsNotTappable)
{
    SceneObject* panel = buy->Parent();
    auto label = [&](const char* name, const char* text, float alpha)
    {
        SceneObject* o = engine->CreateObject(name, panel);
        o->AddComponent<RectTransform>()->SetSizeDelta({300, 60});
        auto* l = o->AddComponent<TextLabel>();
        l->SetText(text);
        l->SetColor({1, 1, 1, alpha});
        return o;
    };
    label("_Tip", "Swap two pieces!", 1.0f);
    label("_Faded", "Not shown", 0.0f);
    label("_Empty", "", 1.0f);
    label("_Off", "Switched off", 1.0f)->SetActive(false);
    // Labels in the world: the one the main camera shows is listed at its point, not the far one.
    SceneObject* camera = engine->CreateObject("Camera");
    camera->SetTag("MainCamera");
    camera->SetPosition({0, 0, -10});
    camera->AddComponent<Camera>();
    engine->CreateObject("Bubble")->AddComponent<TextLabel>()->SetText("Tap here");
    SceneObject* far = engine->CreateObject("Far");
    far->SetPosition({1000, 0, 0});
    far->AddComponent<TextLabel>()->SetText("Out of view");
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "orvik-ui-dump-texts.jsonl";
    ASSERT_TRUE(engine->Dump().Open(file.string()));
    Script("{\"dump\":true}\n");
    engine->RunFrames(3);
    std::ifstream in(file);
    std::vector<std::string> seen, buttonLabels;
    for (std::string line; std::getline(in, line);)
    {
        const nlohmann::json l = nlohmann::json::parse(line);
        if (l["event"] == "picture") continue;
        if (l["event"] == "label")
        {
            buttonLabels.push_back(l["path"].get<std::string>() + " \"" + l["text"].get<std::string>() + "\"");
            continue;
        }
        seen.push_back(l["path"].get<std::string>() + " \"" + l["text"].get<std::string>() + "\" " +
                       (l["tappable"].get<bool>() ? "tappable" : "text") +
                       (l["interactable"].get<bool>() ? " interactable" : ""));
    }
    // The buttons' own labels stay in the buttons' lines; only the tip is a line of its own.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "Shop/_Panel/_BuyBtn \"Buy\" tappable interactable",
                        "Shop/_Panel/_CloseBtn \"Close\" tappable interactable",
                        "Shop/_Panel/_Tip \"Swap two pieces!\" text",
                        "Bubble \"Tap here\" text",
                    }));
    // and each is listed again on a label line of its own
    EXPECT_EQ(buttonLabels.size(), 2u);
    std::filesystem::remove(file);
}

} // namespace

TEST_F(InputStepsTest, TheDumpListsWhereEachActiveActorStands)
{
    SceneObject* town = engine->CreateObject("Town");
    auto actor = [&](const char* name, SceneObject* parent, Vector3 at)
    {
        SceneObject* o = engine->CreateObject(name, parent);
        o->SetTag(ActorTag);
        o->SetPosition(at);
        engine->CreateObject("Picture", o)->AddComponent<RectTransform>(); // what draws it
        return o;
    };
    actor("Walker", town, {1.5f, -2.25f, 0});
    actor("Resting", town, {0, 0, 0})->SetActive(false);
    SceneObject* hidden = engine->CreateObject("Hidden", town);
    hidden->SetActive(false);
    actor("UnderHidden", hidden, {0, 0, 0});
    engine->CreateObject("Furniture", town)->SetPosition({3, 3, 0}); // no actor tag
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "orvik-ui-dump-actors.jsonl";
    ASSERT_TRUE(engine->Dump().Open(file.string()));
    Script("{\"dump\":true}\n");
    engine->RunFrames(3);
    std::ifstream in(file);
    std::vector<nlohmann::json> actors;
    for (std::string line; std::getline(in, line);)
        if (const nlohmann::json l = nlohmann::json::parse(line); l["event"] == "actor") actors.push_back(l);
    ASSERT_EQ(actors.size(), 1u);
    EXPECT_EQ(actors[0]["path"], "Town/Walker");
    EXPECT_EQ(actors[0]["at"], nlohmann::json::array({150, -225}));
    EXPECT_EQ(actors[0]["reason"], "script");
    std::filesystem::remove(file);
}

// A figure drawn by a skeleton: its line says what it plays and where each part is drawn, turned.
TEST_F(InputStepsTest, TheDumpListsAFiguresAnimationAndItsPartsAsDrawn)
{
    SkeletonData data;
    std::string error;
    ASSERT_TRUE(ReadSkeletonSource(nlohmann::ordered_json::parse(R"({
      "templates": ["Test/Figure.prefab"],
      "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
      "slots": [{"name": "torso", "bone": "root", "art": "Art/torso.png", "size": [40, 80]},
                {"name": "arm", "bone": "arm", "art": "Art/arm.png", "size": [20, 100], "at": [0, -50]}],
      "animations": {"wave": {"duration": 1.0, "ease": "linear", "bones": {"arm": {"rotate": [[0, 0], [1, 90]]}}}}
    })"),
                                   data, &error))
        << error;
    engine->Motion().Add(std::move(data));
    SceneObject* camera = engine->CreateObject("Camera");
    camera->SetTag("MainCamera");
    camera->SetPosition({0, 0, -10});
    camera->AddComponent<Camera>();
    SceneObject* figure = engine->CreateObject("Waver");
    figure->SetTag(ActorTag);
    auto* skeleton = engine->CreateObject("Body", figure)->AddComponent<SkeletonAnimation>();
    skeleton->SetDataAsset("Test/Figure.prefab");
    skeleton->SetAnimation(0, "wave", false);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "orvik-ui-dump-figure.jsonl";
    ASSERT_TRUE(engine->Dump().Open(file.string()));
    Script("{\"dump\":true}\n{\"dump\":true,\"delay\":30}\n");
    engine->RunFrames(40);
    std::ifstream in(file);
    std::vector<nlohmann::json> actors;
    for (std::string line; std::getline(in, line);)
        if (const nlohmann::json l = nlohmann::json::parse(line); l["event"] == "actor") actors.push_back(l);
    ASSERT_EQ(actors.size(), 2u);
    for (const nlohmann::json& a : actors)
    {
        EXPECT_EQ(a["animation"], "wave");
        ASSERT_TRUE(a["parts"].contains("torso") && a["parts"].contains("arm"));
        EXPECT_NEAR(a["parts"]["torso"][2].get<double>(), 0.0, 0.1); // the torso stays upright
    }
    // Half a second on, the arm has turned about 45 degrees (counter-clockwise: less on the
    // screen's clockwise measure) and its picture has swung out about its joint, to the right.
    const nlohmann::json &first = actors[0]["parts"]["arm"], &later = actors[1]["parts"]["arm"];
    EXPECT_NEAR(first[2].get<double>() - later[2].get<double>(), 45.0, 6.0);
    EXPECT_GT(later[0].get<double>(), first[0].get<double>());
    std::filesystem::remove(file);
}

TEST(InputScriptTest, APointOffEveryScreenIsSkippedAndLogged)
{
    Testing::LogCapture logs;
    Platform::ScriptedInputSource script;
    const int read = script.LoadText("{\"frame\":1,\"type\":\"down\",\"x\":1e300,\"y\":5}\n"
                                     "{\"frame\":2,\"type\":\"up\",\"x\":3e38,\"y\":-1e7}\n"
                                     "{\"frame\":3,\"type\":\"move\",\"x\":-20.5,\"y\":4000}\n");
    ASSERT_EQ(read, 1);
    EXPECT_EQ(script.Events()[0].x, -20.5f);
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "input script line 1 points off every screen"));
    EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "input script line 2 points off every screen"));
}

// A script beside pop_ups.json: "@name" in a step's clearing stands for that list, in its place.
TEST(InputScriptTest, AClearingListNameStandsForTheListBesideTheScript)
{
    Testing::LogCapture logs;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orvik-clearing-lists";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / ScriptedInputSource::ClearingListsFile) << R"({"town": ["_Gone", "_Shut"]})";
    std::ofstream(folder / "steps.jsonl") << "{\"tap\":\"_BuyBtn\",\"clearing\":[\"_First\",\"@town\",\"_Last\"]}\n"
                                             "{\"tap\":\"_BuyBtn\",\"clearing\":[\"@nowhere\"]}\n"
                                             "{\"wait\":\"_BuyBtn\"}\n";
    ScriptedInputSource script;
    ASSERT_TRUE(script.LoadFile((folder / "steps.jsonl").string()));
    std::filesystem::remove_all(folder);
    ASSERT_EQ(script.Steps().size(), 2u);
    EXPECT_EQ(script.Steps()[0].clearing, (std::vector<std::string>{"_First", "_Gone", "_Shut", "_Last"}));
    EXPECT_EQ(script.Steps()[1].line, 3u);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "input script line 2: \"clearing\" names \"@nowhere\""));
}

TEST(InputScriptTest, AClearingListsFileThatIsNoObjectOfNodeListsIsRefused)
{
    struct Case
    {
        const char* name;
        const char* json;
        bool read;
    };
    const Case cases[] = {
        {"lists of nodes", R"({"a": ["_X"], "b": []})", true},
        {"not JSON", R"({"a": [)", false},
        {"not an object", R"(["_X"])", false},
        {"a list that is a node", R"({"a": "_X"})", false},
        {"an entry that is no node", R"({"a": ["_X", 3]})", false},
        {"an entry that names a list", R"({"a": ["@b"], "b": ["_X"]})", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScriptedInputSource::ClearingLists lists;
        std::string error;
        EXPECT_EQ(ScriptedInputSource::ParseClearingLists(c.json, lists, error), c.read);
        EXPECT_EQ(error.empty(), c.read);
        if (!c.read) EXPECT_TRUE(lists.empty());
    }
}
