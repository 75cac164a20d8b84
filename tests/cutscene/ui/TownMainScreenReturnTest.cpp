// The town's main screen comes back when a cutscene ends (closed at its start), only once the
// town is shown, and not a second time when it is open.

#include "cutscene/ui/PanelFixture.h"
#include "town/ProcedureTown.h"
#include "ui/core/PresenterRegistry.h"

#include <gtest/gtest.h>

namespace Testing
{
namespace
{
class StubMainScreen final : public Orvik::PresenterBase
{
};

class TownMainScreenReturnTest : public PanelFixture
{
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        Orvik::PresenterRegistry::Register(Orvik::UIName::TownMainUI,
                                           [] { return std::make_unique<StubMainScreen>(); });
    }
    void Settle()
    {
        for (int i = 0; i < 10 && m_UI->LoadQueueLength() > 0; ++i)
            Pump();
        Pump();
    }
    bool MainOpen() const { return m_UI->IsOpenView(Orvik::UIName::TownMainUI); }
};

TEST_F(TownMainScreenReturnTest, OnlyTheEndOfACutsceneInAShownTownReopensIt)
{
    using S = Orvik::eCinemaRunState;
    struct Case
    {
        S state;
        bool townShown;
        bool mainOpenBefore;
        bool reopenAsked;
    };
    const Case cases[] = {
        {.state = S::End, .townShown = true, .mainOpenBefore = false, .reopenAsked = true},
        {.state = S::End, .townShown = false, .mainOpenBefore = false, .reopenAsked = false},
        {.state = S::End, .townShown = true, .mainOpenBefore = true, .reopenAsked = false},
        {.state = S::Initial, .townShown = true, .mainOpenBefore = false, .reopenAsked = false},
        {.state = S::Loop, .townShown = true, .mainOpenBefore = false, .reopenAsked = false},
        {.state = S::None, .townShown = true, .mainOpenBefore = false, .reopenAsked = false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.state) * 100 + c.townShown * 10 + c.mainOpenBefore);
        if (c.mainOpenBefore)
            Open(Orvik::UIName::TownMainUI);
        else if (MainOpen())
        {
            m_UI->CloseUI(Orvik::UIName::TownMainUI);
            Settle();
        }
        ASSERT_EQ(MainOpen(), c.mainOpenBefore);
        auto e = Orvik::DramaStateChangeEventArgs::Create(c.state, "");
        EXPECT_EQ(Orvik::Town::ProcedureTown::ReopenMainScreenOnDramaEnd(*e, c.townShown), c.reopenAsked);
        Settle();
        EXPECT_EQ(MainOpen(), c.mainOpenBefore || c.reopenAsked);
    }
}
} // namespace
} // namespace Testing
