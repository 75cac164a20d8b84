// Every shipped story played headless through the runner, the registered behaviours and the
// screens (dialogues read and pictures taken by themselves, the first skin chosen) ends by
// itself and leaves its Die pieces without their whole look and its Born pieces repaired.

#include "cutscene/behaviour/BehaviourFixture.h"
#include "cutscene/runner/BehaviorRegistry.h"
#include "cutscene/runner/ICinemaStage.h"
#include "cutscene/ui/DramaScreens.h"
#include "ui/layout/UILayoutLibrary.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace Testing
{
namespace
{
using namespace Drama;
using Orvik::eCinemaRunState;

// Plays the stories listed in a table from start to end and checks what they leave behind. Each
// table row names a story and the pieces it breaks or repairs; the pieces are made first, then the
// runner is started and frames are pumped until its state returns to None or a frame limit is hit.
// A small stage feeds the runner script bytes from disk and records the name of the story that
// ended. The stage and registry must be in place before a play starts and be withdrawn before they
// are destroyed.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    // A file that cannot be opened gives an empty string, just as an empty one does, so
    // LoadDramaData checks for existence first.
    s << in.rdbuf();
    return s.str();
}

// Answers just enough for the runner to move on: furniture and roles always count as present, so
// no story waits for them, and most other requests do nothing.
class TestStage final : public ICinemaStage
{
public:
    explicit TestStage(Platform::Engine& engine) : m_Engine(engine) {}
    void ClearLastSceneWindow() override {}
    // Calls done before returning, with nullopt for a missing script.
    void LoadDramaData(const std::string& name, std::function<void(std::optional<std::string>)> done) override
    {
        const std::filesystem::path path =
            std::filesystem::path(ORVIK_TEST_CONTENT_DIR) / "Assets/GameMain/DramaData" / (name + ".bytes");
        if (!std::filesystem::exists(path))
            done(std::nullopt);
        else
            done(ReadFile(path));
    }
    void PausePathWorker(bool) override {}
    void HideTownRoles() override {}
    void AddActor(const ExportRoleData&) override {}
    bool HasFurnitureGo(int32_t) const override { return true; }
    bool CaleCinemaRoleLoaded(const std::vector<ExportRoleData>&) const override { return true; }
    void DramaPlayeEnd(const std::vector<int32_t>&, int32_t, const std::string& name) override { ended = name; }
    void SetCameraMove(bool) override {}
    std::optional<float> CameraSize() const override
    {
        Platform::Camera* c = Platform::Camera::Main(m_Engine);
        return c != nullptr ? std::optional<float>(c->OrthographicSize()) : std::nullopt;
    }
    void SetCameraSize(float size) override
    {
        if (Platform::Camera* c = Platform::Camera::Main(m_Engine)) c->SetOrthographicSize(size);
    }
    float CameraDefaultSize() const override { return DramaHelper::CaleCameraDefaultSize(); }
    void CameraScaleUpdate() override {}
    void SetEnterDrama() override {}
    // Story time follows the engine clock, so it advances with the frames the test pumps and not
    // with real time.
    double EngineTime() const override { return m_Engine.Clock().Time(); }
    std::string ended;

private:
    Platform::Engine& m_Engine;
};

struct StoryRow
{
    std::string resId;
    std::set<int> die, born;
};

// Splits a list such as 3|5||5 into {3, 5}. Empty parts are skipped because std::stoi throws on
// them, and it throws on text that is no number too.
std::set<int> Ids(const std::string& text)
{
    std::set<int> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, '|'))
        if (!part.empty()) out.insert(std::stoi(part));
    return out;
}

std::vector<StoryRow> StoryRows()
{
    std::vector<StoryRow> rows;
    std::stringstream in(ReadFile(std::filesystem::path(ORVIK_TEST_SOURCE_CONTENT_DIR) / "tables/Story.txt"));
    std::string line;
    while (std::getline(in, line))
    {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream cellsIn(line);
        std::string cell;
        while (std::getline(cellsIn, cell, '\t'))
            cells.push_back(cell);
        // Splitting drops an empty last cell, and a row may stop early, so the row is padded to
        // five cells; missing piece lists then read as empty sets.
        cells.resize(5);
        rows.push_back({cells[2], Ids(cells[3]), Ids(cells[4])});
    }
    return rows;
}

