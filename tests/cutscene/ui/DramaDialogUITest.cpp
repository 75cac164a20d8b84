// The cutscene dialogue screen: lines and pages by taps, the hand-back to the runner after the
// last line (with the pending dialogue and the end flag), the five-fold speed-up, portraits,
// dialogues without lines, the close, and the automatic reading of headless runs.

#include "cutscene/ui/DramaDialogUI.h"

#include "cutscene/runner/CinemaRunRoot.h"
#include "cutscene/runner/DramaHelper.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Testing
{
namespace
{
using Drama::DialogHeadItemData;
using Drama::DialogTextEventData;
using Drama::DialogTextItemData;
using Orvik::eCinemaRunState;

class RecordingView final : public Orvik::IDramaDialogView
{
public:
    void SetDialogText(const std::string& t) override { text = t; }
    void SetHead(int slot, const DialogHeadItemData& head, const std::string&, std::function<void()> shown) override
    {
        calls.push_back("set" + std::to_string(slot) + ":" + head.HeadSpriteName);
        if (shown) shown();
    }
    void HideHead(int) override {}
    void SlideOut(int slot) override { calls.push_back("out" + std::to_string(slot)); }
    void SlideIn(int slot) override { calls.push_back("in" + std::to_string(slot)); }
    void ParkOutside(int slot) override { calls.push_back("park" + std::to_string(slot)); }
    void ShowPicture(const std::string& p) override { picture = p; }
    void HidePicture() override { picture.clear(); }
    void Destroy() override { ++destroyed; }
    std::string text;
    std::string picture;
    std::vector<std::string> calls;
    int destroyed = 0;
};

DialogTextItemData Line(std::string key, std::vector<DialogHeadItemData> heads = {})
{
    DialogTextItemData l;
    l.DialogDes = std::move(key);
    l.RoleHeads = std::move(heads);
    return l;
}

// Records live in a list that outlives the screen, as the script does.
class Script
{
public:
    const DialogTextEventData* Dialog(float fireTime, std::vector<DialogTextItemData> lines)
    {
        auto d = std::make_unique<DialogTextEventData>();
        d->FireTime = fireTime;
        d->DialogTextDatas = std::move(lines);
        m_Records.push_back(std::move(d));
        return m_Records.back().get();
    }
    const DialogTextEventData* Nil()
    {
        m_Records.push_back(std::make_unique<DialogTextEventData>());
        return m_Records.back().get();
    }

private:
    std::vector<std::unique_ptr<DialogTextEventData>> m_Records;
};

class DramaDialogUITest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Orvik::CinemaRunRoot::ResetForTests();
        state.ResetForPlay();
        Runner().SeteCinemaRunState(eCinemaRunState::Parse); // a dialogue waits with the clock stopped
    }
    void TearDown() override
    {
        state.ResetForPlay();
        Orvik::CinemaRunRoot::ResetForTests();
    }
    static Orvik::CinemaRunRoot& Runner() { return Orvik::CinemaRunRoot::Instance(); }
    bool Resumed() const { return Runner().CinemaRunState() == eCinemaRunState::Loop; }
    // A tap that finishes the typing, then one that moves on.
    void Read(Orvik::DramaDialogUI& ui)
    {
        ui.BtnAddSpeed(now);
        ui.BtnAddSpeed(now);
    }
    Drama::DramaHelper& state = Drama::DramaHelper::Instance();
    RecordingView view;
    Script script;
    double now = 10.0;
};

TEST_F(DramaDialogUITest, LinesAdvanceByTapsAndTheLastOneHandsBackToTheRunner)
{
    Orvik::DramaDialogUI ui(view, state);
    state.SetDialogOpen(true); // the helper sets it when it shows the screen
    ui.Initial(script.Dialog(2.0f, {Line("L1"), Line("L2")}), now);
    EXPECT_EQ(view.text, "L1");
    EXPECT_NE(state.FindLastDialogData(), nullptr);
    ui.BtnAddSpeed(now); // completes the typing
    EXPECT_EQ(ui.Jump(), 1);
    EXPECT_EQ(view.text, "L1");
    ui.BtnAddSpeed(now);
    EXPECT_EQ(view.text, "L2");
    EXPECT_FALSE(Resumed());
    Read(ui);
    EXPECT_TRUE(Resumed());
    EXPECT_FALSE(state.HasDialog());
    EXPECT_FALSE(ui.IsClosePending()); // no end marker yet: the screen stays with its last line
    // Every tap with nothing pending speeds the clock up for the stretch to the next dialogue.
    EXPECT_FLOAT_EQ(Runner().RunSpeed(), 5.0f);
}

