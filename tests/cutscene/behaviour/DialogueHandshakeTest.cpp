// The dialogue handshake between the dialogue behaviours, the helper's flags, the runner and
// the dialogue screen: a second dialogue waits behind the first with the clock stopped, the
// end marker closes at once after a tap or holds the clock until the last line is read, and
// a skip closes the screen.

#include "cutscene/behaviour/BehaviourFixture.h"
#include "cutscene/behaviour/EventBehaviors.h"
#include "cutscene/ui/DramaScreens.h"
#include "ui/layout/UILayoutLibrary.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Testing
{
namespace
{
using namespace Drama;
using Orvik::eCinemaRunState;

class DialogueHandshakeTest : public BehaviourFixture
{
protected:
    void SetUp() override
    {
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
        Orvik::DramaScreens::Instance().Install(false);
        Runner().SeteCinemaRunState(eCinemaRunState::Loop);
    }
    void TearDown() override
    {
        Orvik::DramaScreens::Instance().Uninstall();
        BehaviourFixture::TearDown();
    }
    DialogTextEventData& Dialog(float fire, const char* key)
    {
        auto d = std::make_unique<DialogTextEventData>();
        d->FireTime = fire;
        DialogTextItemData line;
        line.DialogDes = key;
        line.RoleHeads = std::vector<DialogHeadItemData>{};
        d->DialogTextDatas = std::vector<DialogTextItemData>{line};
        records.push_back(std::move(d));
        return *records.back();
    }
    static Orvik::DramaDialogUI* Screen() { return Orvik::DramaScreens::Instance().Dialog(); }
    // Finishes the typing and reads the line.
    static void Read()
    {
        Screen()->BtnAddSpeed(0.0);
        Screen()->BtnAddSpeed(0.0);
    }
    static std::string Shown() { return Screen()->StoryText().ShownText(); }
    std::vector<std::unique_ptr<DialogTextEventData>> records;
    DramaHelper& helper = DramaHelper::Instance();
};

TEST_F(DialogueHandshakeTest, ASecondDialogueWaitsForTheFirstWithTheClockStopped)
{
    DialogTextEventBehavior first;
    first.Init(Dialog(4.5f, "first"));
    first.Trigger();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Shown(), "first");
    EXPECT_TRUE(helper.HasDialog());
    {
        // Half a second later; its command ends before the player has read the first one.
        DialogTextEventBehavior second;
        second.Init(Dialog(5.0f, "second"));
        second.Trigger();
    }
    EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::Parse);
    EXPECT_EQ(Shown(), "first"); // not replaced
    Read();
    EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::Loop);
    EXPECT_EQ(Shown(), "second");
    EXPECT_TRUE(helper.HasDialog());
    EXPECT_FLOAT_EQ(Runner().RunSpeed(), 1.0f);
}

TEST_F(DialogueHandshakeTest, TheEndMarkerClosesAfterATapOrHoldsTheClockUntilTheLastLine)
{
    struct Case
    {
        const char* name;
        int tapsBefore; // taps on the dialogue before the marker fires
        eCinemaRunState afterMarker;
        bool closedAtOnce;
    };
    const Case cases[] = {
        {.name = "tapped: closes at once", .tapsBefore = 1, .afterMarker = eCinemaRunState::Loop, .closedAtOnce = true},
        {.name = "still reading: the clock stops",
         .tapsBefore = 0,
         .afterMarker = eCinemaRunState::Parse,
         .closedAtOnce = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        helper.ResetForPlay();
        Runner().SeteCinemaRunState(eCinemaRunState::Loop);
        DialogTextEventBehavior dialogue;
        dialogue.Init(Dialog(1.0f, "line"));
        dialogue.Trigger();
        for (int i = 0; i < c.tapsBefore; ++i)
            Screen()->BtnAddSpeed(0.0);
        DialogTextEndEventBehavior marker;
        DialogTextEndEventData end;
        marker.Init(end);
        marker.Trigger();
        EXPECT_EQ(Runner().CinemaRunState(), c.afterMarker);
        EXPECT_EQ(Screen()->IsClosePending(), c.closedAtOnce);
        EXPECT_FLOAT_EQ(Runner().RunSpeed(), 1.0f);
        if (!c.closedAtOnce)
        {
            Read();
            EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::Loop);
            EXPECT_TRUE(Screen()->IsClosePending());
            EXPECT_FALSE(helper.HasDialog());
        }
        Frames(2);
        EXPECT_TRUE(Screen() == nullptr || Screen()->IsClosed());
        EXPECT_FALSE(helper.GetIsEnd());
    }
}

TEST_F(DialogueHandshakeTest, AnEndMarkerWithoutADialogueAndASkipInTheMiddle)
{
    DialogTextEndEventBehavior marker;
    DialogTextEndEventData end;
    marker.Init(end);
    marker.Trigger(); // nothing on screen: flags only
    EXPECT_TRUE(helper.GetIsEnd());
    EXPECT_FALSE(helper.HasDialog());
    EXPECT_EQ(Runner().CinemaRunState(), eCinemaRunState::Loop);

    DialogTextEventBehavior dialogue;
    dialogue.Init(Dialog(1.0f, "line"));
    dialogue.Trigger();
    dialogue.Jump(); // a skip in the middle of the dialogue
    marker.Jump();
    EXPECT_TRUE(Screen()->IsClosePending());
    Frames(3);
    EXPECT_TRUE(Screen()->IsClosed());
    EXPECT_FALSE(helper.GetIsEnd());
    EXPECT_EQ(helper.FindLastDialogData(), nullptr);
}
} // namespace
} // namespace Testing