class StoryPlayTest : public BehaviourFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because the stage below needs its engine.
        BehaviourFixture::SetUp();
        Orvik::UILayoutLibrary::Instance().SetReader(
            [](const std::string& path) -> std::optional<std::string>
            {
                std::ifstream in(std::filesystem::path(ORVIK_CONTENT_DIR) / path, std::ios::binary);
                if (!in) return std::nullopt;
                std::ostringstream s;
                s << in.rdbuf();
                return s.str();
            });
        DramaWorld::Instance().headless = true;
        // Filled before the runner receives its address; the runner is only given a pointer, and
        // the fixture keeps ownership.
        RegisterDramaBehaviors(registry);
        stage = std::make_unique<TestStage>(*engine);
        Runner().SetStage(stage.get());
        Runner().SetRegistry(&registry);
        Orvik::DramaScreens::Instance().Install(true);
    }
    void TearDown() override
    {
        Orvik::DramaScreens::Instance().Uninstall();
        // The stage and registry die with the fixture, so the runner has to drop its pointers to
        // them first.
        Runner().SetStage(nullptr);
        Runner().SetRegistry(nullptr);
        BehaviourFixture::TearDown();
    }
    BehaviorRegistry registry;
    std::unique_ptr<TestStage> stage;
};

TEST_F(StoryPlayTest, EveryShippedStoryChangesItsDieAndBornPieces)
{
    const std::vector<StoryRow> rows = StoryRows();
    // Without this an unreadable table would give no rows, and the loop would pass without playing
    // a single story.
    ASSERT_EQ(rows.size(), 30u);
    for (const StoryRow& row : rows)
    {
        SCOPED_TRACE(row.resId);
        // A piece is made once and kept for later stories, so it enters each one in the state the
        // last one left.
        for (int id : row.die)
            if (!furniture.count(id)) MakeFurniture(id);
        for (int id : row.born)
            if (!furniture.count(id)) MakeFurniture(id);
        for (int id : row.die)
            Look(id, "Normal")->SetActive(true); // whole before the story breaks it
        // Cleared so that the name of the previous story cannot pass for the end of this one.
        stage->ended.clear();
        Runner().OnPlayInitial(row.resId, 1, 1);
        int frames = 0;
        do
        {
            // A frame always runs before the state is checked. The limit is 60 * 180 = 10800
            // frames, so a story that hangs fails the check below instead of blocking the run.
            Frame();
        } while (Runner().CinemaRunState() != eCinemaRunState::None && ++frames < 60 * 180);
        EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::None);
        EXPECT_EQ(stage->ended, row.resId);
        EXPECT_EQ(Runner().LastEndType(), 0); // played to its end, not skipped
        for (int id : row.born)
        {
            SCOPED_TRACE("born " + std::to_string(id));
            EXPECT_TRUE(Look(id, "Normal")->ActiveSelf()); // the new look shows
        }
        // Only the whole look is checked, because a piece that was removed has no broken look to
        // show.
        for (int id : row.die)
        {
            if (row.born.count(id)) continue; // broken, then repaired in the same story
            SCOPED_TRACE("die " + std::to_string(id));
            EXPECT_FALSE(Look(id, "Normal")->ActiveSelf()); // broken, or gone altogether
        }
    }
}
TEST_F(StoryPlayTest, EveryShippedStoryGivesTheTownItsFramingBack)
{
    // However a story zooms, shakes or turns the camera, the town comes back at its own zoom,
    // looking straight at the map from where it stood.
    const float townSize = DramaHelper::CaleCameraDefaultSize();
    for (const StoryRow& row : StoryRows())
    {
        SCOPED_TRACE(row.resId);
        for (int id : row.die)
            if (!furniture.count(id)) MakeFurniture(id);
        for (int id : row.born)
            if (!furniture.count(id)) MakeFurniture(id);
        // Put back before each story, so a zoom left by one is not counted against the next.
        camera->SetOrthographicSize(townSize);
        const Platform::Vector3 before = cameraObject->Position();
        const Platform::Vector3 turn = cameraObject->EulerAngles();
        Runner().OnPlayInitial(row.resId, 1, 1);
        int frames = 0;
        do
        {
            Frame();
        } while (Runner().CinemaRunState() != eCinemaRunState::None && ++frames < 60 * 180);
        // Stops the whole test, because the camera of an unfinished story is still in mid shot and
        // the next story would start on top of it.
        ASSERT_EQ(Runner().CinemaRunState(), eCinemaRunState::None);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), townSize);
        // Only the depth of the position is compared; x and y are left unchecked.
        EXPECT_FLOAT_EQ(cameraObject->Position().z, before.z);
        EXPECT_FLOAT_EQ(cameraObject->EulerAngles().x, turn.x);
        EXPECT_FLOAT_EQ(cameraObject->EulerAngles().y, turn.y);
        EXPECT_FLOAT_EQ(cameraObject->EulerAngles().z, turn.z);
    }
}
} // namespace
} // namespace Testing