TEST_F(DramaDialogUITest, ThePendingDialogueOpensAfterTheLastLineAndTheEndFlagCloses)
{
    Orvik::DramaDialogUI ui(view, state);
    state.SetDialogOpen(true);
    ui.Initial(script.Dialog(0.0f, {Line("A")}), now);
    EXPECT_FLOAT_EQ(Runner().RunSpeed(), 1.0f);
    // A second dialogue fired meanwhile: the behaviour paused the runner and queued its opening.
    int opened = 0;
    state.SetDialogAction([&] { ++opened; });
    state.SetIsEnd(true);
    ui.BtnAddSpeed(now);
    EXPECT_FLOAT_EQ(Runner().RunSpeed(), 1.0f); // nothing is hurried while a dialogue waits
    ui.BtnAddSpeed(now);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(ui.IsClosePending());
    ui.CloseUI(); // a second close is ignored
    ui.Tick(now); // the close runs on a later frame
    EXPECT_EQ(view.destroyed, 0);
    ui.Tick(now + 0.02);
    EXPECT_EQ(view.destroyed, 1);
    EXPECT_FALSE(state.GetIsEnd());
    ui.Tick(now + 0.04);
    EXPECT_EQ(view.destroyed, 1);
}

TEST_F(DramaDialogUITest, ADialogueWithoutLinesCountsAsReadAndResumesTheRunner)
{
    struct Case
    {
        const char* name;
        const DialogTextEventData* data;
    };
    const Case cases[] = {{.name = "nil line list", .data = script.Nil()},
                          {.name = "empty line list", .data = script.Dialog(1.0f, {})},
                          {.name = "no record", .data = nullptr}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Runner().SeteCinemaRunState(eCinemaRunState::Parse);
        LogCapture logs;
        Orvik::DramaDialogUI ui(view, state);
        state.SetDialogOpen(true);
        ui.Initial(c.data, now);
        EXPECT_TRUE(Resumed());
        EXPECT_FALSE(state.HasDialog());
        EXPECT_TRUE(logs.Contains(Platform::LogLevel::Error, "without lines"));
        ui.BtnAddSpeed(now); // a later tap finds nothing to show
        ui.Tick(now + 1.0);
    }
}

TEST_F(DramaDialogUITest, PortraitsSwapInPlaceSlideOrPark)
{
    Orvik::DramaDialogUI ui(view, state);
    const DialogHeadItemData annaSmile{"head_anna_01_smile", 1, true, "Anna"};
    const DialogHeadItemData annaSad{"head_anna_01_sad", 1, true, "Anna"};
    const DialogHeadItemData bob{"head_bob_02_x", 1, false, "Bob"};
    const DialogHeadItemData right{"head_cat_03_x", 3, true, "Cat"};
    // Each dialogue starts from the portraits of the previous one's last line.
    ui.Initial(script.Dialog(0.0f, {Line("1", {annaSmile, right})}), now);
    auto has = [&](const std::string& call)
    { return std::find(view.calls.begin(), view.calls.end(), call) != view.calls.end(); };
    EXPECT_TRUE(has("in0"));   // a fresh slot slides in
    EXPECT_TRUE(has("park1")); // an empty slot waits outside
    EXPECT_TRUE(has("in2"));
    view.calls.clear();
    ui.Initial(script.Dialog(1.0f, {Line("2", {annaSad})}), now); // same figure, new expression: in place
    EXPECT_TRUE(has("set0:head_anna_01_sad"));
    EXPECT_FALSE(has("out0"));
    EXPECT_TRUE(has("out2")); // nobody in slot 3 any more
    view.calls.clear();
    ui.Initial(script.Dialog(2.0f, {Line("3", {bob})}), now); // another figure: out, then in after the slide
    EXPECT_TRUE(has("out0"));
    EXPECT_FALSE(has("set0:head_bob_02_x"));
    ui.Tick(now + 0.1);
    EXPECT_FALSE(has("set0:head_bob_02_x"));
    ui.Tick(now + 0.25);
    EXPECT_TRUE(has("set0:head_bob_02_x"));
    EXPECT_TRUE(has("in0"));
    EXPECT_EQ(ui.HeadSprites()[0], "head_bob_02_x");
    EXPECT_TRUE(Orvik::DramaDialogUI::SameFigure("a_b_c", "x_b_c_d"));
    EXPECT_FALSE(Orvik::DramaDialogUI::SameFigure("a_b", "a_b"));
}

TEST_F(DramaDialogUITest, AHistoryLineWithoutPortraitsAndAPictureLineAreSafe)
{
    Orvik::DramaDialogUI ui(view, state);
    DialogTextItemData noHeads;
    noHeads.DialogDes = "N";
    DialogTextItemData withPicture = Line("P");
    withPicture.ShowImage = true;
    withPicture.ImagePath = "pic_01";
    ui.Initial(script.Dialog(0.0f, {noHeads, withPicture}), now); // nil portraits in the history
    Read(ui);
    EXPECT_EQ(view.picture, "pic_01");
    ui.Initial(script.Dialog(1.0f, {Line("Q")}), now); // the history's last line has nil portraits
    EXPECT_TRUE(view.picture.empty());
}

TEST_F(DramaDialogUITest, HeadlessReadingTapsAfterAShortDelayAndStopsAfterTheLastLine)
{
    Orvik::DramaDialogUI ui(view, state);
    ui.SetAutoRead(true);
    state.SetDialogOpen(true);
    ui.Initial(script.Dialog(0.0f, {Line("1"), Line("2")}), now);
    double t = now;
    for (int i = 0; i < 300; ++i)
        ui.Tick(t += 1.0 / 60.0);
    EXPECT_EQ(view.text, "2");
    EXPECT_TRUE(Resumed());
    EXPECT_FALSE(state.HasDialog());
}
} // namespace
} // namespace Testing
