/*
 * Connects the no-match panel's buttons and its closing to NoMatchEnd, which sends the end
 * request. Init builds a fresh NoMatchEnd on the services put together here, then dresses the view
 * and wires the buttons. Play asks NoMatchEnd directly and the panel closes on the answer, while
 * the close button closes first and the request goes out from OnClose. m_ClosingForPlay tells the
 * two closes apart.
 */
#include "level/result/NoMatchFailLevelPanelPresenter.h"

#include "level/result/FailPanelSeams.h"
#include "platform/core/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RichText.h"
#include "ui/core/StaticData.h"
#include "ui/generated/UIBinders.h"
#include "ui/generated/UIViews.h"
#include "ui/util/UIExtend.h"

namespace Orvik::Level
{
namespace
{
// An unfilled seam (the start-up seam check lists it) logs and stands in as outside the game:
// no request, the way out runs at once, so the panel never traps the player.
void Unfilled(const char* seam)
{
    Platform::Log::Error("NoMatchFailLevelPanel: the fail panels' {0} is not filled", seam);
}

NoMatchServices Services(std::function<void()> closePanel)
{
    const FailPanelSeams& seams = FailPanelSeams::Current();
    NoMatchServices s;
    s.InGame = seams.InGame ? seams.InGame
                            : []
    {
        Unfilled("InGame");
        return false;
    };
    s.QuitAndSuccessGame = seams.QuitAndSuccessGame ? seams.QuitAndSuccessGame
                                                    : [](int, int, std::function<void()> success)
    {
        Unfilled("QuitAndSuccessGame");
        success();
    };
    s.PublishEndLevelTrack =
        seams.PublishEndLevelTrack ? seams.PublishEndLevelTrack : [](int) { Unfilled("PublishEndLevelTrack"); };
    s.OpenStartLevelPanel =
        seams.OpenStartLevelPanel ? seams.OpenStartLevelPanel : [] { Unfilled("OpenStartLevelPanel"); };
    s.LoadingToTown = seams.LoadingToTown ? seams.LoadingToTown : [] { Unfilled("LoadingToTown"); };
    s.ChangeSceneToMenu = seams.ChangeSceneToMenu ? seams.ChangeSceneToMenu : [] { Unfilled("ChangeSceneToMenu"); };
    s.PlaySound = &FailPanels::PlaySound;
    s.ClosePanel = std::move(closePanel);
    return s;
}
} // namespace

void NoMatchFailLevelPanelPresenter::SetView(ViewBase* view)
{
    PresenterBase::SetView(view);
    // Null for a view of another type; InitView and InitClickEvent then return early.
    uiView = dynamic_cast<GameMain::UGUI::NoMatchFailLevelPanel*>(view);
    FailPanels::PlaySound(6);
}

void NoMatchFailLevelPanelPresenter::Init(const std::any& data)
{
    PresenterBase::Init(data);
    // Cleared at each opening, as a true left from an earlier Play would make OnClose skip the end
    // request.
    m_ClosingForPlay = false;
    m_End = std::make_unique<NoMatchEnd>(Services(
        [this]
        {
            // Set before Close, because OnClose reads it.
            m_ClosingForPlay = true;
            Close();
        }));
    InitView();
    InitClickEvent();
}

void NoMatchFailLevelPanelPresenter::MaskClick(Platform::SceneObject* clicked)
{
    // While Play's request is out the panel stays: its answer opens the start panel.
    if (m_End && m_End->RequestSent()) return;
    PresenterBase::MaskClick(clicked);
}

void NoMatchFailLevelPanelPresenter::OnClose()
{
    PresenterBase::OnClose();
    // A close by the close button or the mask ends the level; Play has already sent its request.
    if (!m_ClosingForPlay && m_End) m_End->CloseWork();
    // Expires the token of a Play request still out, so a late answer opens nothing. A close made
    // in that time sends no second request, since CloseWork returns false once m_Sent is set.
    m_End.reset();
}

void NoMatchFailLevelPanelPresenter::InitView()
{
    if (uiView == nullptr) return;
    if (uiView->play != nullptr) uiView->play->Object()->SetActive(true);
    if (uiView->quite != nullptr) uiView->quite->Object()->SetActive(false);
    SetPanlediffState(FailPanels::Difficulty());
    UIExtend::Instance().SetTextGradient(dynamic_cast<Platform::RichText*>(uiView->Title), GradientType::Title);
    if (uiView->Title != nullptr) uiView->Title->SetText(FailPanels::Localized("Level.Notice001_1"));
    if (uiView->Tip != nullptr) uiView->Tip->SetText(FailPanels::Localized("Level.Notice001_2"));
    if (uiView->play != nullptr && uiView->play->TextInfo != nullptr)
        uiView->play->TextInfo->SetText(FailPanels::Localized("Level.Notice001_3"));
}

// Does not test uiView itself, so it may run only after InitView's null check, and difficulty must
// be a valid index in all three sprite tables.
void NoMatchFailLevelPanelPresenter::SetPanlediffState(int difficulty)
{
    const auto d = static_cast<size_t>(difficulty);
    if (uiView->TopFrame != nullptr) uiView->TopFrame->SetSprite(StaticData::difficultyTopBg[d]);
    if (uiView->ContentIma != nullptr) uiView->ContentIma->SetSprite(StaticData::difficultyCommonBg[d]);
    if (uiView->MainFrame != nullptr) uiView->MainFrame->SetSprite(StaticData::difficultyBg[d]);
}

void NoMatchFailLevelPanelPresenter::InitClickEvent()
{
    if (uiView == nullptr) return;
    if (uiView->CloseBtn != nullptr)
    {
        uiView->CloseBtn->RemoveAllListeners();
        uiView->CloseBtn->AddListener(
            [this]
            {
                // Closing here would drop Play's answer with m_End, and the start panel would not
                // open.
                if (m_End && m_End->RequestSent()) return;
                Close();
            });
    }
    // InitView hides quite, yet it gets the same action as play.
    for (auto* button :
         {uiView->play ? uiView->play->ClickBtn : nullptr, uiView->quite ? uiView->quite->ClickBtn : nullptr})
    {
        if (button == nullptr) continue;
        button->RemoveAllListeners();
        button->AddListener([this] { OpenStartGamePanel(); });
    }
}

void NoMatchFailLevelPanelPresenter::OpenStartGamePanel()
{
    // m_End is null before Init and after OnClose. A second tap needs no check here, since
    // NoMatchEnd ignores it once its request is sent.
    if (m_End) m_End->OpenStartGamePanel();
}

} // namespace Orvik::Level
